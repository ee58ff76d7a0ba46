// A save cut short, by a kill or by a disk that takes no more, never costs the
// player the save that was there before: the old pair stays loadable.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "core/Startup.h"
#include "mission/MenuRules.h"
#include "persist/SettingsFile.h"
#include "persist/UserFolders.h"
#include "savegame/LoadGame.h"
#include "savegame/PackedSave.h"
#include "savegame/SaveGame.h"
#include "savegame/SavedGames.h"
#include "support/CaseName.h"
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

bool LogHasLine(const Game& g, const std::string& part) {
    for (const std::string& line : g.log.Lines())
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// A child process that saves the same name over and over, two missions by turns,
// is killed at a random moment; whatever is on the disk then must load as one of
// the two missions whole, the game beside its own log, and the load leaves no
// temporary behind.
TEST(SaveInterrupted, AKillAtAnyMomentLeavesAMatchingPair) {
    TempHome home;
    Program first(1), second(2);
    first.Start("Tavish", 3);
    second.Start("Odile", 7);
    for (int i = 0; i < 200; ++i)
        PrintOutput(second.g, "a long log line of the second mission, number " + std::to_string(i));
    ASSERT_TRUE(SaveGame(first.g, "KEPT"));
    std::mt19937 rng(5);
    int odile = 0, pending = 0;
    for (int trial = 0; trial < 200; ++trial) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each trial begins with the other mission, so kills land in saves of both.
            Game& a = trial % 2 ? first.g : second.g;
            Game& b = trial % 2 ? second.g : first.g;
            for (;;) {
                SaveGame(a, "KEPT");
                SaveGame(b, "KEPT");
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        pending += fs::exists(SavesFolder() + "/.KEPT.QVW.commit");
        Program after(3);
        after.shell.answers = {kIgnore};
        const LoadResult r = LoadGame(after.g, "KEPT");
        ASSERT_TRUE(r.loaded) << "trial " << trial << ": " << r.problem;
        const std::string name = after.g.st.PlayerName;
        ASSERT_TRUE(name == "Tavish" || name == "Odile") << name;
        ASSERT_EQ(LogHasLine(after.g, "of the second mission, number 199"), name == "Odile")
            << "trial " << trial << ": the game of " << name << " beside the other mission's log";
        odile += name == "Odile";
        for (const auto& e : fs::directory_iterator(SavesFolder())) {
            const std::string f = e.path().filename().string();
            ASSERT_TRUE(f == "KEPT.QVW" || f == "KEPT.LOG") << "trial " << trial << " left " << f;
        }
    }
    // Both missions were caught on the disk, so the kills fell all over the saves.
    EXPECT_GT(odile, 0);
    EXPECT_LT(odile, 200);
    RecordProperty("KillsThatLeftACommitToFinish", pending);
}

// A kill between the two renames, found at start-up: the program finishes the pair
// before anyone loads it, and the temporaries of an older killed save go too.
TEST(SaveInterrupted, StartUpFinishesACommitAKillInterrupted) {
    TempHome home;
    Program first(1), second(2);
    first.Start("Tavish", 3);
    second.Start("Odile", 7);
    PrintOutput(second.g, "the last line of the second mission");
    ASSERT_TRUE(SaveGame(first.g, "PAIR"));
    const std::string folder = SavesFolder();
    // The second mission's pair as a kill after the game's rename leaves it.
    ASSERT_TRUE(SaveGame(second.g, "NEW"));
    fs::rename(folder + "/NEW.QVW", folder + "/PAIR.QVW");
    fs::rename(folder + "/NEW.LOG", folder + "/.PAIR.LOG.tmp-a1b2c3");
    WriteFile(folder + "/.PAIR.QVW.commit", ".PAIR.QVW.tmp-d4e5f6\tPAIR.QVW\n.PAIR.LOG.tmp-a1b2c3\tPAIR.LOG\n");
    WriteFile(folder + "/.OLD.QVW.tmp-g7h8i9", "half a game");
    Program after(3);  // start-up
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"PAIR.QVW", "PAIR.LOG"}));
    ASSERT_TRUE(LoadGame(after.g, "PAIR").loaded);
    EXPECT_EQ(after.g.st.PlayerName, "Odile");
    EXPECT_TRUE(LogHasLine(after.g, "the last line of the second mission"));
}

// Two games in one saves folder: one saves over and over while the other keeps
// loading, which clears up after killed saves. The live save's temporaries are
// never taken for a killed one's, so every save succeeds.
TEST(SaveInterrupted, LoadingBesideAGameThatSavesNeverSpoilsItsSave) {
    TempHome home;
    Program saver(1), loader(2);
    saver.Start("Tavish", 3);
    loader.Start("Odile", 7);
    ASSERT_TRUE(SaveGame(loader.g, "OTHER"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        saver.shell.answers.assign(200, kIgnore);
        for (int i = 0; i < 100; ++i)
            if (!SaveGame(saver.g, "BUSY")) _exit(1);
        _exit(0);
    }
    int status = 0;
    loader.shell.answers.assign(100000, kIgnore);
    while (waitpid(child, &status, WNOHANG) == 0) ASSERT_TRUE(LoadGame(loader.g, "OTHER").loaded);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a save failed while the other game loaded";
}

// A disk that refuses more bytes part-way through (a file size limit stands in for
// a full disk), on the game file or only on the log after the game file went
// through: the save says so, reports nothing as saved, the old pair is exactly as
// it was and no temporary is left.
// Runs the drill in a child process whose files may not grow past `most` bytes, as
// on a full disk; true when the child ran to its end and the drill held.
bool InAChildOnAFullDisk(rlim_t most, const std::function<bool()>& drill) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{most, most};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(drill() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct FullDisk {
    const char* name;
    bool onTheLog;  // the game file fits, the longer log does not
};
QV_PRINTS_CASE_NAME(FullDisk)

class SaveOnAFullDisk : public ::testing::TestWithParam<FullDisk> {};

TEST_P(SaveOnAFullDisk, LeavesTheOldPairWholeAndSaysSo) {
    TempHome home;
    Program p(1);
    p.Start("Tavish", 3);
    ASSERT_TRUE(SaveGame(p.g, "OLDPAIR"));
    const std::string game = ReadFile(SavesFolder() + "/OLDPAIR.QVW");
    const std::string log = ReadFile(SavesFolder() + "/OLDPAIR.LOG");
    const rlim_t most = GetParam().onTheLog ? game.size() + 512 : 4096;
    EXPECT_TRUE(InAChildOnAFullDisk(most, [&] {
        for (size_t i = 0; i * 40 < game.size() + 4096; ++i)
            PrintOutput(p.g, "more to save, a line of the log number " + std::to_string(i));
        p.g.st.UnsavedChanges = kTrue;
        p.shell.messages.clear();
        p.shell.answers = {kIgnore};
        const bool saved = SaveGame(p.g, "OLDPAIR");
        const bool reported = !p.shell.messages.empty() &&
                              p.shell.messages[0].text.find("Procedure: QVMAIN : SaveGame") != std::string::npos;
        return !saved && reported && p.g.st.UnsavedChanges;
    }));
    EXPECT_EQ(ReadFile(SavesFolder() + "/OLDPAIR.QVW"), game);
    EXPECT_EQ(ReadFile(SavesFolder() + "/OLDPAIR.LOG"), log);
    for (const auto& e : fs::directory_iterator(SavesFolder())) {
        const std::string f = e.path().filename().string();
        EXPECT_TRUE(f == "OLDPAIR.QVW" || f == "OLDPAIR.LOG") << f;
    }
    Program after(2);
    EXPECT_TRUE(LoadGame(after.g, "OLDPAIR").loaded);
}

INSTANTIATE_TEST_SUITE_P(Drills, SaveOnAFullDisk,
                         ::testing::Values(FullDisk{"OnTheGameFile", false}, FullDisk{"OnTheLogFile", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The other files the game replaces on a full disk: the packed-save store and the
// settings file. In a child whose files may not grow past what is on the disk now,
// the write fails, the player is told, and the file is byte for byte as it was with
// nothing left beside it; the packed game still loads.
struct FullDiskWrite {
    const char* name;
    std::string (*file)();
    bool (*write)(Program& p);  // true when the game said it wrote
};
QV_PRINTS_CASE_NAME(FullDiskWrite)

class WriteOnAFullDisk : public ::testing::TestWithParam<FullDiskWrite> {};

TEST_P(WriteOnAFullDisk, LeavesTheFileWholeAndSaysSo) {
    TempHome home;
    Program p(1);
    p.Start("Tavish", 3);
    p.shell.answers.assign(100, kOK);
    ASSERT_TRUE(SaveTempPressed(p.g, p.g.views.screens));
    const std::string file = GetParam().file();
    const std::string before = ReadFile(file);
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(InAChildOnAFullDisk(before.size(), [&] {
        for (int i = 0; i < 50; ++i) PrintOutput(p.g, "a longer log, line " + std::to_string(i));
        p.shell.messages.clear();
        const bool wrote = GetParam().write(p);
        return !wrote && !p.shell.messages.empty();
    })) << "the write went through or was not reported";
    EXPECT_EQ(ReadFile(file), before);
    for (const auto& e : fs::directory_iterator(fs::path(file).parent_path())) {
        const std::string f = e.path().filename().string();
        EXPECT_TRUE(f == "QUARVESK.INI" || f == "QUARVESK.SAV") << "left beside it: " << f;
    }
    Program after(2);
    after.g.st.PlayerName = "Tavish";
    after.shell.answers.assign(100, kOK);
    EXPECT_TRUE(LoadTempPressed(after.g, after.g.views.screens));
}

INSTANTIATE_TEST_SUITE_P(Drills, WriteOnAFullDisk,
                         ::testing::Values(FullDiskWrite{"PackedSave", PackedStoreFile,
                                                         [](Program& p) {
                                                             p.g.st.UnsavedChanges = kTrue;
                                                             return SaveTempPressed(p.g, p.g.views.screens);
                                                         }},
                                           FullDiskWrite{"SettingsWrite", SettingsFile,
                                                         [](Program& p) {
                                                             return WriteSettings(p.g, "A Captain Not Yet Written");
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
