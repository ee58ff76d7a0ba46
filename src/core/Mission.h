// The turn's end and the mission's end as the rest of the rules call them. The end
// of turn advances the technology level and the assimilating race's countdown,
// recounts the galaxy, runs the scan cycle and the entry attack. Judging the
// mission (won, out of time, stranded) and the final report belong to the mission
// module; until it is written, ending a mission only stops it.
#pragma once

#include "core/Game.h"

namespace qv {

void EndOfTurn(Game& g);
void EndMission(Game& g);
// Closes the gaps in the enemy and cloaked lists of the ship's quadrant, one pass.
void CompactQuadrantLists(Game& g);

}  // namespace qv
