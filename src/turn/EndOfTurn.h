// The end of every turn: the technology level and the assimilating race's
// countdown move on, the galaxy is recounted, the scan cycle runs, the quadrant's
// lists are closed up, a ship that has just arrived is attacked, and the mission is
// judged: won, out of time, out of energy, or stranded without warp engines.
#pragma once

#include "core/Game.h"

namespace qv {

void EndOfTurn(Game& g);

// What the judge of the mission finds in a record: won, out of time, out of energy,
// or none of them (the mission goes on, or ended another way).
enum class Verdict { None, Won, OutOfTime, OutOfEnergy };
Verdict MissionVerdict(const GameState& st);

}  // namespace qv
