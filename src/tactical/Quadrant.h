// Building the ship's quadrant into the sector map when the ship enters it.
#pragma once

#include "core/Game.h"

namespace qv {

void MakeTactical(Game& g);

}  // namespace qv
