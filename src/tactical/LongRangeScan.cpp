/*
 * Copies the true values of a square of quadrants into the player's record, for a command and for
 * an automatic caller, which both take the heading as last output line to mean a scan was just
 * made.
 */
#include "tactical/LongRangeScan.h"

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Windows.h"
#include "systems/PassTime.h"

namespace qv {

void LongRangeScan(Game& g) {
    GameState& st = g.st;
    const int r = st.SensorRange;
    auto clip = [](int v) { return v < 1 ? 1 : (v > 8 ? 8 : v); };
    // Cut off at the map's edge: in quadrant row 1 with range 1, rows 1 to 2 are scanned.
    const int r1 = clip(st.QuadRow - r), r2 = clip(st.QuadRow + r);
    const int c1 = clip(st.QuadCol - r), c2 = clip(st.QuadCol + r);
    // Read before the loop, which raises the counter itself; tested inside, the count would stop
    // at 1.
    const bool firstScan = st.FirstScanQuadrants == 0;
    for (int row = r1; row <= r2; ++row)
        for (int col = c1; col <= c2; ++col) {
            g.views.record.GalaxyBack[row][col] = CellBack::Highlight;
            st.KnownGalaxy[row][col] = st.Galaxy[row][col];
            if (firstScan) ++st.FirstScanQuadrants;
            // Comes after the highlight, which would otherwise replace the red.
            if (st.AssimilatorPos[1] == row && st.AssimilatorPos[2] == col)
                g.views.record.GalaxyBack[row][col] = CellBack::Red;
        }
    g.ui.RedrawGalaxy();
}

void CmdLRS(Game& g) {
    if (!CheckSystem(g, Command::LRS)) return;
    if (LastOutputLine(g) == kLrsHeading) {
        MessageBox(g, kMsgAlreadyLRS, "You have just completed a Long Range Scan!");
        return;
    }
    PrintOutput(g, kLrsHeading);
    // Time passes first, so the scan copies the galaxy as it stands afterwards.
    PassTime(g, 0.05f);
    LongRangeScan(g);
    g.ui.BringToFront(frmGalaxy);
}

void AutoLongRangeScan(Game& g) {
    if (!g.opt.ComputerLRS || !g.ui.IsVisible(frmCOM)) return;
    if (LastOutputLine(g) == kLrsHeading || g.st.SystemDamage[kLongRangeScanners] > 0) return;
    PrintOutput(g, kLrsHeading);
    PassTime(g, 0.1f);
    LongRangeScan(g);
    if (g.ui.IsVisible(frmGalaxy)) g.ui.ShowWindow(frmGalaxy, false);
}

}  // namespace qv
