// What the library computer's windows hold: the target calculator's two target
// labels and its option circles, whether it is waiting for clicks on the scan view
// and the galactic record, and the selection grid it opens. The library options
// themselves are settings (core/Settings.h); the options window keeps only the copy
// it returns to when the player cancels.
#pragma once

#include <string>

namespace qv {

struct CalculatorModel {
    // lblQuad and lblSect: a row and a column joined by a comma ("4,5").
    std::string Quadrant = "1,1", Sector = "1,1";
    std::string ShipQuadrant = "1,1";  // lblQuadrant, the middle of the neighbour circles
    bool Base[4] = {};                 // optBase(0) the enemy starbase, (1..3) the friendly ones
    bool Neighbour[8] = {};            // optLRS(0..7): up-left, up, up-right, left, right, down-left, down, down-right
    bool Previous = false;             // optPrev
    // tmrCheckSRS and tmrCheckCOM run from activation until Accept or Cancel.
    bool TimersOn = false;
};

// The selection grid (frmQuadSelect): its caption and the one button it hides,
// the ship's own quadrant or sector.
struct QuadSelectModel {
    std::string Caption;
    int HiddenButton = -1;   // (row - 1) * 8 + (column - 1)
    bool ForSector = false;  // a choice sets the sector label, else the quadrant label
};

}  // namespace qv
