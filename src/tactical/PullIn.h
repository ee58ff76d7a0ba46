// The tractor pull-in: a starbase drawing a captured ship into its dock, or the
// assimilating vessel drawing an enemy warship into itself to grow stronger. The
// ship is dragged sector by sector along the beam until it lies next to the
// puller; a sector in the way stops it where it is.
#pragma once

#include "core/Game.h"

namespace qv {

// Pulls enemy slot `slot` of the ship's quadrant in: the vessel takes any ship of
// strength above 0 while it is in the quadrant; otherwise only a captured ship
// (strength exactly 0) is pulled, to friendly starbase `base` (1..3) or, with
// `base` 0, to the captured enemy starbase. Nobody else pulls.
void PullIn(Game& g, int slot, int base);
// The vessel has moved onto enemy slot `slot`'s sector: it takes the ship in there,
// captured or not.
void SwallowEnemy(Game& g, int slot);

}  // namespace qv
