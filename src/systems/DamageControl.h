// The damage control command: it opens the damage report and tells the player what
// can be repaired. A damaged damage control must first be bypassed, which may fail
// and break something else; a bypass that works mends it when there is energy.
#pragma once

#include "core/Game.h"

namespace qv {

// The DAM command. Takes no time and gives the enemies no turn.
void DamageControl(Game& g);

}  // namespace qv
