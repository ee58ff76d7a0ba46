/*
 * Works out the base or battle line and the countdown gauge from the game state, and hides and
 * brings back the game's windows. The gauge's starting value lives in the view model between
 * calls.
 */
#include "systems/InfoStrip.h"

#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "systems/BattleOdds.h"

namespace qv {

std::string StarbaseInfoLine(const GameState& st) {
    const bool onGrid = st.QuadRow >= 1 && st.QuadRow <= 8 && st.QuadCol >= 1 && st.QuadCol <= 8;
    // The tens digit of the quadrant's number is the starbase: 213 gives 21, then 1, which is also
    // its row in `StarbaseTable`. Off the grid it counts as none.
    const int b = onGrid ? st.Galaxy[st.QuadRow][st.QuadCol] / 10 % 10 : 0;
    if (b >= 1 && b <= 3 && st.StarbaseMaxEnergy > 0)
        return "Starbase at" +
               Str(RoundEvenInt(static_cast<double>(st.StarbaseTable[b][3]) / st.StarbaseMaxEnergy * 100)) + "%";
    const bool enemyBaseHere = st.EnemyBase[1] == st.QuadRow && st.EnemyBase[2] == st.QuadCol && st.EnemyBase[5] >= 0;
    if (onGrid && enemyBaseHere && st.EnemyBaseMaxStrength > 0)
        return "Starbase at" + Str(RoundEvenInt(static_cast<double>(st.EnemyBase[5]) / st.EnemyBaseMaxStrength * 100)) +
               "%";
    return BattleOdds(st);
}

void FillInfoStrip(Game& g) {
    const GameState& st = g.st;
    InfoModel& m = g.views.info;
    m.CountdownVisible = st.DebugMode != 0;
    // The highest countdown seen serves as the full length: with a start of 20, a countdown of 5
    // fills 0.25.
    if (st.AssimilatorCountdown > m.CountdownStart) m.CountdownStart = st.AssimilatorCountdown;
    if (st.AssimilatorCountdown > 0 && m.CountdownStart > 0)
        m.CountdownFraction = static_cast<double>(st.AssimilatorCountdown) / m.CountdownStart;
    else
        m.CountdownFraction = st.AssimilatorCountdown < 0 ? 0.0 : 1.0;
    // Cleared only after the fraction is set, so a later, shorter countdown is measured from its
    // own start.
    if (st.AssimilatorCountdown <= 0) m.CountdownStart = 0;
}

void MinimizeGame(Game& g) {
    HideAllWindows(g);
}

void RestoreMinimizedGame(Game& g) {
    for (int id = kWindowCount; id >= 1; --id) {
        if (id == frmMenu || id == frmBackground) continue;
        if (g.st.WindowWasVisible[id])
            g.ui.ShowWindow(id, false);
        else
            g.ui.HideWindow(id);
    }
    // Comes after the loop, which may have hidden the command panel by its flag; it is shown
    // either way.
    g.ui.ShowWindow(frmCommands, false);
}

std::string MinimizedCaption(const GameState& st) {
    return st.PlayerName + " - " + st.GameTitle;
}

}  // namespace qv
