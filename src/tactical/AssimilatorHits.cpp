/*
 * Removes a destroyed vessel from the map and the galaxy, and hides the tractor beam. Each
 * destruction raises the count that AssimilatorFullStrength builds on.
 */
#include "tactical/AssimilatorHits.h"

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/DamageReport.h"
#include "displays/Displays.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanView.h"
#include "tactical/StarbaseEvents.h"

namespace qv {

// The first vessel has 1,000,000; after two destroyed, the next has 1,400,000.
double AssimilatorFullStrength(const GameState& st) {
    return st.AssimilatorsDestroyed * 200000.0 + 1000000.0;
}

void DestroyAssimilator(Game& g) {
    GameState& st = g.st;
    const int row = st.AssimilatorPos[3], col = st.AssimilatorPos[4];
    PlaySound(g, "BGDESTROYED.WAV");
    if (OnMap(row, col)) {
        ExplosionDrawing(g, row, col);
        st.SectorMap[row][col] = kEmpty;
        g.views.scan.Icon[row][col] = kIconEmpty;
    }
    // A zero quadrant means no vessel: AssimilatorShipTurn then does nothing, and the next
    // TractorTick lets go of the ship.
    for (int i = 1; i <= 4; ++i) st.AssimilatorPos[i] = 0;
    const std::string text = "The " + st.AssimilatorName + " ship has been destroyed!";
    PrintOutput(g, text);
    MessageBox(g, kMsgAlways, text);
    st.AssimilatorStrength = 0;
    st.AssimilatorGain = 0;
    st.AssimilatorCountdown = 0;
    ++st.AssimilatorsDestroyed;
}

void TractorOff(Game& g) {
    g.views.scan.TractorTimerRunning = false;
    for (int i = 6; i <= 9; ++i) g.views.scan.Phaser[i].Visible = false;
    g.ui.RepaintWindow(frmSRS);
}

}  // namespace qv
