// Ships leaving the quadrant for good: a warship or a cloaked ship destroyed, with
// the explosion on its cell and the counts of the galaxy and the mission kept
// straight. Every weapon, starbase shot and flare that kills goes through here.
#pragma once

#include "core/Game.h"

namespace qv {

// Removes warship slot `slot` from the map and its list. A captured ship only takes
// its capture back; any other lowers the quadrant's enemy digit and EnemiesLeft.
void DestroyEnemy(Game& g, int slot);
// Removes cloaked slot `slot`; the quadrant's CloakedShips count stays as it is.
void DestroyCloaked(Game& g, int slot);

}  // namespace qv
