/*
 * Fills the debug countdown line and hides or restores the game's windows as a whole. Restoring
 * relies on the visibility flags kept in the game state.
 */
#include "displays/InfoStrip.h"

#include <algorithm>

#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"

namespace qv {

void FillInfoStrip(Game& g) {
    const GameState& st = g.st;
    InfoModel& m = g.views.info;
    m.CountdownVisible = st.DebugMode != 0;
    // 30 left of 120 gives 0.25. A countdown of zero, or one without a known start, shows the full
    // line; a negative one shows none.
    if (st.AssimilatorCountdown > 0 && m.CountdownStart > 0)
        m.CountdownFraction = std::min(1.0, static_cast<double>(st.AssimilatorCountdown) / m.CountdownStart);
    else
        m.CountdownFraction = st.AssimilatorCountdown < 0 ? 0.0 : 1.0;
}

// The background goes too: the game leaves nothing of itself on the screen.
void MinimizeGame(Game& g) {
    HideAllWindows(g);
    g.ui.HideWindow(frmBackground);
}

void RestoreMinimizedGame(Game& g) {
    for (int id = kWindowCount; id >= 1; --id) {
        if (g.st.WindowWasVisible[id])
            g.ui.ShowWindow(id, false);
        else
            g.ui.HideWindow(id);
    }
    // Comes last and ignores the remembered flags, so the player always gets the command panel
    // back.
    g.ui.ShowWindow(frmCommands, false);
}

std::string MinimizedCaption(const GameState& st) {
    return st.PlayerName + " - " + st.GameTitle;
}

}  // namespace qv
