// The turn's end and the mission's end as the rest of the rules call them.
// Their evaluation (time, energy, goals, technology advance) and the final report
// belong to the mission module; until it is built, ending a turn only records that
// there is something to save, and ending a mission only stops it.
#pragma once

#include "core/Game.h"

namespace qv {

void EndOfTurn(Game& g);
void EndMission(Game& g);

}  // namespace qv
