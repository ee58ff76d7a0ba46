/*
 * Picks the strip's line in order of preference, first the quadrant's own starbase, then an enemy
 * starbase here, then the battle odds, and skips a starbase whose full strength is 0 because the
 * percentage divides by it.
 */
#include "systems/StarbaseInfo.h"

#include "core/Text.h"
#include "core/Windows.h"
#include "systems/BattleOdds.h"

namespace qv {
namespace {

// The row test keeps a base whose position was cleared to 0 from matching.
bool EnemyBaseInShipQuadrant(const GameState& st) {
    return st.EnemyBase[kEnemyBaseQuadRow] >= 1 && st.EnemyBase[kEnemyBaseQuadRow] == st.QuadRow && st.EnemyBase[kEnemyBaseQuadCol] == st.QuadCol;
}

// A strength of 1500 out of 2000 reads "Starbase at 75%".
std::string StrengthLine(double strength, double full) {
    return "Starbase at" + Str(RoundEvenInt(strength / full * 100)) + "%";
}

}  // namespace

void ShowStarbaseInfo(Game& g) {
    const GameState& st = g.st;
    if (st.TurnDone == 1) {
        std::string& line = g.views.info.StarbaseLine;
        if (st.QuadStarbase >= 1 && st.QuadStarbase <= 3 && st.StarbaseMaxEnergy != 0)
            line = StrengthLine(st.StarbaseTable[st.QuadStarbase][kBaseEnergy], st.StarbaseMaxEnergy);
        else if (EnemyBaseInShipQuadrant(st) && st.EnemyBaseMaxStrength != 0)
            line = StrengthLine(st.EnemyBase[kEnemyBaseEnergy], st.EnemyBaseMaxStrength);
        else
            line = BattleOdds(st);
    }
    g.ui.RepaintWindow(frmInfo);
}

}  // namespace qv
