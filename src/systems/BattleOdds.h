// The odds word of the status line: how a fight in this quadrant looks from the
// ship's energy, the shields it would need, its torpedoes and its damage. Shown
// when neither a friendly starbase nor the enemy starbase is in the quadrant.
#pragma once

#include <string>

#include "core/GameState.h"

namespace qv {

// The margin the word is read from.
long long BattleOddsMargin(const GameState& st);
// "CAN'T LOSE", "EXCELLENT", "GREAT", "GOOD", "FAIR", "CHANCY", "DISMAL" or
// "DEATH KNOCKS" for a margin.
std::string BattleOddsWord(const GameState& st, long long margin);
// The word, or "Sector Clear" with no enemy warship in the quadrant.
std::string BattleOdds(const GameState& st);

}  // namespace qv
