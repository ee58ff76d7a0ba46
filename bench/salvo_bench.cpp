// The cost of the largest torpedo salvo: eight torpedoes of class 5 launched into a
// full quadrant (nine warships, five cloaked ships, four star systems, a starbase
// and the enemy starbase), every impact sending out a shock wave. The shell does
// nothing and pauses take no time, so only the rules are measured.
#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "core/Messages.h"
#include "support/QuietShell.h"
#include "support/TestGame.h"
#include "tactical/TorpedoTargets.h"
#include "tactical/Torpedoes.h"

namespace {

void SetUp(qv::Game& g) {
    using namespace qv;
    qv::test::StartTestGame(g, QV_DATA_DIR, 1);
    GameState& st = g.st;
    st.GameInProgress = kTrue;
    st.MissionType = 3;
    st.SkillLevel = 5;
    st.MaxEnergy = 5000;
    st.Energy = 5000;
    st.MaxShields = 2000;
    st.Shields = 2000;
    st.ShieldsManual = kTrue;
    st.Condition = "GREEN";
    st.BaseRechargeDays = 50;
    st.EnemyBaseMaxStrength = 5000;
    st.Torpedoes2 = 8;
    st.TorpedoClass = 5;
    st.EnemiesLeft = 30;
    st.QuadRow = st.QuadCol = st.LastQuadRow = st.LastQuadCol = 4;
    st.SectorRow = st.SectorCol = 8;
    st.SectorMap[8][8] = kShip;
    for (int s = 1; s <= 10; ++s) st.QuadEnemyStrength[s] = -1;
    const int enemies[9][2] = {{1, 1}, {1, 4}, {2, 2}, {3, 5}, {4, 1}, {4, 4}, {5, 2}, {2, 7}, {6, 3}};
    for (int k = 0; k < 9; ++k) {
        st.QuadEnemies[k + 1][1] = static_cast<int16_t>(enemies[k][0]);
        st.QuadEnemies[k + 1][2] = static_cast<int16_t>(enemies[k][1]);
        st.QuadEnemyStrength[k + 1] = 100;
        st.SectorMap[enemies[k][0]][enemies[k][1]] = kEnemy;
    }
    st.QuadEnemyCount = 9;
    st.Galaxy[4][4] = 914;
    const int cloaked[5][2] = {{1, 2}, {2, 4}, {3, 3}, {5, 5}, {3, 1}};
    for (int k = 0; k < 5; ++k) {
        st.QuadCloaked[k + 1][1] = static_cast<int16_t>(cloaked[k][0]);
        st.QuadCloaked[k + 1][2] = static_cast<int16_t>(cloaked[k][1]);
        st.QuadCloakedStrength[k + 1] = 100;
        st.SectorMap[cloaked[k][0]][cloaked[k][1]] = kCloaked;
    }
    st.CloakedShips[4][4] = 5;
    const int stars[4][2] = {{1, 6}, {4, 6}, {6, 1}, {2, 5}};
    for (int k = 0; k < 4; ++k) {
        SolarSystem& sys = st.SolarSystems[k + 1][4][4];
        sys.SectorRow = static_cast<int16_t>(stars[k][0]);
        sys.SectorCol = static_cast<int16_t>(stars[k][1]);
        st.SectorMap[stars[k][0]][stars[k][1]] = kStarSystem;
    }
    st.QuadStars = 4;
    for (int b = 0; b <= 3; ++b) st.StarbaseTable[b][3] = -1000;
    st.StarbaseTable[1][1] = st.StarbaseTable[1][2] = 4;
    st.StarbaseTable[1][3] = 50000;
    st.StarbaseSectors[1][1] = 3;
    st.StarbaseSectors[1][2] = 2;
    st.QuadStarbase = 1;
    st.SectorMap[3][2] = kStarbase;
    st.EnemyBase[1] = st.EnemyBase[2] = 4;
    st.EnemyBase[3] = 2;
    st.EnemyBase[4] = 1;
    st.EnemyBase[5] = 5000;
    st.SectorMap[2][1] = kEnemyBase;
}

// Eight class-5 torpedoes at eight objects far from the ship.
std::vector<qv::TorpedoTarget> Salvo() {
    const int at[8][2] = {{1, 1}, {2, 2}, {4, 4}, {1, 4}, {4, 1}, {6, 3}, {3, 5}, {2, 7}};
    std::vector<qv::TorpedoTarget> list;
    for (const auto& a : at) {
        qv::TorpedoTarget t;
        t.Row = static_cast<int16_t>(a[0]);
        t.Col = static_cast<int16_t>(a[1]);
        t.Class = 5;
        list.push_back(t);
    }
    return list;
}

void BM_LargestSalvo(benchmark::State& state) {
    qv::test::QuietShell shell;
    qv::Game g(shell, 1);
    SetUp(g);
    const qv::GameState fresh = g.st;
    const std::vector<qv::TorpedoTarget> list = Salvo();
    int64_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.st = fresh;
        g.views.scan = qv::ScanModel();
        g.rng.Seed(7);
        qv::ClearOutput(g);
        state.ResumeTiming();
        qv::TorpedoSalvo(g, list);
        lines += static_cast<int64_t>(g.log.Lines().size());
    }
    // The salvo measured must be whole: every torpedo launched, the ship still there.
    if (lines == 0 || g.st.Torpedoes2 != 0 || g.st.ShipDestroyed) state.SkipWithError("the salvo did not run whole");
    state.counters["lines/salvo"] =
        benchmark::Counter(static_cast<double>(lines) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LargestSalvo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
