// A save cut short, by a kill or by a disk that takes no more, never costs the
// player the save that was there before: the old pair stays loadable.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "core/Startup.h"
#include "mission/MenuRules.h"
#include "persist/UserFolders.h"
#include "savegame/LoadGame.h"
#include "savegame/SaveGame.h"
#include "savegame/SavedGames.h"
#include "support/ScriptedShell.h"
#include "support/TempHome.h"
#include "support/TestGame.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

struct Program {
    explicit Program(uint32_t seed = 1) : g(shell, seed) {
        StartTestGame(g, QV_DATA_DIR, seed);
        InstallSavedGames(g);
    }
    void Start(const std::string& name, int skill) { ASSERT_TRUE(StartTestMission(g, name, 0, skill, 1)); }
    ScriptedShell shell;
    Game g;
};

// A child process that saves the same name over and over, two missions by turns,
// is killed at a random moment; whatever is on the disk then must load, and be one
// of the two missions whole.
TEST(SaveInterrupted, AKillAtAnyMomentLeavesALoadableSave) {
    TempHome home;
    Program first(1), second(2);
    first.Start("Tavish", 3);
    second.Start("Odile", 7);
    for (int i = 0; i < 200; ++i)
        PrintOutput(second.g, "a long log line of the second mission, number " + std::to_string(i));
    ASSERT_TRUE(SaveGame(first.g, "KEPT"));
    std::mt19937 rng(5);
    int loaded = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                SaveGame(second.g, "KEPT");
                SaveGame(first.g, "KEPT");
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        Program after(3);
        after.shell.answers = {kIgnore};
        const LoadResult r = LoadGame(after.g, "KEPT");
        ASSERT_TRUE(r.loaded) << "trial " << trial << ": " << r.problem;
        const std::string name = after.g.st.PlayerName;
        ASSERT_TRUE(name == "Tavish" || name == "Odile") << name;
        ++loaded;
    }
    EXPECT_EQ(loaded, 40);
    // The temporaries of killed saves never take the place of a saved game.
    for (const auto& e : fs::directory_iterator(SavesFolder())) {
        const std::string f = e.path().filename().string();
        if (f[0] == '.') continue;
        EXPECT_TRUE(f == "KEPT.QVW" || f == "KEPT.LOG") << f;
    }
}

// A disk that refuses more bytes part-way through (a file size limit stands in for
// a full disk): the save says so, reports nothing as saved, and the old pair is
// exactly as it was.
TEST(SaveInterrupted, AFullDiskLeavesTheOldPairWholeAndSaysSo) {
    TempHome home;
    Program p(1);
    p.Start("Tavish", 3);
    ASSERT_TRUE(SaveGame(p.g, "OLDPAIR"));
    const std::string game = ReadFile(SavesFolder() + "/OLDPAIR.QVW");
    const std::string log = ReadFile(SavesFolder() + "/OLDPAIR.LOG");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int i = 0; i < 50; ++i) PrintOutput(p.g, "more to save");
        p.g.st.UnsavedChanges = kTrue;
        p.shell.messages.clear();
        p.shell.answers = {kIgnore};
        const bool saved = SaveGame(p.g, "OLDPAIR");
        const bool reported = !p.shell.messages.empty() &&
                              p.shell.messages[0].text.find("Procedure: QVMAIN : SaveGame") != std::string::npos;
        _exit(!saved && reported && p.g.st.UnsavedChanges ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(SavesFolder() + "/OLDPAIR.QVW"), game);
    EXPECT_EQ(ReadFile(SavesFolder() + "/OLDPAIR.LOG"), log);
    Program after(2);
    EXPECT_TRUE(LoadGame(after.g, "OLDPAIR").loaded);
}

}  // namespace
}  // namespace qv::test
