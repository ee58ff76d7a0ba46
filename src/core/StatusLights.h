// The six lights of the status window: 1 attack on a base, 2 enemies present,
// 3 damage, 4 docked, 5 enemy base captured, 6 time critical. The first three and
// the last are red, 4 and 5 green; the window paints what is set here.
#pragma once

#include "core/Game.h"

namespace qv {

// Switches light n (1..6); any other number does nothing.
void SetStatusLight(Game& g, int n, bool on);
// Whether light n shows its on colour; other numbers answer off.
bool StatusLightOn(const Game& g, int n);

}  // namespace qv
