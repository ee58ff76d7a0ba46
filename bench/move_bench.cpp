// The cost of one move of the ship: the Accept of the navigation window inside a
// quadrant holding nine enemy warships, with the arrival step, the scan that
// follows it, the enemies' turn it provokes and the end of the turn. The shell
// does nothing, so no drawing or animation is measured, only the rules.
#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "core/Messages.h"
#include "support/QuietShell.h"
#include "support/TestGame.h"
#include "tactical/Movement.h"

namespace {

// The ship at (4,4) sector (4,3), nine enemies off its row, entry attack done.
void SetUp(qv::Game& g) {
    using namespace qv;
    qv::test::StartTestGame(g, QV_DATA_DIR, 1);
    GameState& st = g.st;
    st.MissionType = 3;
    st.MaxEnergy = 5000;
    st.MaxShields = 2000;
    st.ShieldsManual = kTrue;
    st.Condition = "GREEN";
    st.BaseRechargeDays = 50;
    st.EnemyBaseMaxStrength = 5000;
    for (int b = 0; b <= 3; ++b) st.StarbaseTable[b][3] = -1000;
    st.EnemyBase[5] = -1000;
    st.QuadRow = st.QuadCol = st.LastQuadRow = st.LastQuadCol = 4;
    st.SectorRow = 4;
    st.SectorCol = 3;
    st.SectorMap[4][3] = kShip;
    const int cells[9][2] = {{1, 1}, {1, 3}, {1, 5}, {1, 7}, {2, 2}, {6, 6}, {7, 1}, {8, 3}, {8, 8}};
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
}

// Two sectors to the right along row 4. The enemies fire and move at the end of
// every move, so each iteration puts the ship and the quadrant back as they were;
// the shields are deep enough that no hit gets through.
void BM_MoveWithScan(benchmark::State& state) {
    qv::test::QuietShell shell;
    qv::Game g(shell, 1);
    SetUp(g);
    const qv::GameState start = g.st;
    for (auto _ : state) {
        state.PauseTiming();
        g.st = start;
        g.st.GameInProgress = qv::kTrue;
        g.st.Energy = 3000;
        g.st.Shields = 30000;
        g.st.DaysLeft = 30;
        qv::ClearOutput(g);
        state.ResumeTiming();
        const qv::NavResult r = qv::NavigateAccept(g, "1", "0.25", 8);
        if (r != qv::NavResult::Moved || g.st.SectorCol != 5) {
            state.SkipWithError("the move did not end where it should");
            break;
        }
    }
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MoveWithScan);

}  // namespace

BENCHMARK_MAIN();
