// The starbases of the ship's quadrant shoot, one stage of the enemies' turn: a
// friendly starbase at the nearest enemy, the enemy starbase at the ship (or, once
// captured, at the enemies).
#pragma once

#include "core/Game.h"

namespace qv {

// "Firing": the friendly starbase and the enemy starbase fire. Returns false when
// the ship was lost.
bool Firing(Game& g);

}  // namespace qv
