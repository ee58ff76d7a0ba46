// "Zoraki Base": the enemy starbase in the ship's quadrant draws ships in from the
// quadrants around it. A newcomer appears on the edge facing the quadrant it came
// from and either stays to fight or heads for the dock; when none comes, a docked
// ship may leave the dock instead. A captured starbase takes no ships in and sends
// none out, and ships that come into its quadrant stay.
#include "tactical/EnemyBaseStep.h"

#include <algorithm>

#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "systems/StarbaseInfo.h"
#include "tactical/EnemyMoves.h"
#include "tactical/Quadrant.h"
#include "tactical/SectorDrawing.h"
#include "tactical/StarbaseEvents.h"
#include "views/ScanModel.h"

namespace qv {
namespace {

// Direction numbers 1..8: east, north-east, north, north-west, west, south-west,
// south, south-east.
constexpr int kRowStep[9] = {0, 0, -1, -1, -1, 0, 1, 1, 1};
constexpr int kColStep[9] = {0, 1, 1, 0, -1, -1, -1, 0, 1};

// Pins a sector to the quadrant's edge that faces direction `dir`.
void PinToEdge(int dir, int& row, int& col) {
    if (dir >= 2 && dir <= 4)
        row = 1;
    else if (dir >= 6)
        row = 8;
    else if (dir == 1)
        col = 8;
    else
        col = 1;
}

bool EdgeHasRoom(const GameState& st, int dir) {
    for (int k = 1; k <= 8; ++k) {
        int row = k, col = k;
        PinToEdge(dir, row, col);
        if (st.SectorMap[row][col] == kEmpty) return true;
    }
    return false;
}

// A ship joins the quadrant's list in the next slot.
void JoinQuadrant(Game& g, int row, int col, int strength) {
    GameState& st = g.st;
    const int slot = st.QuadEnemyCount + 1;
    if (slot > 10) throw RunError(kErrSubscript, "the enemy list is full");
    MapAt(st, row, col) = kEnemy;
    st.QuadEnemies[slot][1] = static_cast<int16_t>(row);
    st.QuadEnemies[slot][2] = static_cast<int16_t>(col);
    st.QuadEnemyCaptured[slot] = 0;
    st.QuadEnemyStrength[slot] = static_cast<int16_t>(strength);
    st.QuadEnemyCount = static_cast<int16_t>(slot);
    st.Galaxy[st.QuadRow][st.QuadCol] = static_cast<int16_t>(st.Galaxy[st.QuadRow][st.QuadCol] + 100);
}

// A newcomer flies one sector at a time straight for the dock. Docked, it is
// repaired at the starbase's cost; blocked on the way, it joins the fight there.
void HeadForDock(Game& g, int row, int col) {
    GameState& st = g.st;
    const int baseRow = st.EnemyBase[kEnemyBaseSectorRow], baseCol = st.EnemyBase[kEnemyBaseSectorCol];
    for (;;) {
        MapAt(st, row, col) = kEmpty;
        const int nextRow = row + Sgn(baseRow - row), nextCol = col + Sgn(baseCol - col);
        const int code = MapAt(st, nextRow, nextCol);
        const bool moves = code == kEmpty || (code == kEnemyBase && st.DockedEnemies < 6);
        if (moves) {
            PlaySound(g, "ZMOVE.WAV");
            ShowIconInSight(g, row, col, kIconEmpty);
            ShowIconInSight(g, nextRow, nextCol, kIconEnemy);
            Refreshes(g, 2);
            row = nextRow;
            col = nextCol;
        }
        MapAt(st, row, col) = kEnemy;
        if (moves && row == baseRow && col == baseCol) {
            PrintOutput(g, st.EnemyName + " docking at starbase.");
            PlaySound(g, "ZDOCK.WAV");
            Refreshes(g, 5);
            ++st.DockedEnemies;
            st.EnemyBase[kEnemyBaseEnergy] = std::max<int32_t>(
                0, st.EnemyBase[kEnemyBaseEnergy] - static_cast<int32_t>(Int(g.rng.Next() * 1000 + 1001)));
            ShowStarbaseInfo(g);
            ShowIconInSight(g, baseRow, baseCol, kIconEnemyBase);
            MapAt(st, baseRow, baseCol) = kEnemyBase;
            return;
        }
        if (moves) continue;
        if (st.QuadEnemyCount > 8) {
            ShowIconInSight(g, row, col, kIconEmpty);
            MapAt(st, row, col) = kEmpty;
        } else {
            CompactQuadrantLists(g);
            JoinQuadrant(g, row, col, static_cast<int>(Int(g.rng.Next() * 60 + 11)));
        }
        return;
    }
}

// A ship of the neighbouring quadrant comes in on the facing edge. When that edge
// is full it cannot come in and stays where it is.
void Arrive(Game& g, int dir, int fromRow, int fromCol, float stay) {
    GameState& st = g.st;
    if (!EdgeHasRoom(st, dir)) return;
    st.Galaxy[fromRow][fromCol] = static_cast<int16_t>(st.Galaxy[fromRow][fromCol] - 100);
    int row = st.EnemyBase[kEnemyBaseSectorRow], col = st.EnemyBase[kEnemyBaseSectorCol];
    while (MapAt(st, row, col) != kEmpty) {
        row = g.rng.Draw(8);
        col = g.rng.Draw(8);
        PinToEdge(dir, row, col);
    }
    if (st.SystemDamage[kShortRangeScanners] <= 0) {
        PrintOutput(g, st.EnemyName + " entering quadrant " + InSector(row, col));
        PlaySound(g, "ZENTER.WAV");
        Refreshes(g, 7);
    }
    ShowIconInSight(g, row, col, kIconEnemy);
    RepaintScan(g);
    Refreshes(g, 4);
    if (stay > 0.6f && st.QuadEnemyCount < 9)
        JoinQuadrant(g, row, col, std::min(100, static_cast<int>(Int(g.rng.Next() * 40 + 80))));
    else
        HeadForDock(g, row, col);
}

// A docked ship leaves by a free sector next to the starbase, when it finds one in
// a few tries; a starbase with no strength left sends out ships it could not mend.
void Undock(Game& g) {
    GameState& st = g.st;
    for (int tries = 0; tries < 19; ++tries) {
        const int dir = g.rng.Draw(8);
        const int row = st.EnemyBase[kEnemyBaseSectorRow] + kRowStep[dir],
                  col = st.EnemyBase[kEnemyBaseSectorCol] + kColStep[dir];
        if (!OnMap(row, col) || st.SectorMap[row][col] != kEmpty) continue;
        PrintOutput(g, st.EnemyName + " leaving dock " + InSector(row, col));
        --st.DockedEnemies;
        PlaySound(g, "ZENTER.WAV");
        ShowIconInSight(g, row, col, kIconEnemy);
        Refreshes(g, 5);
        JoinQuadrant(g, row, col,
                     st.EnemyBase[kEnemyBaseEnergy] == 0 ? static_cast<int>(Int(g.rng.Next() * 80 + 20)) : 100);
        return;
    }
}

void FromDirection(Game& g, int dir, int row, int col) {
    GameState& st = g.st;
    float arrive = g.rng.Next(), stay = g.rng.Next(), undock = g.rng.Next();
    if (st.EnemyBase[kEnemyBaseCaptured] != 0) {
        stay = 1;
        undock = 0;
    }
    if (st.QuadEnemyCount > 8) arrive = stay = undock = 0;
    if (st.EnemyBase[kEnemyBaseEnergy] < 1) stay = 1;
    const float threshold = st.EnemyBase[kEnemyBaseEnergy] < st.EnemyBaseMaxStrength / 4.0 ? 0.3f : 0.6f;
    if (arrive > threshold && st.Galaxy[row][col] > 99)
        Arrive(g, dir, row, col, stay);
    else if (undock > 0.8f && st.QuadEnemyCount < 9 && st.DockedEnemies > 0)
        Undock(g);
}

}  // namespace

void EnemyBaseStep(Game& g) {
    GameState& st = g.st;
    for (int dir = 1; dir <= 8; ++dir) {
        if (!EnemyBaseHere(st)) return;
        const int row = st.QuadRow + kRowStep[dir], col = st.QuadCol + kColStep[dir];
        if (!OnMap(row, col)) continue;
        MovemStep(g, "Zoraki Base", [&] { FromDirection(g, dir, row, col); });
    }
}

}  // namespace qv
