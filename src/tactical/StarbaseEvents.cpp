#include "tactical/StarbaseEvents.h"

#include "core/Windows.h"
#include "systems/InfoStrip.h"
#include "views/ScanModel.h"

namespace qv {

// Until the starbase events are complete these keep only the counts that the
// enemies' turn and the weapons rely on.

void UpdateCondition(Game&) {}

void CaptureEnemy(Game& g, int slot) {
    GameState& st = g.st;
    if (slot < 1 || slot > 10 || st.QuadEnemyCaptured[slot] == 1) return;
    st.QuadEnemyCaptured[slot] = 1;
    ++st.EnemiesCaptured;
    st.Galaxy[st.QuadRow][st.QuadCol] = static_cast<int16_t>(st.Galaxy[st.QuadRow][st.QuadCol] - 100);
    --st.EnemiesLeft;
    const int row = st.QuadEnemies[slot][1], col = st.QuadEnemies[slot][2];
    if (row >= 1 && row <= 8 && col >= 1 && col <= 8) g.views.scan.Icon[row][col] = kIconCaptured;
}

void ShowStarbaseInfo(Game& g) {
    if (g.st.TurnDone == 1) g.views.info.StarbaseLine = StarbaseInfoLine(g.st);
    g.ui.RepaintWindow(frmInfo);
}

void DestroyStarbase(Game& g) {
    GameState& st = g.st;
    const int b = st.QuadStarbase;
    if (b < 1 || b > 3) return;
    const int row = st.StarbaseSectors[b][1], col = st.StarbaseSectors[b][2];
    if (row >= 1 && row <= 8 && col >= 1 && col <= 8) st.SectorMap[row][col] = kEmpty;
    st.StarbaseSectors[b][1] = st.StarbaseSectors[b][2] = 0;
    st.Galaxy[st.QuadRow][st.QuadCol] = static_cast<int16_t>(st.Galaxy[st.QuadRow][st.QuadCol] - b * 10);
    st.Docked = kFalse;
    st.StarbaseTable[b][1] = st.StarbaseTable[b][2] = 0;
    st.StarbaseTable[b][3] = -1000;
    if (st.StarbaseDistress[b]) ++st.StarbasesNotSaved;
    st.QuadStarbase = 0;
    ++st.StarbasesLost;
    st.StarbaseDistress[b] = 0;
}

void DestroyEnemyBase(Game& g) {
    GameState& st = g.st;
    const int row = st.EnemyBase[3], col = st.EnemyBase[4];
    if (row >= 1 && row <= 8 && col >= 1 && col <= 8) st.SectorMap[row][col] = kEmpty;
    if (st.EnemyBase[0] == 0) st.EnemiesLeft = static_cast<int16_t>(st.EnemiesLeft - st.DockedEnemies);
    st.EnemyBase[1] = st.EnemyBase[2] = st.EnemyBase[3] = st.EnemyBase[4] = 0;
    st.EnemyBase[5] = -1000;
    st.DockedEnemies = 0;
    st.Docked = kFalse;
    st.EnemyBaseDestroyed = kTrue;
}

void CheckEnemyBase(Game&) {}

void StarbaseCallsForHelp(Game& g, int b, int, int) {
    if (b >= 1 && b <= 3) g.st.StarbaseDistress[b] = -1;
}

void StarbaseFalls(Game& g, int b, int row, int col) {
    GameState& st = g.st;
    if (b < 1 || b > 3) return;
    st.Galaxy[row][col] = static_cast<int16_t>(st.Galaxy[row][col] - b * 10);
    if (st.StarbaseDistress[b]) ++st.StarbasesNotSaved;
    st.StarbaseTable[b][1] = st.StarbaseTable[b][2] = 0;
    ++st.StarbasesLost;
    st.StarbaseDistress[b] = 0;
}

void StarbaseRelief(Game&, int, int, int) {}

}  // namespace qv
