#include "tactical/EnemyRemoval.h"

#include "core/Sound.h"
#include "tactical/ScanView.h"

namespace qv {
namespace {

void ClearSector(Game& g, int row, int col) {
    if (row < 1 || row > 8 || col < 1 || col > 8) return;
    g.st.SectorMap[row][col] = kEmpty;
    g.views.scan.Icon[row][col] = kIconEmpty;
    PlaySound(g, "EXPLODE.WAV");
    ExplosionDrawing(g, row, col);
}

}  // namespace

void DestroyEnemy(Game& g, int slot) {
    GameState& st = g.st;
    if (slot < 1 || slot > 10) return;
    ClearSector(g, st.QuadEnemies[slot][1], st.QuadEnemies[slot][2]);
    st.QuadEnemies[slot][1] = st.QuadEnemies[slot][2] = 0;
    if (st.QuadEnemyCaptured[slot] == 1) {
        st.QuadEnemyCaptured[slot] = 0;
        --st.EnemiesCaptured;
        return;
    }
    st.QuadEnemyStrength[slot] = -1000;
    st.Galaxy[st.QuadRow][st.QuadCol] = static_cast<int16_t>(st.Galaxy[st.QuadRow][st.QuadCol] - 100);
    --st.EnemiesLeft;
}

void DestroyCloaked(Game& g, int slot) {
    GameState& st = g.st;
    if (slot < 1 || slot > 5) return;
    ClearSector(g, st.QuadCloaked[slot][1], st.QuadCloaked[slot][2]);
    st.QuadCloaked[slot][1] = st.QuadCloaked[slot][2] = 0;
    st.QuadCloakedStrength[slot] = -1000;
    --st.EnemiesLeft;
}

}  // namespace qv
