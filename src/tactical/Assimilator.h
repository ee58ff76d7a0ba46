// The assimilating race's vessel: the tractor pull-in that it and the starbases use
// to draw ships to themselves, and the vessel's own turn at the end of the enemies'
// moves. Neither acts yet; the vessel's rules come with the race itself.
#pragma once

#include "core/Game.h"

namespace qv {

// Pulls enemy slot `slot` in: to friendly starbase `base` (1..3), or with `base` 0
// to the assimilating vessel or the captured enemy starbase. Not built yet: nothing
// is pulled in.
void PullIn(Game& g, int slot, int base);
// The assimilating vessel's turn, the last step of the enemies' moves. Not built
// yet: the vessel does nothing.
void AssimilatorShipTurn(Game& g);

}  // namespace qv
