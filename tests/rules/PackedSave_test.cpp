// The packed save of QUARVESK.SAV: the game file in chunks of 250 characters, the log
// line by line, one section per captain that no other captain's save or load
// touches; the menu's Temp entries save and load a whole mission through it; and the
// file window's checks and its delete.
#include "savegame/PackedSave.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Messages.h"
#include "mission/MenuRules.h"
#include "persist/Profile.h"
#include "persist/UserFolders.h"
#include "savegame/FileWindow.h"
#include "savegame/SavedGames.h"
#include "savegame/StateText.h"
#include "savegame/TimedSave.h"
#include "support/TestGame.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// A key that is missing reads back as kNotUsed, so comparing with kNotUsed checks that an entry
// was not written.
std::string Entry(const std::string& section, const std::string& key) {
    return GetPrivateProfileString(section, key, kNotUsed, PackedStoreFile());
}

// A game file and a log file written by hand, packed for `captain`.
struct Packing : TestGame {
    // UnpackGame is given these same two paths that Pack writes, so after a load the tests read
    // the result from them.
    std::string game = SavesFolder() + "/W.QVW", log = SavesFolder() + "/W.LOG";
    // The captain's name goes into the state first because PackGame takes no captain: "Marlo"
    // leads to the section "Marlo Save Game". The result is PackGame's own, an empty string on
    // success.
    std::string Pack(const std::string& gameText, const std::string& logText, const std::string& captain = "Marlo") {
        g.st.PlayerName = captain;
        WriteFile(game, gameText);
        WriteFile(log, logText);
        return PackGame(g, game, log);
    }
};

struct ChunkCase {
    size_t length;
    // Expected length of each chunk in order; together they add up to `length`.
    std::vector<size_t> chunks;
};
// GoogleTest finds this by argument lookup and uses it to describe the parameter when a case
// fails.
void PrintTo(const ChunkCase& c, std::ostream* os) {
    *os << c.length << " characters";
}

class GameFileChunks : public testing::TestWithParam<ChunkCase> {};

TEST_P(GameFileChunks, AreOf250CharactersAsTheyStand) {
    Packing p;
    const ChunkCase& c = GetParam();
    std::string text;
    // The bytes run from 0xA1 to 0xFA and repeat every 90. As 250 is no multiple of 90, the chunks
    // start differently: the second starts at 250 % 90 = 70, the third at 500 % 90 = 50. A chunk
    // stored under the wrong number is therefore noticed.
    for (size_t i = 0; i < c.length; ++i) text += static_cast<char>(0xA1 + i % 90);
    ASSERT_EQ(p.Pack(text, "one\r\n"), "");
    EXPECT_EQ(Entry("Marlo Save Game", "QVWLines"), std::to_string(c.chunks.size()));
    // `at` is the sum of the chunks already checked. Keys count from 1, so for 600 characters QVW1
    // starts at 0, QVW2 at 250 and QVW3 at 500.
    size_t at = 0;
    for (size_t i = 0; i < c.chunks.size(); ++i) {
        EXPECT_EQ(Entry("Marlo Save Game", "QVW" + std::to_string(i + 1)), text.substr(at, c.chunks[i]));
        at += c.chunks[i];
    }
    // The entry after the last must be absent: 500 characters fill two chunks exactly and must not
    // leave an empty QVW3.
    EXPECT_EQ(Entry("Marlo Save Game", "QVW" + std::to_string(c.chunks.size() + 1)), kNotUsed);
    ASSERT_TRUE(UnpackGame(p.g, p.game, p.log));
    EXPECT_EQ(ReadFile(p.game), text);
}

// The lengths cover a short last chunk, an exact multiple, a file far below one chunk, and one
// character over a full chunk.
INSTANTIATE_TEST_SUITE_P(PackedSave, GameFileChunks,
                         testing::Values(ChunkCase{600, {250, 250, 100}}, ChunkCase{500, {250, 250}}, ChunkCase{1, {1}},
                                         ChunkCase{251, {250, 1}}),
                         [](const testing::TestParamInfo<ChunkCase>& i) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique, so no two cases may share a length.
                             return "length" + std::to_string(i.param.length);
                         });

struct LogCase {
    const char* name;
    std::string line;
    // What the log file holds for this line after packing and unpacking; it differs from `line`
    // where the store cuts it.
    std::string back;
};
void PrintTo(const LogCase& c, std::ostream* os) {
    *os << c.name;
}

class LogLines : public testing::TestWithParam<LogCase> {};

// The line under test stands between two plain ones, so damage to its neighbours shows too. The
// count is 3 even when the middle line is empty, and the closing line break does not start a
// fourth.
TEST_P(LogLines, ComeBackAsTheStoreKeepsThem) {
    Packing p;
    const LogCase& c = GetParam();
    ASSERT_EQ(p.Pack("\xA1\xA2", "before\r\n" + c.line + "\r\nafter\r\n"), "");
    EXPECT_EQ(Entry("Marlo Save Game", "LOGLines"), "3");
    ASSERT_TRUE(UnpackGame(p.g, p.game, p.log));
    EXPECT_EQ(ReadFile(p.log), "before\r\n" + c.back + "\r\nafter\r\n");
}

// Blanks at either end, quotes, brackets, the equals sign and the semicolon all have to survive
// although they can carry meaning in a profile file. A long line is the exception: of 300
// characters 254 come back and 46 are lost.
INSTANTIATE_TEST_SUITE_P(PackedSave, LogLines,
                         testing::Values(LogCase{"empty", "", ""},
                                         LogCase{"blanks_and_quotes", "  \"Hi\" = [x] ; ", "  \"Hi\" = [x] ; "},
                                         LogCase{"long", std::string(300, 'x'), std::string(254, 'x')},
                                         LogCase{"tab", "(1) Energy:\t<none>", "(1) Energy:\t<none>"}),
                         [](const testing::TestParamInfo<LogCase>& i) { return std::string(i.param.name); });

// Ardan's section is written by hand at the start of the store, so its bytes can be compared at a
// fixed place after each of Marlo's saves.
TEST(PackedSave, OneCaptainsSaveAndLoadNeverTouchAnother) {
    Packing p;
    const std::string ardan = "[Ardan Save Game]\r\nQVW1=\xA5\xA6\r\nQVWLines=1\r\nLOG1=x\r\nLOGLines=1\r\n";
    WriteFile(PackedStoreFile(), ardan);
    // 700 characters make three chunks (250, 250, 200). The 30 characters saved later need one, so
    // the count must drop to 1 or a load would go on into chunks of the longer save.
    ASSERT_EQ(p.Pack(std::string(700, '\xB0'), "a\r\nb\r\n"), "");
    const std::string store = ReadFile(PackedStoreFile());
    EXPECT_EQ(store.substr(0, ardan.size()), ardan);
    ASSERT_EQ(p.Pack(std::string(30, '\xB1'), "c\r\n"), "");  // a shorter one over it
    EXPECT_EQ(ReadFile(PackedStoreFile()).substr(0, ardan.size()), ardan);
    EXPECT_EQ(Entry("Marlo Save Game", "QVWLines"), "1");
    // Loading must leave the whole store as it was, Marlo's own section included.
    const std::string before = ReadFile(PackedStoreFile());
    ASSERT_TRUE(UnpackGame(p.g, p.game, p.log));
    EXPECT_EQ(ReadFile(PackedStoreFile()), before);
    EXPECT_EQ(ReadFile(p.game), std::string(30, '\xB1'));
}

// Nothing is packed first, so the store has no section for Marlo. The failure shows in three
// places: the false result, the message that names the captain, and SaveName, which becomes
// "Error".
TEST(PackedSave, ACaptainWithoutOneIsToldAndNothingLoads) {
    Packing p;
    p.g.st.PlayerName = "Marlo";
    EXPECT_FALSE(UnpackGame(p.g, p.game, p.log));
    EXPECT_EQ(p.Messages().back(), "Error - No TEMP Saved for Marlo");
    EXPECT_EQ(p.g.st.SaveName, "Error");
}

struct Mission : TestGame {
    Mission() { InstallSavedGames(g); }
    // Starts a mission through the same function as the new game window, with everything but the
    // captain's name fixed. False means that no mission began, so callers assert the result.
    bool Start(const std::string& name) {
        NewGameChoice c;
        c.Name = name;
        c.MissionType = 0;
        c.Skill = 3;
        c.Length = 1;
        return NewGamePressed(g, g.views.screens, c);
    }
};

TEST(PackedSave, TheTempEntriesSaveAndLoadTheWholeMission) {
    Mission m;
    ASSERT_TRUE(m.Start("Marlo"));
    // Set so that the later check proves the save cleared it.
    m.g.st.UnsavedChanges = kTrue;
    // State and log are copied before the save, as the load has to bring back exactly these.
    const std::string saved = WriteStateText(m.g, 11);
    const std::vector<std::string> log = m.g.log.Lines();
    ASSERT_TRUE(SaveTempPressed(m.g, m.g.views.screens));
    EXPECT_EQ(m.g.st.SaveName, "STOR1234");
    EXPECT_EQ(m.g.st.UnsavedChanges, kFalse);
    // The mission lives in the packed store; the game file used on the way there must not stay in
    // the saves folder.
    EXPECT_FALSE(fs::exists(SavesFolder() + "/STOR1234.QVW"));
    // State and log are both changed after the save. Without this a load that did nothing would
    // pass the comparisons below.
    m.g.st.Energy = 1;
    PrintOutput(m.g, "after the save");
    m.g.st.UnsavedChanges = kFalse;
    ASSERT_TRUE(LoadTempPressed(m.g, m.g.views.screens));
    EXPECT_EQ(WriteStateText(m.g, 11), saved);
    EXPECT_EQ(m.g.log.Lines(), log);
    EXPECT_FALSE(fs::exists(SavesFolder() + "/CREA1234.QVW"));
    EXPECT_FALSE(fs::exists(SavesFolder() + "/CREA1234.LOG"));
}

TEST(PackedSave, ADamagedStoreIsReportedAndTheMissionGoesOn) {
    Mission m;
    ASSERT_TRUE(m.Start("Marlo"));
    const std::string mission = WriteStateText(m.g, 11);
    // The first store claims far more chunks than it has and a negative log count. The second
    // lacks QVW1, repeats its section and has a count that is no number. The third has an unclosed
    // section header and is built with an explicit length, because its first byte is zero and
    // would otherwise end the string at once.
    for (const std::string& damage :
         {std::string("[Marlo Save Game]\r\nQVWLines=99999999\r\nQVW1=\xA1\xA2\xA3\r\nLOGLines=-4\r\n"),
          std::string("[Marlo Save Game]\r\nQVWLines=2\r\nQVW2=zz\r\n[Marlo Save Game]\r\nLOGLines=x\r\n"),
          std::string("\x00\xFF[[]]==\r\n\r\n[Marlo Save Game\r\nQVWLines=1\r\n", 40)}) {
        WriteFile(PackedStoreFile(), damage);
        m.g.st.UnsavedChanges = kFalse;
        m.shell.answers = {kIgnore};  // past the loader's report of the damage
        EXPECT_FALSE(LoadTempPressed(m.g, m.g.views.screens));
        // Compared after every round, since a refused load must not leave the mission half
        // replaced for the next one.
        EXPECT_EQ(WriteStateText(m.g, 11), mission);
    }
}

// The timed save, tick by tick; a shell whose notice cannot show while a modal
// window is open.
struct ModalShell : ScriptedShell {
    bool modalOpen = false;
    // Anything but 0 stands for a notice that could not be shown. Hiding it gives 0 even under a
    // modal window.
    int ShowWaitMessage(bool show, const std::string&) override { return show && modalOpen ? 401 : 0; }
};

struct Timed : TestGameOn<ModalShell> {
    Timed() { InstallSavedGames(g); }
    // Refers into `g`, which the base class has built by the time this member is set.
    MenuState& menu = g.views.screens.Menu;
    bool Saved() const { return fs::exists(SavesFolder() + "/TIMESAVE.QVW"); }
};

// Each tick is one second, so 299 ticks stop one short of 5 * 60 = 300 and the next one saves. The
// bar stands at 0 just before the save and at 100 after it. The player's own save name and unsaved
// mark must survive, or quitting would no longer ask about saving.
TEST(TimedSave, FallsDueAfterFiveMinutesOfAMissionAndKeepsTheSaveState) {
    Timed t;
    t.g.st.GameInProgress = kTrue;
    t.g.st.UnsavedChanges = kTrue;
    t.g.st.SaveName = "MINE";
    for (int i = 0; i < 299; ++i) TimedSaveTick(t.g, t.menu);
    EXPECT_FALSE(t.Saved());
    EXPECT_EQ(t.menu.TimedSaveBarPercent, 0);
    TimedSaveTick(t.g, t.menu);
    EXPECT_TRUE(t.Saved());
    EXPECT_EQ(t.g.st.UnsavedChanges, kTrue);
    EXPECT_EQ(t.g.st.SaveName, "MINE");
    EXPECT_EQ(t.menu.TimedSaveBarPercent, 100);
}

TEST(TimedSave, KeepsThePreviousOneAsItsBackup) {
    Timed t;
    t.g.st.GameInProgress = kTrue;
    for (int i = 0; i < 300; ++i) TimedSaveTick(t.g, t.menu);
    const std::string first = ReadFile(SavesFolder() + "/TIMESAVE.QVW");
    // Makes the second save differ from the first; otherwise the check that TIMESAVE.QVW is new
    // could not tell them apart.
    t.g.st.Energy = 77;
    for (int i = 0; i < 300; ++i) TimedSaveTick(t.g, t.menu);
    EXPECT_EQ(ReadFile(SavesFolder() + "/TIMESAVE-1.QVW"), first);
    EXPECT_NE(ReadFile(SavesFolder() + "/TIMESAVE.QVW"), first);
    EXPECT_TRUE(fs::exists(SavesFolder() + "/TIMESAVE-1.LOG"));
}

TEST(TimedSave, DueUnderAModalWindowItHappensWithinFiveSecondsAfterItCloses) {
    Timed t;
    t.g.st.GameInProgress = kTrue;
    for (int i = 0; i < 299; ++i) TimedSaveTick(t.g, t.menu);
    t.shell.modalOpen = true;
    // The save falls due on the first of these ticks and stays pending through the other 22.
    for (int i = 0; i < 23; ++i) TimedSaveTick(t.g, t.menu);
    EXPECT_FALSE(t.Saved());
    t.shell.modalOpen = false;
    int seconds = 0;
    // The limit of 10 ends the loop if the save never comes, so the test fails instead of hanging.
    while (!t.Saved() && seconds < 10) {
        TimedSaveTick(t.g, t.menu);
        ++seconds;
    }
    EXPECT_TRUE(t.Saved());
    EXPECT_LE(seconds, 5);
}

TEST(TimedSave, WithoutAMissionTheBarHidesAndTheClockStands) {
    Timed t;
    // 400 ticks would be enough for a save in a mission. Here the countdown must still be full, so
    // that a mission begun later gets its whole five minutes.
    for (int i = 0; i < 400; ++i) TimedSaveTick(t.g, t.menu);
    EXPECT_FALSE(t.menu.TimedSaveBarShown);
    EXPECT_EQ(t.menu.TimedSaveSeconds, kTimedSaveSeconds);
    EXPECT_FALSE(t.Saved());
}

TEST(FileWindow, SavingOverAGameAsksByTheNameAsTypedOrPicked) {
    TestGame t;
    WriteFile(SavesFolder() + "/OLD.QVW", "x");
    // All three forms lead to OLD.QVW: a missing extension is added, another one is replaced, and
    // case does not matter. The question still quotes the name as typed.
    for (const char* typed : {"OLD", "OLD.QVW", "old.txt"}) {
        FileModel m;
        // Mode 1 opens the window for saving; the loading tests pass 0.
        FileWindowOpened(m, 1, SavesFolder());
        m.Name = typed;
        t.shell.answers.push_back(kNo);
        EXPECT_FALSE(FileWindowOK(t.g, m)) << typed;
        EXPECT_EQ(t.Messages().back(), std::string(typed) + " - File already exists.  Overwrite?");
        t.shell.answers.push_back(kYes);
        EXPECT_TRUE(FileWindowOK(t.g, m)) << typed;
    }
    FileModel m;
    FileWindowOpened(m, 1, SavesFolder());
    m.Name = "NEW";
    // The number of messages so far; it must not grow, because a name not yet in use is accepted
    // without a question.
    const size_t asked = t.shell.messages.size();
    EXPECT_TRUE(FileWindowOK(t.g, m));
    EXPECT_EQ(t.shell.messages.size(), asked);
}

// Unlike saving, loading adds no extension: "GAME" is refused though GAME.QVW exists. Picking the
// list entry fills in the full name, and then OK accepts it.
TEST(FileWindow, LoadingWantsTheExactNameWhichTheListSupplies) {
    TestGame t;
    WriteFile(SavesFolder() + "/GAME.QVW", "x");
    FileModel m;
    FileWindowOpened(m, 0, SavesFolder());
    m.Name = "GAME";
    EXPECT_FALSE(FileWindowOK(t.g, m));
    EXPECT_EQ(t.Messages().back(), "File Not Found");
    ASSERT_EQ(m.Files.size(), 1u);
    FileWindowPicked(m, 0);
    EXPECT_EQ(m.Name, "GAME.QVW");
    EXPECT_EQ(m.Date.size(), 10u);
    EXPECT_TRUE(FileWindowOK(t.g, m));
}

struct DeleteCase {
    const char* name;
    // Replies in the order of the questions: first for the game file, then for its log.
    std::vector<int> answers;
    bool gameLeft, logLeft;
};
void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << c.name;
}

class FileWindowDeletes : public testing::TestWithParam<DeleteCase> {};

TEST_P(FileWindowDeletes, AskTwice) {
    TestGame t;
    const DeleteCase& c = GetParam();
    WriteFile(SavesFolder() + "/GONE.QVW", "x");
    WriteFile(SavesFolder() + "/GONE.LOG", "y");
    FileModel m;
    FileWindowOpened(m, 0, SavesFolder());
    for (int a : c.answers) t.shell.answers.push_back(a);
    // Without answers nothing is picked, and the delete must then leave both files alone.
    if (!c.answers.empty()) FileWindowPicked(m, 0);
    FileWindowDelete(t.g, m);
    EXPECT_EQ(fs::exists(SavesFolder() + "/GONE.QVW"), c.gameLeft);
    EXPECT_EQ(fs::exists(SavesFolder() + "/GONE.LOG"), c.logLeft);
    // A reply left over would mean that a question was not asked. The name is cleared in every
    // case, even after a refusal.
    EXPECT_TRUE(t.shell.answers.empty());
    EXPECT_TRUE(m.Name.empty());
}

// Refusing the game ends the matter, so "no" needs a single reply and the log cannot be deleted on
// its own.
INSTANTIATE_TEST_SUITE_P(FileWindow, FileWindowDeletes,
                         testing::Values(DeleteCase{"nothing_picked", {}, true, true},
                                         DeleteCase{"no", {kNo}, true, true},
                                         DeleteCase{"game_only", {kYes, kNo}, false, true},
                                         DeleteCase{"game_and_log", {kYes, kYes}, false, false}),
                         [](const testing::TestParamInfo<DeleteCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qv::test
