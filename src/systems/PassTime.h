// Time passing aboard: every command spends days, and while they pass the ship's
// systems mend, starbases recharge and cloaked ships weaken. A negative span is
// extra time granted to the mission instead.
#pragma once

#include "core/Game.h"

namespace qv {

void PassTime(Game& g, float days);

}  // namespace qv
