#include "systems/BattleOdds.h"

#include "core/Text.h"
#include "systems/Shields.h"

namespace qv {
namespace {

int EnemiesHere(const GameState& st) {
    if (st.QuadRow < 1 || st.QuadRow > 8 || st.QuadCol < 1 || st.QuadCol > 8) return 0;
    return st.Galaxy[st.QuadRow][st.QuadCol] / 100;
}

}  // namespace

// The energy left after the fight the minimum shields foresee, less what the
// enemies present cost in torpedoes and time, less a share of every damage.
// Enemies that have not yet made their entry attack weigh half as much again.
long long BattleOddsMargin(const GameState& st) {
    const int e = EnemiesHere(st);
    const double weight = st.QuadRow == st.LastQuadRow && st.QuadCol == st.LastQuadCol ? 1.0 : 1.5;
    double m = static_cast<double>(st.Energy) + st.Shields - weight * MinimumShields(st);
    m = RoundEven(m - e * 10 * weight);
    if (e * weight > st.Torpedoes) m = RoundEven(m - (e * weight - st.Torpedoes) * 200);
    m -= 80;
    for (int s = 1; s <= 8; ++s)
        if (st.SystemDamage[s] > 0) m = RoundEven(m - st.SystemDamage[s] / 2.0);
    return static_cast<long long>(m);
}

std::string BattleOddsWord(const GameState& st, long long m) {
    const double maxEnergy = st.MaxEnergy, maxShields = st.MaxShields;
    if (m > maxEnergy - maxShields / 2) return "CAN'T LOSE";
    if (m > maxShields) return "EXCELLENT";
    if (m > maxShields / 2) return "GREAT";
    if (m > maxEnergy * 0.1) return "GOOD";
    if (m >= 0) return "FAIR";
    if (m > -maxEnergy * 0.1) return "CHANCY";
    if (m > -maxEnergy * 0.5) return "DISMAL";
    return "DEATH KNOCKS";
}

std::string BattleOdds(const GameState& st) {
    if (EnemiesHere(st) < 1) return "Sector Clear";
    return BattleOddsWord(st, BattleOddsMargin(st));
}

}  // namespace qv
