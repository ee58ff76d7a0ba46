// The mission's start and end as the rest of the rules call them. The final report
// and the clearing of the displays live with the mission's evaluation, higher up
// the house; the end reaches them through the game's calls above.
#pragma once

#include "core/Game.h"

namespace qv {

// Ends a mission in progress; nothing without one, so a second call is harmless.
void EndMission(Game& g);

// A mission has just been set up or loaded: the enemies counted at the last end of
// turn are those it starts with, and the displays the last report cleared show
// their figures again.
void MissionReady(Game& g);

}  // namespace qv
