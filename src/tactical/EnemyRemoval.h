// Ships leaving the quadrant for good: a warship or a cloaked ship destroyed, with
// the explosion on its cell and the counts of the galaxy and the mission kept
// straight. Every weapon, starbase shot and flare that kills goes through here,
// and so does the flare itself: a star hit by a weapon lashes out at one neighbour.
#pragma once

#include "core/Game.h"

namespace qv {

// Removes warship slot `slot` from the map and its list. A captured ship only takes
// its capture back; any other lowers the quadrant's enemy digit and EnemiesLeft.
void DestroyEnemy(Game& g, int slot);
// Removes cloaked slot `slot`; the quadrant's CloakedShips count stays as it is.
void DestroyCloaked(Game& g, int slot);
// The star at (row, col) flares towards one neighbouring sector inside the
// quadrant, chosen at random. The ship there is lost; a ship there is destroyed;
// a starbase, the enemy starbase or the vessel there is destroyed with a chance
// that falls with its energy, else loses 200000.
void SolarFlare(Game& g, int row, int col);
// The flare's drawing alone: twenty small yellow circles running from the star's
// centre towards the neighbour in direction `dir` (1 right, 3 up, 5 left, 7 down).
void FlareDrawing(Game& g, int row, int col, int dir);
// The sector steps of the eight flare directions, 1..8.
inline constexpr int kFlareStep[9][2] = {{0, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};

}  // namespace qv
