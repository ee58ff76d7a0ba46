// What the assimilating vessel does to the places it reaches: a star system and
// its peoples absorbed, a starbase (friendly or the enemy's) taken apart.
#pragma once

#include "core/Game.h"

namespace qv {

// Star system slot `slot` of quadrant (row, col) is absorbed: the later slots move
// down one and the quadrant counts one system fewer. Its people may get a last
// call out first.
void AssimilateStar(Game& g, int row, int col, int slot);
// The starbase of the ship's quadrant is absorbed: friendly starbase `base`
// (1..3), or with 0 the enemy starbase.
void AssimilateStarbase(Game& g, int base);

}  // namespace qv
