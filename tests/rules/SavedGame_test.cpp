// Saved games: a save and a load give back the mission, field for field, with its
// log; the older layouts load as they should; a damaged, truncated or foreign file
// is refused with the mission in progress untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <set>

#include "core/Errors.h"
#include "core/Fields.h"
#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Startup.h"
#include "mission/MenuRules.h"
#include "persist/Scramble.h"
#include "persist/UserFolders.h"
#include "savegame/LoadGame.h"
#include "savegame/SaveFormat.h"
#include "savegame/SaveGame.h"
#include "savegame/SaveMenu.h"
#include "savegame/SavedGames.h"
#include "savegame/StateText.h"
#include "support/ScriptedShell.h"
#include "support/TempHome.h"
#include "support/TestGame.h"
#include "systems/PassTime.h"
#include "systems/Shields.h"
#include "tactical/Movement.h"
#include "tactical/NavigationModel.h"
#include "turn/Commands.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// One run of the program: started as the program starts, with saved games wired in.
struct Program {
    // The order matters: the game is started first, and the saved-game hooks are installed on the
    // game that start has set up. The seed goes both to Game and to StartTestGame, so two Programs
    // given different seeds differ from the start.
    explicit Program(uint32_t seed = 1) : g(shell, seed) {
        StartTestGame(g, QV_DATA_DIR, seed);
        InstallSavedGames(g);
    }
    bool Start(const std::string& name, int type, int skill, int length = 1) {
        return StartTestMission(g, name, type, skill, length);
    }
    // Compares the whole text of a message. SaidSomethingWith below looks for a part instead, for
    // error reports whose full text a test doesn't want to spell out.
    bool Said(const std::string& text) const {
        for (const auto& m : shell.messages)
            if (m.text == text) return true;
        return false;
    }
    bool SaidSomethingWith(const std::string& part) const {
        for (const auto& m : shell.messages)
            if (m.text.find(part) != std::string::npos) return true;
        return false;
    }
    // Must stay declared ahead of g: members are built in the order of declaration, and g's
    // constructor is handed shell. They are destroyed in reverse, so g goes while shell still
    // exists.
    ScriptedShell shell;
    Game g;
};

// A few commands of play, drawn at random: moves, scans, shields, waiting.
void PlayAtRandom(Game& g, std::mt19937& rng, int commands) {
    // The upper bounds suit the cut to four characters below, which drops digits and doesn't
    // round: a warp of 2.4999 becomes "2.49", so the text can't climb above the limit it was drawn
    // under.
    std::uniform_real_distribution<float> course(1.0f, 8.99f), warp(0.1f, 2.5f), days(0.1f, 2.0f);
    // A command may end the mission, and the loop then stops, so fewer commands may run than were
    // asked for.
    for (int i = 0; i < commands && g.st.GameInProgress; ++i) {
        switch (rng() % 5) {
            // Two of the five draws lead here, so about two commands in five are moves, and a
            // scan, the shields and a wait get one in five each.
            case 0:
            case 1: {
                const std::string c = std::to_string(course(rng)).substr(0, 4);
                const std::string w = std::to_string(std::min(warp(rng), MaxWarp(g.st))).substr(0, 4);
                // The texts are checked before NAV is issued, so NavigateAccept isn't handed one
                // that is out of range. The break leaves the switch and not the loop: a rejected
                // draw uses up one of the commands without playing it.
                if (!CourseTextInRange(c) || !WarpTextInRange(w, MaxWarp(g.st))) break;
                RunCommand(g, Command::NAV);
                NavigateAccept(g, c, w, MaxWarp(g.st));
                break;
            }
            case 2: RunCommand(g, Command::LRS); break;
            case 3:
                // Accept and Close belong to a window that did open, so both are skipped when
                // opening is refused. The amount drawn runs from 0 to 1499.
                if (ShieldControlOpen(g, 0)) {
                    ShieldControlAccept(g, std::to_string(rng() % 1500));
                    ShieldControlClose(g);
                }
                break;
            default: PassTime(g, days(rng)); break;
        }
    }
}

// Copies into `dst` every field the saved game does not carry, so that two records
// compared whole differ only where a carried field differs.
void CopyUncarriedFields(GameState& dst, GameState& src) {
    const auto names = SavedFieldNames();
    const std::set<std::string> carried(names.begin(), names.end());
    for (const Field& f : StateFields()) {
        if (carried.count(f.name)) continue;
        // One subscript for each dimension, so a field may have four at most. A field with no
        // dimensions reaches the copy at once, with the subscripts left at 0.
        int index[4] = {};
        // Goes one dimension deeper with each call and copies one element at the bottom. A field
        // with bounds 1 to 8 in two dimensions is copied 64 times. It is a std::function and not a
        // plain auto lambda because it calls itself by name.
        std::function<void(int)> walk = [&](int d) {
            if (d == f.dims) {
                void* to = f.at(dst, index);
                void* from = f.at(src, index);
                // The addresses come untyped, so the kind must tell the true type of the element.
                // Text is assigned as a string and not copied as raw bytes, since each string owns
                // its own memory. A new FieldKind needs its case here, or its fields would stay
                // uncopied and show up as differences.
                switch (f.kind) {
                    case FieldKind::I16: *static_cast<int16_t*>(to) = *static_cast<int16_t*>(from); break;
                    case FieldKind::I32: *static_cast<int32_t*>(to) = *static_cast<int32_t*>(from); break;
                    case FieldKind::F32: *static_cast<float*>(to) = *static_cast<float*>(from); break;
                    case FieldKind::F64: *static_cast<double*>(to) = *static_cast<double*>(from); break;
                    case FieldKind::Text: *static_cast<std::string*>(to) = *static_cast<std::string*>(from); break;
                }
                return;
            }
            // Both bounds are included, and they come from the field itself, because arrays in the
            // record needn't start at 0.
            for (int i = f.lo[d]; i <= f.hi[d]; ++i) {
                index[d] = i;
                walk(d + 1);
            }
        };
        walk(0);
    }
}

// Where two long texts first differ, with a little of each around it; "" when equal.
std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // Guards the unsigned subtraction: a difference at 10 starts the excerpt at 0, one at 500
    // starts it at 440. The start is never past i, so substr stays in range even when one text is
    // just the beginning of the other.
    const size_t from = i > 60 ? i - 60 : 0;
    return "at " + std::to_string(i) + ":\n  " + a.substr(from, 100) + "\n  " + b.substr(from, 100);
}

// Adds no extension, so callers give the full file name, such as "ROUND.QVW", whereas SaveGame and
// LoadGame also accept a bare stem.
std::string SavesFile(const std::string& name) {
    return SavesFolder() + "/" + name;
}

class SavedGameTest : public ::testing::Test {
protected:
    // As a member of the base class it is built before the Program members of the derived fixtures
    // and destroyed after them, so those programs start and end with the temporary home in place.
    TempHome home;
};

// ---- the round trip ----

class RoundTrip : public SavedGameTest, public ::testing::WithParamInterface<uint32_t> {};

// Saves from one program and loads into a second one with another seed, then compares the two
// records as JSON text. Fields the save doesn't carry are levelled first, so a difference that
// remains is a carried field that was lost or altered on the way.
TEST_P(RoundTrip, SaveQuitStartAgainAndLoadGivesBackTheRecordAndTheLog) {
    const uint32_t seed = GetParam();
    std::mt19937 rng(seed);
    Program before(seed);
    ASSERT_TRUE(before.Start("Tavish", static_cast<int>(rng() % 4), static_cast<int>(rng() % 10 + 1)));
    PlayAtRandom(before.g, rng, static_cast<int>(rng() % 25));
    // Texts the line format cannot carry as they stand, kept in our own form.
    before.g.st.PlayerName = "Tavish \"the Bold\"";
    bool first = true;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            if (before.g.st.Galaxy[r][c] % 10 > 0) {
                // The last digit of a Galaxy cell counts the solar systems there, and slot 1 is in
                // use once it is above 0. A note in an unused slot wouldn't be written, and the
                // comparison would fail for no good reason. The number makes each note tell its
                // quadrant: row 3, column 5 gives 35.
                before.g.st.SolarSystems[1][r][c].Notes =
                    first ? "two\r\nlines, \"quoted\"" : "met, traded, left, " + std::to_string(r * 10 + c);
                first = false;
            }
    ASSERT_TRUE(SaveGame(before.g, "ROUND"));

    // A different seed, so that a value the load failed to set is unlikely to match by having been
    // drawn alike in both programs.
    Program after(seed + 1000);
    const LoadResult r = LoadGame(after.g, "ROUND");
    ASSERT_TRUE(r.loaded) << r.problem;
    // These three fields are not carried by the save, so the copying below would hide a wrong
    // value in them. They have to be checked here, on the loaded state itself.
    EXPECT_EQ(after.g.st.GameInProgress, kTrue);
    EXPECT_EQ(after.g.st.UnsavedChanges, kFalse);
    EXPECT_EQ(after.g.st.SaveName, "ROUND.QVW");
    EXPECT_EQ(after.g.log.Lines(), before.g.log.Lines());
    // Works on copies, because CopyUncarriedFields writes into its first argument. Values go from
    // the expected record into the actual one, and carried fields are left as the load made them.
    GameState expected = before.g.st;
    GameState actual = after.g.st;
    CopyUncarriedFields(actual, expected);
    EXPECT_EQ(FirstDifference(DumpJson(actual), DumpJson(expected)), "");
    EXPECT_TRUE(after.shell.messages.empty()) << after.shell.messages.front().text;
}

// The end of the range is excluded, so the seeds run from 1 to 40.
INSTANTIATE_TEST_SUITE_P(Seeds, RoundTrip, ::testing::Range(1u, 41u),
                         [](const ::testing::TestParamInfo<uint32_t>& i) { return "seed" + std::to_string(i.param); });

// ---- the table of the layout ----

// Part of the record is the program's working state and is never saved; everything
// else is, and a field added to the record must be added to the saved game too.
TEST(SaveLayout, CarriesEveryFieldOfTheRecordButTheWorkingOnes) {
    // A new field of the record fails this test until it is either written by the save or listed
    // here. Listing it means that its value doesn't survive a save and a load, and that RoundTrip
    // no longer notices a difference in it.
    const std::set<std::string> notCarried = {
        "LastEnemyTotal",  "UnsavedChanges",  "GameInProgress",     "GameTitle",       "EnemyName",
        "AssimilatorName", "MessageFlags",    "QuietDialogs",       "DebugMode",       "UpgradeAllFlag",
        "CaptureAllFlag",  "ShowCloakFlag",   "ShowStarsFlag",      "SaveName",        "NewLine",
        "SoundsFolder",    "PicturesFolder",  "FastMode",           "SlowMode",        "ErrorRaised",
        "WindowsVersion",  "WaveDevices",     "WindowWasVisible",   "TitleBarHeight",  "BackgroundPicture",
        "ScrollLineCount", "RedAlarmSounded", "YellowAlarmSounded", "ConditionColour", "TechTurns",
        "TechTurnsNeeded", "CalcDistance",    "CalcCourse",         "DockRequested",   "EnemyBaseAnnounced",
        "MessageIcon",     "ShieldSettings",  "AutoShieldsArmed"};
    std::vector<std::string> expected;
    // With a start position of 0, rfind can match just at the very beginning, which makes it a
    // test for the prefix. The parts of CurrentSystem are thus left out as a group, without naming
    // them one by one.
    for (const Field& f : StateFields())
        if (!notCarried.count(f.name) && f.name.rfind("CurrentSystem.", 0) != 0) expected.push_back(f.name);
    // SavedFieldNames is compared as it comes, so it must return its names sorted and without
    // repeats.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SavedFieldNames(), expected);
}

TEST(Scramble, UndoesItselfMovesEveryByteAndKeepsTextOnOneLine) {
    // Collects the results to show that no two bytes share one: 256 inputs must give 256 different
    // images, or a scrambled file couldn't be read back.
    std::set<int> images;
    for (int c = 0; c < 256; ++c) {
        const unsigned char s = ScrambleByte(static_cast<unsigned char>(c));
        EXPECT_NE(s, c);
        EXPECT_EQ(ScrambleByte(s), c);
        images.insert(s);
        // Text here means line feed, carriage return and printable ASCII. Their images lie above
        // 127, so a scrambled text holds no raw line break, and code that looks for line ends in
        // such a file must search for the scrambled byte, as the truncation test does.
        const bool text = c == 10 || c == 13 || (c >= 32 && c <= 126);
        if (text) {
            EXPECT_TRUE(s > 127 && s != 0xA0) << "byte " << c << " becomes " << int(s);
        }
    }
    EXPECT_EQ(images.size(), 256u);
}

TEST(TextForm, IsReversibleAndLeavesOrdinaryTextAlone) {
    // Byte 0x1A is tried alone, before other characters and at the end, because a text that
    // already holds it must come back unchanged too. In the source, the hex escape stops at q,
    // which is no hex digit; a letter from a to f there would become part of the number.
    for (const std::string t :
         {"", "plain, with commas", "a \"quote\"", "two\r\nlines", "\n\r", "\x1A", "\x1Aq\"", "end\x1A"}) {
        const std::string stored = EncodeText(t);
        EXPECT_EQ(stored.find_first_of("\"\r\n"), std::string::npos) << t;
        EXPECT_EQ(DecodeText(stored), t);
    }
    EXPECT_EQ(EncodeText("plain, with commas"), "plain, with commas");
}

// ---- the file and its name ----

TEST_F(SavedGameTest, ANameWithAnExtensionGivesTheGameFileAndTheLogOfItsStem) {
    Program p;
    ASSERT_TRUE(p.Start("Tavish", 0, 3));
    ASSERT_TRUE(SaveGame(p.g, "MYGAME.TXT"));
    EXPECT_TRUE(fs::exists(SavesFile("MYGAME.QVW")));
    EXPECT_TRUE(fs::exists(SavesFile("MYGAME.LOG")));
    // After a save the name is kept without its extension, while a load keeps it with one, as
    // RoundTrip expects with "ROUND.QVW".
    EXPECT_EQ(p.g.st.SaveName, "MYGAME");
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(SavesFolder())) files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"MYGAME.LOG", "MYGAME.QVW"}));
    // The game file is the disguised state text; the log is the output log's lines.
    const std::string text = Scramble(ReadFile(SavesFile("MYGAME.QVW")));
    // The tag takes 8 characters, the blank 1 and "Tavish" 6, which makes 15, so the line break
    // must follow at position 15. Scrambling a second time gives the plain text, since the
    // scramble undoes itself.
    EXPECT_EQ(text.substr(0, 15), "*WINV11* Tavish");
    EXPECT_EQ(text.substr(15, 2), "\r\n");
    EXPECT_EQ(ReadFile(SavesFile("MYGAME.LOG")), LogFileText(p.g));
}

TEST_F(SavedGameTest, AFolderInTheNameIsKeptAndItsDotsToo) {
    Program p;
    ASSERT_TRUE(p.Start("Tavish", 0, 3));
    // The dot in the folder's name is the point: just the extension of the last part may be
    // replaced, so TRIP.V2 becomes TRIP while my.games stays whole.
    const std::string folder = home.Path("my.games");
    fs::create_directories(folder);
    ASSERT_TRUE(SaveGame(p.g, folder + "/TRIP.V2"));
    EXPECT_TRUE(fs::exists(folder + "/TRIP.QVW"));
    EXPECT_TRUE(fs::exists(folder + "/TRIP.LOG"));
    EXPECT_TRUE(LoadGame(p.g, folder + "/TRIP").loaded);
}

// The menu shown after a load reads the loaded mission's skill in its label and
// its bar alike, so the next new game is the one the label promises.
TEST_F(SavedGameTest, TheMenuShowsTheLoadedMissionsSkill) {
    {
        Program before;
        ASSERT_TRUE(before.Start("Tavish", 0, 8));
        ASSERT_TRUE(SaveGame(before.g, "EIGHT"));
    }
    Program p;
    MissionScreens& s = p.g.views.screens;
    MenuLoaded(p.g, s);
    MenuActivated(p.g, s);
    ASSERT_EQ(s.Menu.SkillLabel, "1");
    ASSERT_TRUE(LoadGame(p.g, "EIGHT").loaded);
    const MenuLook look = MenuActivated(p.g, s);
    // The bar's position is not the skill itself: skill 8 sits at position 3, and SkillForBar
    // leads back from 3 to 8. The label read "1" before the load, so both values must come from
    // the loaded mission.
    EXPECT_EQ(look.SkillBar, 3);
    EXPECT_EQ(s.Menu.SkillLabel, "8");
    EXPECT_EQ(SkillForBar(s.Menu.SkillBar), 8);
}

TEST_F(SavedGameTest, OnlyTheTimedSaveLeavesUnsavedChangesSet) {
    Program p;
    ASSERT_TRUE(p.Start("Tavish", 0, 3));
    // Set by hand so that the outcome rests on the saves alone. The flag is still up after
    // "timesave" and down after "OTHER", in the same program and with nothing played in between.
    p.g.st.UnsavedChanges = kTrue;
    ASSERT_TRUE(SaveGame(p.g, "timesave"));
    EXPECT_EQ(p.g.st.UnsavedChanges, kTrue);
    ASSERT_TRUE(SaveGame(p.g, "OTHER"));
    EXPECT_EQ(p.g.st.UnsavedChanges, kFalse);
    EXPECT_FALSE(SaveGame(p.g, ""));  // an empty name saves nothing
}

TEST_F(SavedGameTest, TheStarbaseLabelSaysWhatIsGoingOnAndGetsItsTextBack) {
    Program p;
    ASSERT_TRUE(p.Start("Tavish", 0, 3));
    p.g.views.info.StarbaseLine = "Starbase 2: 4,5";
    ASSERT_TRUE(SaveGame(p.g, "LABEL"));
    EXPECT_EQ(p.g.views.info.StarbaseLine, "Starbase 2: 4,5");
    // Also after a load that fails.
    p.shell.answers = {kIgnore};
    fs::create_directories(SavesFile("DIR.QVW"));  // a folder where the file should be
    EXPECT_FALSE(LoadGame(p.g, "DIR").loaded);
    EXPECT_EQ(p.g.views.info.StarbaseLine, "Starbase 2: 4,5");
}

TEST_F(SavedGameTest, AQuadrantWithThreeSystemsGivesThreeRecordsInSlotOrder) {
    Program p;
    ASSERT_TRUE(p.Start("Tavish", 0, 3));
    GameState& st = p.g.st;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) st.Galaxy[r][c] = st.Galaxy[r][c] / 10 * 10;
    // Measured after the loop has cleared the last digit of each cell (347 becomes 340), so this
    // text holds no solar system records and serves as the baseline.
    const size_t without = WriteStateText(p.g, 11).size();
    auto lines = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
    const auto base = lines(WriteStateText(p.g, 11));
    st.Galaxy[4][6] += 3;
    st.SolarSystems[1][4][6].Name = "Alpha";
    st.SolarSystems[2][4][6].Name = "Beta";
    st.SolarSystems[3][4][6].Name = "Gamma";
    // The count in Galaxy decides what is written, not whether a slot is filled: the last digit is
    // 3, so this fourth slot must stay out of the text.
    st.SolarSystems[4][4][6].Name = "Never written";
    const std::string text = WriteStateText(p.g, 11);
    EXPECT_GT(text.size(), without);
    // Each solar system takes 77 lines, so three add 231. A field added to or taken from the
    // system record changes this number.
    EXPECT_EQ(lines(text) - base, 3 * 77);
    // Names are stored in quotes and padded with blanks to a fixed width. Searching with the
    // closing quote checks the padding as well as the name.
    const size_t a = text.find("\"Alpha               \""), b = text.find("\"Beta                \""),
                 c = text.find("\"Gamma               \"");
    ASSERT_NE(a, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_EQ(text.find("Never written"), std::string::npos);
}

// ---- the older layouts ----

TEST_F(SavedGameTest, AVersion10FileKeepsTheFitOutsValuesOfTheGroupsItLacks) {
    Program writer;
    ASSERT_TRUE(writer.Start("Odile", 2, 4));
    // Nonzero values, so that the zeros expected in the reader show these groups were absent from
    // the file. TimesDocked is the counter-check: it is in both layouts and must arrive as 3.
    writer.g.st.SkipActivate = 7;     // group 8
    writer.g.st.InhabitedFound = 5;   // group 9
    writer.g.st.AssimilatorWait = 4;  // group 15
    writer.g.st.TimesDocked = 3;      // group 12, carried by both
    WriteFile(SavesFile("OLD10.QVW"), Scramble(WriteStateText(writer.g, 10)));
    WriteFile(SavesFile("OLD10.LOG"), "one line\r\n");
    EXPECT_EQ(LayoutOf(ReadFile(SavesFile("OLD10.QVW"))), SaveLayout::Version10);

    Program reader;
    const LoadResult r = LoadGame(reader.g, "OLD10.QVW");
    ASSERT_TRUE(r.loaded) << r.problem;
    EXPECT_EQ(reader.g.st.PlayerName, "Odile");
    EXPECT_EQ(reader.g.st.TimesDocked, 3);
    EXPECT_EQ(reader.g.st.SkipActivate, 0);
    EXPECT_EQ(reader.g.st.InhabitedFound, 0);
    EXPECT_EQ(reader.g.st.AssimilatorWait, 0);
    EXPECT_EQ(reader.g.st.SkillLevel, 4);
    EXPECT_EQ(reader.g.log.Lines(), std::vector<std::string>{"one line"});
}

class PlainLayoutTest : public SavedGameTest {
protected:
    // An old plain file of a ship with bigger capacities than the standard fit.
    void WriteOldFile() {
        ASSERT_TRUE(writer.Start("Odile", 0, 4));
        writer.g.st.PlayerName = "Old Captain";
        writer.g.st.MaxEnergy = 15000;
        writer.g.st.MaxShields = 3000;
        writer.g.st.MaxTorpedoes = 40;
        // This name lives in the tables and not in the state record, so the old layout has to
        // carry it separately. The test reads it back from the reader's tables.
        writer.g.tables.SystemNames[1] = "Impulse drive";
        // The old layout is written plain, without Scramble, unlike versions 10 and 11.
        WriteFile(SavesFile("OLD0.QVW"), WriteStateText(writer.g, 0));
        WriteFile(SavesFile("OLD0.LOG"), "");
    }
    Program writer;
};

TEST_F(PlainLayoutTest, LoadsWithTheNameQuestionNewSystemsAndItsCapacitiesAsUpgrades) {
    WriteOldFile();
    Program reader(5);
    reader.g.st.PlayerName = "Vance";
    reader.g.st.TechLevel = 3;
    reader.shell.answers = {kYes};
    const LoadResult r = LoadGame(reader.g, "OLD0");
    ASSERT_TRUE(r.loaded) << r.problem;
    const GameState& st = reader.g.st;
    ASSERT_FALSE(reader.shell.messages.empty());
    EXPECT_EQ(reader.shell.messages[0].text, "Do you want to use the name 'Old Captain'?");
    EXPECT_EQ(reader.shell.messages[0].buttons, kButtonsYesNo + kIconQuestion);
    EXPECT_EQ(st.PlayerName, "Old Captain");
    EXPECT_EQ(st.TorpedoClass, 1);
    EXPECT_EQ(st.SensorRange, 1);
    EXPECT_EQ(st.UpgradesAllowed, kTrue);
    // The old capacities are converted, not copied: 15000 energy, 3000 shields and 40 torpedoes
    // come back as 10000, 4000 and 60, with upgrade counts of 2, 3 and 2. Counts 3 and 4 stand at
    // 1.
    EXPECT_EQ(st.MaxEnergy, 10000);
    EXPECT_EQ(st.UpgradeCounts[1], 2);
    EXPECT_EQ(st.MaxShields, 4000);
    EXPECT_EQ(st.UpgradeCounts[2], 3);
    EXPECT_EQ(st.MaxTorpedoes, 60);
    EXPECT_EQ(st.UpgradeCounts[5], 2);
    EXPECT_EQ(st.UpgradeCounts[3], 1);
    EXPECT_EQ(st.UpgradeCounts[4], 1);
    EXPECT_EQ(reader.g.tables.SystemNames[1], "Impulse drive");
    EXPECT_EQ(st.QuadRow, writer.g.st.QuadRow);
    EXPECT_EQ(st.DaysLeft, writer.g.st.DaysLeft);
    int systems = 0;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) systems += st.Galaxy[row][col] % 10;
    EXPECT_GT(systems, 0);  // new solar systems were placed
}

TEST_F(PlainLayoutTest, ANoKeepsTheCaptainAtTheKeyboard) {
    WriteOldFile();
    Program reader;
    reader.g.st.PlayerName = "Vance";
    reader.shell.answers = {kNo};
    ASSERT_TRUE(LoadGame(reader.g, "OLD0").loaded);
    EXPECT_EQ(reader.g.st.PlayerName, "Vance");
}

// ---- damaged files ----

class DamagedFiles : public SavedGameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(p.Start("Tavish", 1, 6));
        std::mt19937 rng(3);
        PlayAtRandom(p.g, rng, 6);
        p.g.st.SolarSystems[1][p.g.st.QuadRow][p.g.st.QuadCol].Notes = "a note, with commas";
        // The snapshot comes last, after the play and the note, because ExpectUntouched compares
        // against it; a change to the mission made after this line would look like the work of a
        // load. The messages are cleared so that tests can count from none.
        before = DumpJson(p.g.st);
        log = p.g.log.Lines();
        p.shell.messages.clear();
    }
    // The mission in progress, exactly as it was.
    void ExpectUntouched(const std::string& what) {
        // A fatal failure leaves just this helper and not the test that called it, so `what` has
        // to say which case it was.
        ASSERT_EQ(FirstDifference(DumpJson(p.g.st), before), "") << what;
        ASSERT_EQ(p.g.log.Lines(), log) << what;
    }
    Program p;
    std::string before;
    std::vector<std::string> log;
};

// A file cut short anywhere is refused. A cut is likeliest to leave something that
// parses at a line end: the old plain layout is cut at every one of its line ends;
// the two scrambled layouts (one value a line, over four thousand lines) at their
// first and last 50 line ends and 200 others chosen at random, and at 200 chosen
// points in between.
TEST_F(DamagedFiles, EveryTruncationIsRefusedWithAMessage) {
    std::mt19937 rng(5);
    for (int version : {11, 10, 0}) {
        const std::string text = WriteStateText(p.g, version);
        const std::string file = version == 0 ? text : Scramble(text);
        const int16_t quadRow = p.g.st.QuadRow;
        const char lf = version == 0 ? '\n' : static_cast<char>(ScrambleByte('\n'));
        std::vector<size_t> lineEnds;
        // Stops three bytes before the end, so that each cut loses more than a closing two-byte
        // line break. For a file of 100 bytes the cuts run from 0 to 97, and the random draw below
        // keeps to the same limit.
        for (size_t n = 0; n + 2 < file.size(); ++n)
            if (file[n] == lf) lineEnds.push_back(n);
        std::set<size_t> cuts = {0, file.size() - 3};
        if (version == 0) {
            cuts.insert(lineEnds.begin(), lineEnds.end());
        } else {
            for (size_t i = 0; i < lineEnds.size(); ++i)
                if (i < 50 || i + 50 >= lineEnds.size()) cuts.insert(lineEnds[i]);
            // A set drops repeats, so these draws add up to 200 cuts, fewer when one falls on a
            // line end already chosen.
            for (int k = 0; k < 200; ++k) cuts.insert(lineEnds[rng() % lineEnds.size()]);
            for (int k = 0; k < 200; ++k) cuts.insert(rng() % (file.size() - 2));
        }
        for (const size_t n : cuts) {
            // Hands over the bytes directly, with no file and no error window: the problem comes
            // back as text, empty on success, and the shell must have shown nothing by the end.
            // The view avoids copying the file for each cut.
            const std::string problem = LoadGameBytes(p.g, std::string_view(file).substr(0, n));
            ASSERT_FALSE(problem.empty()) << "version " << version << " cut at " << n;
            // The whole record is compared now and then (it is large); a refused
            // load never gets as far as changing anything.
            if (n % 397 == 0 || n + 3 == file.size())
                ExpectUntouched("cut at " + std::to_string(n));
            else
                ASSERT_EQ(p.g.st.QuadRow, quadRow);
        }
    }
    EXPECT_TRUE(p.shell.messages.empty());
}

TEST_F(DamagedFiles, RandomDamageNeverCrashesAndAFailureChangesNothing) {
    const std::string file = Scramble(WriteStateText(p.g, 11));
    std::mt19937 rng(11);
    const GameState kept = p.g.st;
    int refused = 0;
    for (int trial = 0; trial < 400; ++trial) {
        std::string damaged = file;
        const int hits = 1 + static_cast<int>(rng() % 4);
        // Two hits may fall on one place, or write the byte that was already there, so a trial can
        // leave the file as it was. That is why a successful load isn't counted as a failure here.
        for (int h = 0; h < hits; ++h) damaged[rng() % damaged.size()] = static_cast<char>(rng() % 256);
        const std::string problem = LoadGameBytes(p.g, damaged);
        if (problem.empty()) {
            p.g.st = kept;  // damage the checks let through: start the next trial afresh
            continue;
        }
        ++refused;
        if (refused % 8 == 0) ExpectUntouched(problem);
    }
    // Keeps the test from passing idly: if the checks let nearly all of the 400 damaged files
    // through, there would be few refusals to compare.
    EXPECT_GT(refused, 100);
}

TEST_F(DamagedFiles, ABadFileIsReportedAtTheLoadersLocationAndTheMissionGoesOn) {
    const struct {
        const char* name;
        std::string contents;
        // A part looked for anywhere in the reported problem. 40000 is a whole number but lies
        // above 32767, the top of a 16-bit integer, so it must be told apart from "seven", which
        // is no number at all.
        const char* problem;
    } cases[] = {
        {"EMPTY", "", "line 1"},
        {"FOREIGN", "hello, world\r\n", "old plain layout"},
        {"VERSION12", Scramble("*WINV12* Tavish\r\n"), "version 12"},
        {"NOTNUMBER", Scramble("*WINV11* Tavish\r\nseven\r\n"), "line 2: SectorMap is not a whole number"},
        {"TOOBIG", Scramble("*WINV11* Tavish\r\n40000\r\n"), "line 2: SectorMap is out of range"},
        {"BADCODE",
         [&] {
             std::string t = WriteStateText(p.g, 11);
             const size_t second = t.find("\r\n") + 2;
             return Scramble(t.substr(0, second) + "9" + t.substr(t.find("\r\n", second)));
         }(),
         "SectorMap[1][1] is no map code"},
    };
    for (const auto& c : cases) {
        WriteFile(SavesFile(std::string(c.name) + ".QVW"), c.contents);
        p.shell.messages.clear();
        p.shell.answers = {kIgnore};
        const LoadResult r = LoadGame(p.g, c.name);
        EXPECT_FALSE(r.loaded) << c.name;
        EXPECT_NE(r.problem.find(c.problem), std::string::npos) << c.name << ": " << r.problem;
        ASSERT_EQ(p.shell.messages.size(), 1u) << c.name;
        EXPECT_NE(p.shell.messages[0].text.find("Procedure: QVMAIN : LoadGame"), std::string::npos);
        // The player's report names the procedure and gives no additional information; the precise
        // reason reaches the caller through r.problem.
        EXPECT_NE(p.shell.messages[0].text.find("Additional Information: <none>"), std::string::npos);
        ExpectUntouched(c.name);
        EXPECT_EQ(p.g.st.ErrorRaised, kFalse);
    }
    p.shell.answers = {kIgnore};
    EXPECT_FALSE(LoadGame(p.g, "MISSING").loaded);
    EXPECT_TRUE(p.SaidSomethingWith("Error: File not found"));
    ExpectUntouched("a missing file");
}

TEST_F(DamagedFiles, AMissingLogIsReportedAndTheGameStaysLoadedWithAnEmptyLog) {
    ASSERT_TRUE(SaveGame(p.g, "NOLOG"));
    fs::remove(SavesFile("NOLOG.LOG"));
    Program other;
    other.shell.answers = {kIgnore};
    const LoadResult r = LoadGame(other.g, "NOLOG");
    // loaded speaks for the game file alone: a log that can't be read is reported, but doesn't
    // undo the load.
    EXPECT_TRUE(r.loaded);
    EXPECT_TRUE(other.g.log.Lines().empty());
    EXPECT_EQ(other.g.st.GameInProgress, kTrue);
    EXPECT_TRUE(other.SaidSomethingWith("Procedure: QVMAIN : LoadGame"));
}

// ---- the callers ----

TEST_F(SavedGameTest, QuitsYesAsksForAFileNameProposingTheCaptainsAndCancelStays) {
    Program p;
    ASSERT_TRUE(p.Start("Tavish", 0, 3));
    p.g.st.UnsavedChanges = kTrue;
    p.shell.answers = {kYes};
    p.shell.fileNames = {""};  // Cancel in the file window
    RunCommand(p.g, Command::Quit);
    EXPECT_FALSE(p.shell.ended);
    ASSERT_EQ(p.shell.fileRequests.size(), 1u);
    // The first number tells a request to save, 1, from a request to load, 0. No save has been
    // made yet, so the captain's name is proposed.
    EXPECT_EQ(p.shell.fileRequests[0], (std::pair<int, std::string>{1, "Tavish"}));
    EXPECT_FALSE(fs::exists(SavesFile("Tavish.QVW")));

    p.shell.answers = {kYes};
    p.shell.fileNames = {"KEEPER"};
    // With a name given, the save goes through and Quit ends the program, which shows up in the
    // test as an exception. UnsavedChanges needn't be set again, since the cancelled attempt saved
    // nothing.
    EXPECT_THROW(RunCommand(p.g, Command::Quit), ProgramEnded);
    EXPECT_TRUE(fs::exists(SavesFile("KEEPER.QVW")));
    Program again;
    EXPECT_TRUE(LoadGame(again.g, "KEEPER").loaded);
    // The next time the last save's name is proposed.
    again.g.st.UnsavedChanges = kTrue;
    again.shell.answers = {kYes};
    again.shell.fileNames = {""};
    RunCommand(again.g, Command::Quit);
    EXPECT_EQ(again.shell.fileRequests.back().second, "KEEPER.QVW");
}

TEST_F(SavedGameTest, TheEmergencySaveSaysSoOnlyWhenItWasWritten) {
    Program p;
    ASSERT_TRUE(p.Start("Tavish", 0, 3));
    // One answer for each window in turn: Retry to the error report, OK to the notice that the
    // file was created, Yes to going on. In the second half the save's own error report takes the
    // place of the notice and is answered with Ignore.
    p.shell.answers = {kRetry, kOK, kYes};
    ReportError(p.g, kErrDivisionByZero, "ZORARIV : SRS", "Move1");
    EXPECT_TRUE(p.Said("EMERGNCY.QVW has been created successfully"));
    EXPECT_TRUE(fs::exists(SavesFile("EMERGNCY.QVW")));
    EXPECT_TRUE(fs::exists(SavesFile("EMERGNCY.LOG")));

    // A saves folder that cannot hold files: the save's own report, and no claim.
    const std::string saves = SavesFolder();
    fs::remove_all(saves);
    // A plain file at the folder's path makes it impossible to create anything beneath it, so the
    // emergency save has to fail.
    WriteFile(saves, "not a folder");
    Program q;
    ASSERT_TRUE(q.Start("Tavish", 0, 3));
    q.shell.messages.clear();
    q.shell.answers = {kRetry, kIgnore, kYes};
    ReportError(q.g, kErrDivisionByZero, "ZORARIV : SRS", "Move1");
    EXPECT_FALSE(q.SaidSomethingWith("created successfully"));
    EXPECT_TRUE(q.SaidSomethingWith("Procedure: QVMAIN : SaveGame"));
    EXPECT_EQ(q.shell.messages.back().text, "Do you wish to continue?");
}

TEST_F(SavedGameTest, TheCommandLinesGameLoadsAtStartUp) {
    Program p;
    ASSERT_TRUE(p.Start("Tavish", 3, 2));
    const std::string folder = home.Path("with blanks");
    fs::create_directories(folder);
    ASSERT_TRUE(SaveGame(p.g, folder + "/CMDLINE"));
    Program started;
    // The quotes keep a path with blanks together as one argument, and they must be gone from
    // SavedGame.
    const StartOptions o = ParseCommandLine("/FAST \"" + folder + "/CMDLINE.QVW\"");
    ASSERT_EQ(o.SavedGame, folder + "/CMDLINE.QVW");
    EXPECT_TRUE(LoadCommandLineGame(started.g, o));
    EXPECT_EQ(started.g.st.GameInProgress, kTrue);
    EXPECT_EQ(started.g.st.MissionType, 3);
    EXPECT_FALSE(LoadCommandLineGame(started.g, ParseCommandLine("/FAST")));
}

TEST_F(SavedGameTest, TheMenusLoadAsksWhetherTheLoadedCaptainIsAtTheKeyboard) {
    Program p;
    ASSERT_TRUE(p.Start("Tavish", 0, 3));
    ASSERT_TRUE(SaveGame(p.g, "TAVISH"));
    Program q;
    q.g.st.PlayerName = "Odile";
    q.shell.fileNames = {"TAVISH.QVW"};
    q.shell.answers = {kNo};
    ASSERT_TRUE(LoadFilePressed(q.g, q.g.views.screens));
    EXPECT_EQ(q.shell.messages.back().text, "This file was originally created by Tavish.  Are you Tavish?");
    EXPECT_EQ(q.g.st.PlayerName, "Odile");
    EXPECT_EQ(q.shell.fileRequests.back().first, 0);

    Program r;
    // A name made of blanks counts as none, and it is refused before the file window opens, hence
    // the empty list of requests.
    r.g.st.PlayerName = "  ";
    EXPECT_FALSE(LoadFilePressed(r.g, r.g.views.screens));
    EXPECT_TRUE(r.Said("Enter a Name."));
    EXPECT_TRUE(r.shell.fileRequests.empty());
}

TEST_F(SavedGameTest, TheMenusLoadDuringAMissionAsksToSaveFirstAndCancelStays) {
    Program p;
    ASSERT_TRUE(p.Start("Tavish", 0, 3));
    p.g.st.UnsavedChanges = kTrue;
    // Taken after UnsavedChanges is set, since the dump covers the whole record; taken earlier, it
    // would differ by that flag even though Cancel changed nothing.
    const std::string before = DumpJson(p.g.st);
    p.shell.answers = {kCancel};
    EXPECT_FALSE(LoadFilePressed(p.g, p.g.views.screens));
    EXPECT_EQ(p.shell.messages.back().text, "Do you want to save before loading?");
    EXPECT_EQ(FirstDifference(DumpJson(p.g.st), before), "");
    EXPECT_TRUE(p.shell.fileRequests.empty());
}

}  // namespace
}  // namespace qv::test
