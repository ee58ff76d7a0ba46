// The enemies' turn: every enemy of the ship's quadrant fires, then everything
// hostile moves.
#pragma once

#include "core/Game.h"

namespace qv {

void HitShip(Game& g);

}  // namespace qv
