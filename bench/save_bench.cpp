// The cost of saving and of loading a whole mission in mid-game: a galaxy with its
// solar systems, a log of several hundred lines, both files written and read in a
// fresh folder. Each must stay under 5 ms. The folder is in memory (/dev/shm) so
// the figure is the game's own work; the "OnDisk" save adds what the disk takes
// to flush the two files and their folder, which depends on the machine.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/Game.h"
#include "core/Messages.h"
#include "savegame/LoadGame.h"
#include "savegame/SaveGame.h"
#include "savegame/SavedGames.h"
#include "support/QuietShell.h"
#include "support/TestGame.h"

namespace {

// A folder of its own for the player's files, removed at the end.
struct Home {
    explicit Home(bool onDisk = false) {
        std::string pattern =
            onDisk || !std::filesystem::is_directory("/dev/shm") ? "/tmp/qv-bench-XXXXXX" : "/dev/shm/qv-bench-XXXXXX";
        root = mkdtemp(pattern.data());
        setenv("QUARVESK_HOME", root.c_str(), 1);
    }
    ~Home() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::string root;
};

// A mission some way in: started at skill 5 (full galaxy and solar systems), with
// a long output log.
void MidGame(qv::Game& g) {
    using namespace qv;
    qv::test::StartTestGame(g, QV_DATA_DIR, 1);
    InstallSavedGames(g);
    qv::test::StartTestMission(g, "Tavish", 0, 5, 3);
    for (int i = 0; i < 600; ++i)
        PrintOutput(g, "Zoraki cruiser at sector 4 , 5 took a hit of 312 units, line " + std::to_string(i));
}

void BM_SaveGame(benchmark::State& state) {
    Home home;
    qv::test::QuietShell shell;
    qv::Game g(shell);
    MidGame(g);
    for (auto _ : state) benchmark::DoNotOptimize(qv::SaveGame(g, "BENCH"));
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_SaveGameOnDisk(benchmark::State& state) {
    Home home(true);
    qv::test::QuietShell shell;
    qv::Game g(shell);
    MidGame(g);
    for (auto _ : state) benchmark::DoNotOptimize(qv::SaveGame(g, "BENCH"));
}
BENCHMARK(BM_SaveGameOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadGame(benchmark::State& state) {
    Home home;
    qv::test::QuietShell shell;
    qv::Game g(shell);
    MidGame(g);
    qv::SaveGame(g, "BENCH");
    for (auto _ : state) benchmark::DoNotOptimize(qv::LoadGame(g, "BENCH").loaded);
}
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
