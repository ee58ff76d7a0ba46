// What the two solar system windows and the response window show while the ship is
// in a system: the panel's eleven lines, which buttons may be pressed, the orbit and
// message strips, the planets' angles on the view, and the message script's working
// state. The windows paint from here; the planet rules fill it.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct SolarModel {
    // The view: which slot of the ship's quadrant is being visited, and each
    // planet's angle on its orbit (drawn on entry, kept for redrawing).
    int Slot = 0;
    int QuadRow = 0, QuadCol = 0;  // the quadrant the system stands in
    double Angles[11] = {};
    bool ActivationDue = false;   // the view was shown and its activation has not run yet
    bool WaitingOnPanel = false;  // the view's activation is inside the panel's modal show
    bool PanelOpen = false;

    // The panel. Display: -1 none pressed, else 0..3 (overview, life, energy, orbital).
    int Display = -1;
    int Planet = 1;  // the planet scroll bar's value
    int PlanetMax = 0;
    bool ScrollEnabled = true;
    std::string Lines[11];
    bool LinesVisible = true;
    bool PlanetPanel = false;
    bool DrawingBox = false;
    bool Orbit = false, Leave = false, Hail = false, Beam = false, Energy = false, Phaser = false, Photon = false;
    int OrbitPlanet = 0;
    int EnergyPermit = 0;
    bool OrbitPanel = false;
    std::string OrbitCaption;
    bool NotesOpen = false;
    bool LampTimer = false;  // the debug flag lamps

    // The message script's state.
    std::string MessagePrefix, ResponsePrefix;
    int MessageNumber = 0;  // 0 none chosen, above 0 chosen and waiting, -1 shown
    int TickCount = 0, Wait = 0;
    std::string MessageText;
    bool MessageTimer = false;
    bool ScriptRefusalTold = false;  // the player has heard why the script is not read
    bool MessagePanel = false, RespondButton = false;
    std::string MessageCaption = "Message from Planet:";
    std::string Message;
    // The open response window: the full text of each option, in order.
    std::vector<std::string> Responses;
};

}  // namespace qv
