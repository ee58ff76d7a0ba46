#include "systems/StarbaseInfo.h"

#include "core/Text.h"
#include "core/Windows.h"
#include "systems/BattleOdds.h"

namespace qv {
namespace {

bool EnemyBaseInShipQuadrant(const GameState& st) {
    return st.EnemyBase[1] >= 1 && st.EnemyBase[1] == st.QuadRow && st.EnemyBase[2] == st.QuadCol;
}

std::string StrengthLine(double strength, double full) {
    return "Starbase at" + Str(RoundEvenInt(strength / full * 100)) + "%";
}

}  // namespace

void ShowStarbaseInfo(Game& g) {
    const GameState& st = g.st;
    if (st.TurnDone == 1) {
        std::string& line = g.views.info.StarbaseLine;
        if (st.QuadStarbase >= 1 && st.QuadStarbase <= 3 && st.StarbaseMaxEnergy != 0)
            line = StrengthLine(st.StarbaseTable[st.QuadStarbase][3], st.StarbaseMaxEnergy);
        else if (EnemyBaseInShipQuadrant(st) && st.EnemyBaseMaxStrength != 0)
            line = StrengthLine(st.EnemyBase[5], st.EnemyBaseMaxStrength);
        else
            line = BattleOdds(st);
    }
    g.ui.RepaintWindow(frmInfo);
}

}  // namespace qv
