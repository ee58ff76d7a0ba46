// The information strip's starbase line: the strength of the quadrant's starbase (or
// of the enemy starbase here), else the odds of the coming fight. Whatever changes a
// starbase's store or the ship's chances brings it up to date.
#pragma once

#include "core/Game.h"

namespace qv {

// Rewritten only once a turn of the mission has ended; repaints the strip always.
void ShowStarbaseInfo(Game& g);

}  // namespace qv
