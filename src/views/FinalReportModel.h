// What the final report window and the assimilating race's report show: the value
// labels of the mission just ended, which mission panel is in front, the texts the
// animated report types out, the menu timer that waits for the report to close and
// which windows were showing before the report took the screen.
#pragma once

#include <string>

namespace qv {

// The animated report: twelve labels in six rows of a caption and a value. Each
// label's full text is its tag; the animation types the tags out one character a
// tick into the captions.
struct SkarridAnimation {
    std::string Tag[12];
    std::string Caption[12];
    int Label = 0;       // the label being typed
    size_t Chars = 0;    // characters of it shown so far
    bool Running = false;
    bool Stop = false;   // "Close" was pressed: the next tick empties and stops
};

struct FinalReportModel {
    std::string Name, Rating;
    int MissionPanel = 0;  // picMission(0..3) in front
    std::string Killed[4], Captured[4], TimeUsed[4];
    std::string SolarSystemsFound[2];  // Exploratory, Practice
    std::string Habitable;
    std::string SbCalled, SbSaved, SbNotSaved, SbLost, SbShot, SbDocked;
    std::string ZsbCaptured, ZsbDestroyed, ZsbState;
    bool ShipDestroyedShown = false;  // pnlShipDestroyed
    std::string Energy, Photons, Probes;
    std::string Surveyed, SSX, MClass, Treaties;
    bool SkarridButtonVisible = false;
    SkarridAnimation Anim;

    bool MenuTimerOn = false;          // tmrMenu
    bool WindowWasVisible[32] = {};    // windows 2..29 before the report
};

}  // namespace qv
