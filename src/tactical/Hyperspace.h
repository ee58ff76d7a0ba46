// Emergency hyperspace: the captain's last way out. The ship is thrown into a
// random quadrant for next to no energy, at the price of damage to up to four of
// its systems; torn out of the assimilating vessel's tractor beam it may lose one
// or two systems outright.
#pragma once

#include "core/Game.h"

namespace qv {

// The HYP command: asks first, and a No changes nothing.
void Hyperspace(Game& g);

// The sector the ship comes out on in quadrant (row, col): that of the quadrant's
// first star system record, redrawn at random while any of the four records
// stands there, so never a star system's.
struct SectorPlace {
    int row = 0, col = 0;
};
SectorPlace HyperspaceLanding(Game& g, int row, int col);

}  // namespace qv
