// The enemies' moves beyond the ship's sight, one stage of their turn: enemy groups
// drift between quadrants (towards the enemy starbase when it needs them), cloaked
// ships drift and follow the ship, the enemy starbase trades ships where the ship is
// not, and friendly starbases pick off the enemies of their own quadrants.
#pragma once

#include "core/Game.h"

namespace qv {

// "MoveAll": every quadrant but the ship's, one after another.
void MoveAll(Game& g);

}  // namespace qv
