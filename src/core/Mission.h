// The mission's end as the rest of the rules call it. The final report and the
// clearing of the displays live with the mission's evaluation, higher up the house;
// this call reaches them through the game's calls above.
#pragma once

#include "core/Game.h"

namespace qv {

// Ends a mission in progress; nothing without one, so a second call is harmless.
void EndMission(Game& g);

}  // namespace qv
