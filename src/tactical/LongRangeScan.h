// The long range scan: the true values of the quadrants around the ship copied
// into the player's record, with the scanned cells of the galactic record marked.
// The LRS button, and the scan the computer panel asks for before a move.
#pragma once

#include "core/Game.h"

namespace qv {

inline constexpr const char* kLrsHeading = "* Long Range Scan *";

// Copies the true values around the ship into the player's record and marks the
// scanned cells of the galactic record.
void LongRangeScan(Game& g);
// The LRS button: refused when damaged, and a repeat right after a scan only tells
// the player so, costing nothing.
void CmdLRS(Game& g);
// The scan the computer panel's "LRS" box asks for before navigation.
void AutoLongRangeScan(Game& g);

}  // namespace qv
