// The ship's shields: the player's setting, the automatic setting, and the odds of
// the coming battle.
#pragma once

#include "core/Game.h"

namespace qv {

// Adjusts the shields automatically; entering is 1 when the ship has just entered
// a quadrant, 0 after an action.
void AutoShields(Game& g, int entering);
// Opens shield control; mode 1 is the battle-entry mode the scan cycle asks for.
void OpenShieldControl(Game& g, int mode);

}  // namespace qv
