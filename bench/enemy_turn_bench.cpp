// The cost of one whole enemy turn: nine enemy warships and the enemy starbase in
// the ship's quadrant fire and move, groups and cloaked ships travel across a
// populated galaxy, starbases elsewhere are besieged. /FAST is on and the shell
// does nothing, so only the rules are measured, not the animation pauses. The
// shields are deep enough that the ship always lives to see the whole turn.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/Game.h"
#include "core/Messages.h"
#include "support/QuietShell.h"
#include "support/TestGame.h"
#include "tactical/EnemyFire.h"

namespace {

// What a turn changes, saved once and put back before every turn.
struct Snapshot {
    int16_t Galaxy[9][9], CloakedShips[9][9], SectorMap[9][9];
    int16_t QuadEnemies[11][5], QuadEnemyStrength[11], QuadEnemyCaptured[11], QuadEnemyCount;
    int16_t QuadCloaked[6][3], QuadCloakedStrength[6];
    int32_t EnemyBase[6], StarbaseTable[4][4];
    int16_t DockedEnemies, StarbaseDistress[4];
};

void Save(const qv::GameState& st, Snapshot& s) {
    std::memcpy(s.Galaxy, st.Galaxy, sizeof s.Galaxy);
    std::memcpy(s.CloakedShips, st.CloakedShips, sizeof s.CloakedShips);
    std::memcpy(s.SectorMap, st.SectorMap, sizeof s.SectorMap);
    std::memcpy(s.QuadEnemies, st.QuadEnemies, sizeof s.QuadEnemies);
    std::memcpy(s.QuadEnemyStrength, st.QuadEnemyStrength, sizeof s.QuadEnemyStrength);
    std::memcpy(s.QuadEnemyCaptured, st.QuadEnemyCaptured, sizeof s.QuadEnemyCaptured);
    std::memcpy(s.QuadCloaked, st.QuadCloaked, sizeof s.QuadCloaked);
    std::memcpy(s.QuadCloakedStrength, st.QuadCloakedStrength, sizeof s.QuadCloakedStrength);
    std::memcpy(s.EnemyBase, st.EnemyBase, sizeof s.EnemyBase);
    std::memcpy(s.StarbaseTable, st.StarbaseTable, sizeof s.StarbaseTable);
    std::memcpy(s.StarbaseDistress, st.StarbaseDistress, sizeof s.StarbaseDistress);
    s.QuadEnemyCount = st.QuadEnemyCount;
    s.DockedEnemies = st.DockedEnemies;
}

void Restore(qv::GameState& st, const Snapshot& s) {
    std::memcpy(st.Galaxy, s.Galaxy, sizeof s.Galaxy);
    std::memcpy(st.CloakedShips, s.CloakedShips, sizeof s.CloakedShips);
    std::memcpy(st.SectorMap, s.SectorMap, sizeof s.SectorMap);
    std::memcpy(st.QuadEnemies, s.QuadEnemies, sizeof s.QuadEnemies);
    std::memcpy(st.QuadEnemyStrength, s.QuadEnemyStrength, sizeof s.QuadEnemyStrength);
    std::memcpy(st.QuadEnemyCaptured, s.QuadEnemyCaptured, sizeof s.QuadEnemyCaptured);
    std::memcpy(st.QuadCloaked, s.QuadCloaked, sizeof s.QuadCloaked);
    std::memcpy(st.QuadCloakedStrength, s.QuadCloakedStrength, sizeof s.QuadCloakedStrength);
    std::memcpy(st.EnemyBase, s.EnemyBase, sizeof s.EnemyBase);
    std::memcpy(st.StarbaseTable, s.StarbaseTable, sizeof s.StarbaseTable);
    std::memcpy(st.StarbaseDistress, s.StarbaseDistress, sizeof s.StarbaseDistress);
    st.QuadEnemyCount = s.QuadEnemyCount;
    st.DockedEnemies = s.DockedEnemies;
    st.Shields = 30000;
    st.Energy = 5000;
    st.WarpFactor = 0;
    st.AttackPending = 1;
    st.GameInProgress = qv::kTrue;
    for (float& d : st.SystemDamage) d = 0;
}

// The ship at (4,4) sector (4,4); nine enemies round it, the enemy starbase at
// (6,6) with three ships docked, two cloaked ships; elsewhere a group in every
// other quadrant, cloaked ships here and there and two besieged starbases.
void SetUp(qv::Game& g) {
    using namespace qv;
    qv::test::StartTestGame(g, QV_DATA_DIR, 1);
    GameState& st = g.st;
    st.FastMode = kTrue;
    st.MissionType = 0;
    st.SkillLevel = 5;
    st.MaxEnergy = 5000;
    st.MaxShields = 2000;
    st.SensorRange = 1;
    st.Condition = "GREEN";
    st.BaseRechargeDays = 70;
    st.StarbaseMaxEnergy = 50000;
    st.EnemyBaseMaxStrength = 25000;
    st.QuadRow = st.QuadCol = st.LastQuadRow = st.LastQuadCol = 4;
    st.SectorRow = st.SectorCol = 4;
    st.SectorMap[4][4] = kShip;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            st.KnownGalaxy[r][c] = -1;
            st.Galaxy[r][c] = static_cast<int16_t>(((r + c) % 3) * 100 + (r * c) % 3);
            if ((r + 2 * c) % 5 == 0) st.CloakedShips[r][c] = 2;
        }
    for (int b = 0; b <= 3; ++b) st.StarbaseTable[b][3] = -1000;
    const int bases[2][3] = {{1, 2, 7}, {2, 7, 2}};
    for (const auto& b : bases) {
        st.StarbaseTable[b[0]][1] = b[1];
        st.StarbaseTable[b[0]][2] = b[2];
        st.StarbaseTable[b[0]][3] = 40000;
        st.Galaxy[b[1]][b[2]] = static_cast<int16_t>(400 + b[0] * 10);
    }
    const int cells[9][2] = {{1, 1}, {1, 3}, {1, 5}, {1, 7}, {2, 2}, {6, 3}, {7, 1}, {8, 3}, {8, 8}};
    for (int s = 1; s <= 10; ++s) st.QuadEnemyStrength[s] = -1;
    for (int k = 0; k < 9; ++k) {
        const int s = k + 1;
        st.QuadEnemies[s][1] = static_cast<int16_t>(cells[k][0]);
        st.QuadEnemies[s][2] = static_cast<int16_t>(cells[k][1]);
        st.QuadEnemyStrength[s] = 100;
        st.SectorMap[cells[k][0]][cells[k][1]] = kEnemy;
    }
    st.QuadEnemyCount = 9;
    st.Galaxy[4][4] = 900;
    st.EnemyBase[1] = st.EnemyBase[2] = 4;
    st.EnemyBase[3] = st.EnemyBase[4] = 6;
    st.EnemyBase[5] = 25000;
    st.DockedEnemies = 3;
    st.SectorMap[6][6] = kEnemyBase;
    for (int s = 1; s <= 5; ++s) st.QuadCloakedStrength[s] = -1;
    st.CloakedShips[4][4] = 2;
    const int cloaked[2][2] = {{3, 6}, {7, 5}};
    for (int k = 0; k < 2; ++k) {
        st.QuadCloaked[k + 1][1] = static_cast<int16_t>(cloaked[k][0]);
        st.QuadCloaked[k + 1][2] = static_cast<int16_t>(cloaked[k][1]);
        st.QuadCloakedStrength[k + 1] = 100;
        st.SectorMap[cloaked[k][0]][cloaked[k][1]] = kCloaked;
    }
}

void BM_EnemyTurn(benchmark::State& state) {
    qv::test::QuietShell shell;
    qv::Game g(shell, 1);
    SetUp(g);
    Snapshot start;
    Save(g.st, start);
    for (auto _ : state) {
        Restore(g.st, start);
        qv::ClearOutput(g);
        qv::HitShip(g);
        if (g.st.AttackPending != 0 || !g.st.GameInProgress) {
            state.SkipWithError("the turn did not run to its end");
            break;
        }
    }
    state.counters["turns/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EnemyTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
