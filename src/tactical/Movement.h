// The ship's moves. A move is one jump: the ship's position in the whole galaxy is
// displaced along the course by the warp distance, energy and time are charged,
// and the arrival step settles the ship in the sector where the jump ends. Nothing
// on the way matters; a landing on an occupied sector backs the ship off towards
// where it came from.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

enum class NavResult {
    Moved,             // the move was made (the ship may have stayed: tractor beam)
    LeftGalaxy,        // refused at the galaxy's edge, energy and time still spent
    CourseOutOfRange,  // "Course out of range!": nothing changed
    WarpOutOfRange,    // "Warp Factor out of range!": nothing changed
    Cancelled,         // the course box holds the window's cancel mark: nothing happens
};

// The navigation window's Accept with the texts of its two boxes, under the warp
// limit the NAV command gave (MaxWarp). A course or warp text that is out of range
// or no number at all gets the box's own message and changes nothing else.
NavResult NavigateAccept(Game& g, const std::string& courseText, const std::string& warpText, float warpLimit);

// The two boxes' change rules: a course outside 1..9 (other than the cancel mark)
// or a warp factor outside 0..the limit gets its message and the answer true; the
// window then resets the box ("1.0" and scroll 10, or "0.0" and scroll at its
// maximum). Half-typed text is let through.
bool CourseTextChanged(Game& g, const std::string& text);
bool WarpTextChanged(Game& g, const std::string& text, float warpLimit);

// The arrival step: settles the ship at a quadrant and sector, handles a new
// quadrant, collisions, the shields at entry, the scan, the automatic long range
// scan, welcome and docking offers, and ends the turn.
void MoveShip(Game& g, int quadRow, int quadCol, int sectorRow, int sectorCol);

}  // namespace qv
