// The mission's end as the rest of the rules call it. Judging the mission (won, out
// of time, stranded) and the final report belong to the mission module; until it
// is written, ending a mission only stops it.
#pragma once

#include "core/Game.h"

namespace qv {

void EndMission(Game& g);

}  // namespace qv
