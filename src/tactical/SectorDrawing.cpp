/*
 * Lets a sector's icon change on the scan view only where the player can see it, with helpers for
 * map access, distance, pauses and wording.
 */
#include "tactical/SectorDrawing.h"

#include <cmath>
#include <cstdlib>

#include "core/Errors.h"
#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "tactical/Quadrant.h"

namespace qv {

bool SectorInSight(const GameState& st, int row, int col) {
    if (!OnMap(row, col)) return false;
    if (st.SystemDamage[kShortRangeScanners] <= 0) return true;
    return std::abs(row - st.SectorRow) <= 2 && std::abs(col - st.SectorCol) <= 2;
}

void ShowIconInSight(Game& g, int row, int col, int16_t icon) {
    if (SectorInSight(g.st, row, col)) g.views.scan.Icon[row][col] = icon;
}

void RepaintScan(Game& g) {
    g.ui.RepaintWindow(frmSRS);
}

void Refreshes(Game& g, int count) {
    for (int i = 0; i < count; ++i) RefreshView(g);
}

int16_t& MapAt(GameState& st, int row, int col) {
    // Checked first because the result is a reference that callers can write through.
    if (!OnMap(row, col)) throw RunError(kErrSubscript, "a sector outside the quadrant");
    return st.SectorMap[row][col];
}

int SectorDistance(int row1, int col1, int row2, int col2) {
    const double dr = row1 - row2, dc = col1 - col2;
    return static_cast<int>(RoundEvenInt(std::sqrt(dr * dr + dc * dc)));
}

int RandomStep(Game& g) {
    // Int has to round down here: a draw of 0.2 gives -0.4 and so -1, a draw of 0.5 gives 0.5 and
    // so 0.
    return static_cast<int>(Int(g.rng.Next() * 3 - 1));
}

std::string InSector(int row, int col) {
    return "in sector" + Str(row) + " ," + Str(col);
}

}  // namespace qv
