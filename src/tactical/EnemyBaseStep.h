// The enemy starbase in the ship's quadrant, one stage of the enemies' turn: it draws
// ships in from the quadrants around it, and a docked ship may leave its dock.
#pragma once

#include "core/Game.h"

namespace qv {

// "Zoraki Base": with the enemy starbase in the ship's quadrant, ships come in from
// the neighbouring quadrants and out of its dock.
void EnemyBaseStep(Game& g);

}  // namespace qv
