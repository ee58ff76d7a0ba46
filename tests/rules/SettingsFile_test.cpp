// The settings file: a first run writes "General" with its keys, each configuration
// is read back into the options and put into effect, window places are kept on the
// screen, a captain's odd name is stored safely, and the options window's Ok,
// Apply and Cancel keep, show and undo the choices.
#include "persist/SettingsFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/Windows.h"
#include "persist/Names.h"
#include "persist/OptionsEffect.h"
#include "persist/OptionsWindow.h"
#include "persist/Profile.h"
#include "persist/UserFolders.h"
#include "support/TestGame.h"

namespace qv::test {
namespace {

// The sections of the file in order with their lines.
std::string Ini() {
    return ReadFile(SettingsFile());
}

// A configuration in the file that holds "Sound" (so it is read, not written) and
// the lines given.
void StoreConfig(const std::string& section, const std::string& lines) {
    // WriteFile replaces the whole file, so this drops any sections stored before. A test that
    // needs a second section writes Ini() plus the new text.
    WriteFile(SettingsFile(), "[" + section + "]\r\nSound=True\r\n" + lines);
}

TEST(SettingsFile, AFirstRunWritesGeneralWithItsKeysAndFirstValues) {
    TestGame t;
    ReadSettings(t.g, "General");
    std::string want = "[General]\r\n";
    // The expected text is built from the key table itself, so the comparison also fixes the order
    // of the keys: they must appear in the file as they stand in the table.
    for (const SettingKey& k : SettingKeys())
        if (k.scope == KeyScope::Common || k.scope == KeyScope::GeneralOnly)
            want += std::string(k.key) + "=" + k.first + "\r\n";
    EXPECT_EQ(Ini(), want);
    // The wanted text comes from the same table the program uses, so this literal piece pins three
    // first values independently of it.
    EXPECT_NE(want.find("Messages=11111111111111111\r\nKeepTech=True\r\nConfigByName=False\r\n"), std::string::npos);
    // "General" keeps no window keys, no report letters and no library section.
    EXPECT_EQ(want.find("Window"), std::string::npos);
    EXPECT_EQ(want.find("Reports"), std::string::npos);
    EXPECT_EQ(Ini().find(" Lib]"), std::string::npos);
    // The program starts with those settings in effect.
    EXPECT_EQ(t.g.st.SoundOn, kTrue);
    EXPECT_EQ(t.g.st.QuietDialogs, kFalse);
    EXPECT_EQ(t.g.st.KeepTech, kTrue);
}

TEST(SettingsFile, TheFirstValuesAreTheOptionsABareGameStartsWith) {
    const Settings fresh;
    // First values exist twice, in the key table and in the defaults of Settings. Whoever changes
    // one must change the other, or a first run would store something else than the game is using.
    for (const SettingKey& k : SettingKeys()) EXPECT_EQ(k.get(fresh), k.first) << k.key;
}

struct MessagesCase {
    const char* stored;  // nullptr: the key is missing
    // Indexes from 0 of the messages expected to be off; the rest must be on.
    std::vector<int> off;
};
// GoogleTest finds this overload through the parameter's namespace and prints the stored text in
// place of raw bytes. The null pointer needs its own word, since streaming a null char pointer is
// undefined.
void PrintTo(const MessagesCase& c, std::ostream* os) {
    *os << (c.stored ? c.stored : "missing");
}

class MessagesDigits : public testing::TestWithParam<MessagesCase> {};

TEST_P(MessagesDigits, SwitchOffExactlyTheMessagesOfTheirZeros) {
    TestGame t;
    const MessagesCase& c = GetParam();
    StoreConfig("Marlo", c.stored ? std::string("Messages=") + c.stored + "\r\n" : "");
    ReadSettings(t.g, "Marlo");
    for (int i = 0; i < kSwitchableMessages; ++i) {
        const bool off = std::find(c.off.begin(), c.off.end(), i) != c.off.end();
        // The state and the options hold opposite senses: a flag of -1 means the message is
        // switched off, while a box that is true means it is shown.
        EXPECT_EQ(t.g.st.MessageFlags[i], off ? -1 : 0) << "message " << i;
        EXPECT_EQ(t.g.opt.Messages[i], !off) << "box " << i;
    }
}

// Digit i belongs to message i, and whatever is not a 1 switches its message off, as the x at
// index 1 does. A text of 14 digits leaves 14, 15 and 16 without a digit, and those count as off
// too. A missing key is different: all messages stay on.
INSTANTIATE_TEST_SUITE_P(SettingsFile, MessagesDigits,
                         testing::Values(MessagesCase{"11011111111111111", {2}},
                                         MessagesCase{"01111111111111110", {0, 16}},
                                         MessagesCase{"11111111111111", {14, 15, 16}}, MessagesCase{nullptr, {}},
                                         MessagesCase{"1x111111111111111", {1}}),
                         [](const testing::TestParamInfo<MessagesCase>& i) {
                             // The index serves as the name because the stored text may be null
                             // and test names may not repeat.
                             return "case" + std::to_string(i.index);
                         });

// The letters G, Z, D and S stand for the general, Zoraki, damage and starbase reports, each with
// the visibility expected of its window.
struct ReportsCase {
    const char* stored;
    bool general, zoraki, damage, starbase;
};
void PrintTo(const ReportsCase& c, std::ostream* os) {
    *os << "\"" << c.stored << "\"";
}

class ReportsLetters : public testing::TestWithParam<ReportsCase> {};

TEST_P(ReportsLetters, ShowTheReportsOfTheirLetters) {
    TestGame t;
    const ReportsCase& c = GetParam();
    StoreConfig("Marlo", std::string("Reports=") + c.stored + "\r\n");
    ReadSettings(t.g, "Marlo");
    // Reading fills the options; this call then turns them into shown and hidden windows.
    ShowReportsByOptions(t.g);
    EXPECT_EQ(t.shell.IsVisible(frmGeneralReport), c.general);
    EXPECT_EQ(t.shell.IsVisible(frmZorakiReport), c.zoraki);
    EXPECT_EQ(t.shell.IsVisible(frmDamageReport), c.damage);
    EXPECT_EQ(t.shell.IsVisible(frmBaseReport), c.starbase);
}

// "DZ" names its letters in another order than "GZDS", so the letters count by presence and not by
// position. A report without its letter stays hidden.
INSTANTIATE_TEST_SUITE_P(SettingsFile, ReportsLetters,
                         testing::Values(ReportsCase{"GS", true, false, false, true},
                                         ReportsCase{"GZDS", true, true, true, true},
                                         ReportsCase{"", false, false, false, false},
                                         ReportsCase{"DZ", false, true, true, false}),
                         [](const testing::TestParamInfo<ReportsCase>& i) {
                             return std::string("letters_") + (*i.param.stored ? i.param.stored : "none");
                         });

struct PlaceCase {
    int storedX, storedY, wantX, wantY;
};
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.storedX << "," << c.storedY;
}

class WindowPlaces : public testing::TestWithParam<PlaceCase> {};

// Window 3 is 200 by 100 pixels on a screen of 640 by 480.
TEST_P(WindowPlaces, AreKeptOnTheScreen) {
    TestGame t;
    const PlaceCase& c = GetParam();
    t.shell.SetScreenArea({0, 0, 640, 480});
    t.shell.PlaceWindow(frmDamageReport, {0, 0, 200, 100});
    // Just the position is stored. Width and height must come from the window as it was placed
    // above, which the check of 200 at the end confirms.
    StoreConfig("Marlo", "Window3X=" + std::to_string(c.storedX) + "\r\nWindow3Y=" + std::to_string(c.storedY) + "\r\n");
    ReadSettings(t.g, "Marlo");
    const WindowRect r = t.shell.WindowPlace(frmDamageReport);
    EXPECT_EQ(r.X, c.wantX);
    EXPECT_EQ(r.Y, c.wantY);
    EXPECT_EQ(r.W, 200);
}

// The far limits are screen size less window size: 640 - 200 = 440 across and 480 - 100 = 380
// down. A stored 700 therefore becomes 440 and 450 becomes 380, while the last case sits exactly
// on both limits and must not move.
INSTANTIATE_TEST_SUITE_P(SettingsFile, WindowPlaces,
                         testing::Values(PlaceCase{700, 10, 440, 10},    // meets the right edge
                                         PlaceCase{-30, -5, 0, 0},       // the left and top edges
                                         PlaceCase{100, 450, 100, 380},  // meets the bottom edge
                                         PlaceCase{440, 380, 440, 380}),
                         [](const testing::TestParamInfo<PlaceCase>& i) { return "case" + std::to_string(i.index); });

TEST(SettingsFile, ACaptainsConfigurationStartsAsACopyOfTheSettingsInUse) {
    TestGame t;
    t.g.opt.CommandBar = "Tall";
    t.g.opt.SheLevel = ShieldLevelOption::EnergySaver;
    t.shell.PlaceWindow(frmOutput, {12, 34, 300, 200});
    // The file has no "Marlo" section yet, so reading it writes one from the options and window
    // places now in use.
    ReadSettings(t.g, "Marlo");
    // kNotUsed is the answer for a missing key, so a key that was not written fails the
    // comparison.
    EXPECT_EQ(GetPrivateProfileString("Marlo", "CommandBar", kNotUsed, SettingsFile()), "Tall");
    EXPECT_EQ(GetPrivateProfileString("Marlo", "Window1W", kNotUsed, SettingsFile()), "300");
    EXPECT_EQ(GetPrivateProfileString("Marlo", "Reports", kNotUsed, SettingsFile()), "GZDS");
    // The library options go to a section of their own, the name followed by " Lib", and the level
    // is stored as a number: EnergySaver is 3.
    EXPECT_EQ(GetPrivateProfileString("Marlo Lib", "SheLevel", kNotUsed, SettingsFile()), "3");
    EXPECT_EQ(t.shell.WindowPlace(frmOutput).X, 12);
}

TEST(SettingsFile, ValuesAControlCannotTakeLeaveItAsItWas) {
    TestGame t;
    WriteFile(SettingsFile(),
              "[Marlo]\r\nSound=Maybe\r\nColor=blue\r\nOutputFontSize=-3\r\nCommandBar=Sideways\r\nBackGround=Stars\r\n"
              "Window1X=\x01\x02\r\n");
    // The first write is kept by putting Ini() in front. Both sections must be there before
    // ReadSettings, or a missing one would not be tested with bad values.
    WriteFile(SettingsFile(), Ini() + "[Marlo Lib]\r\nTorZorakis=7\r\nSheEnergyReserve=lots\r\nPhaKillOrDisable=2\r\n");
    // Sound is set against its first value, True, so the check can tell "left as it was" from
    // "reset to the first value".
    t.g.opt.Sound = false;
    ReadSettings(t.g, "Marlo");
    EXPECT_FALSE(t.g.opt.Sound);
    EXPECT_EQ(t.g.opt.Color, 8421376);
    EXPECT_EQ(t.g.opt.OutputFontSize, 8.25);
    EXPECT_EQ(t.g.opt.CommandBar, "Tall");  // any text but "Long"
    EXPECT_EQ(t.g.opt.BackGround, "Color");
    EXPECT_EQ(t.g.opt.TorZorakis, TorpedoesPerEnemy::One);
    EXPECT_EQ(t.g.opt.SheEnergyReserve, 100);
    EXPECT_EQ(t.g.opt.PhaKillOrDisable, PhaserRule::Disable);
}

TEST(SettingsFile, ADamagedFileNeverCostsAnotherCaptainsSettings) {
    // Ardan's sections stand before the damage, so the start of the file can be compared byte for
    // byte afterwards.
    const std::string ardan = "[Ardan]\r\nSound=False\r\nCommandBar=Tall\r\n[Ardan Lib]\r\nSheLevel=3\r\n";
    // Three kinds of damage: broken brackets and lines without a key, a repeated section with a
    // key that has no value and a width far beyond any integer, and 5000 opening brackets that
    // never close. The first text needs its length given because it begins with a zero byte, which
    // would otherwise end it at once.
    for (const std::string& damage :
         {std::string("\x00\xFF[[Marlo\r\n=\r\n[]\r\n==x\r\n", 20),
          std::string("[Marlo]\r\nSound\r\n[Marlo]\r\nSound=True\r\nWindow1W=9e99\r\n"), std::string(5000, '[')}) {
        TestGame t;
        WriteFile(SettingsFile(), ardan + damage);
        t.g.st.PlayerName = "Marlo";
        ReadSettings(t.g, "Marlo");
        // Reading alone would change little; the two writers have to find Marlo's place in the
        // damaged text, and that is where a neighbour's lines could be lost.
        WriteSettings(t.g, "Marlo");
        WriteLibraryOptions(t.g, "Marlo");
        EXPECT_EQ(Ini().substr(0, ardan.size()), ardan);
        EXPECT_EQ(GetPrivateProfileString("Ardan", "CommandBar", kNotUsed, SettingsFile()), "Tall");
        EXPECT_EQ(GetPrivateProfileString("Ardan Lib", "SheLevel", kNotUsed, SettingsFile()), "3");
    }
}

TEST(SettingsFile, AFileThatCannotBeWrittenLeavesTheSettingsInUseInEffect) {
    TestGame t;
    std::filesystem::create_directories(SettingsFile());  // a folder where the file should be
    t.g.opt.ThemeSounds = false;
    t.g.st.QuietDialogs = kFalse;
    ReadSettings(t.g, "General");
    // QuietDialogs started as kFalse and turns to kTrue because ThemeSounds is off. The options in
    // memory were thus put into effect although nothing could be stored, and the player was told
    // so.
    EXPECT_EQ(t.g.st.QuietDialogs, kTrue);
    EXPECT_NE(t.Messages().back().find("was not changed"), std::string::npos);
}

TEST(SettingsFile, NoAutomaticRaisingLeavesTheSheBoxDisabledAndClear) {
    for (const char* remembered : {"True", "False"}) {
        TestGame t;
        StoreConfig("Marlo", "");
        // Frequency 3 is the choice of no automatic raising. It clears and disables the box
        // whatever ComAutoSHE says; the stored value goes to ComputerSHERemembered, from where it
        // can return when another frequency is chosen.
        WriteFile(SettingsFile(),
                  Ini() + "[Marlo Lib]\r\nTorZorakis=1\r\nSheFrequency=3\r\nComAutoSHE=" + remembered + "\r\n");
        ReadSettings(t.g, "Marlo");
        EXPECT_FALSE(t.g.opt.ComputerSHEEnabled);
        EXPECT_FALSE(t.g.opt.ComputerSHE);
        EXPECT_EQ(t.g.opt.ComputerSHERemembered, std::string(remembered) == "True");
    }
}

TEST(SettingsFile, OptionsKeptByOkSurviveARestartPerConfiguration) {
    {
        TestGame t;
        ReadSettings(t.g, "General");
        ASSERT_EQ(SetOption(t.g, "CommandBar", "Tall"), "");
        // SetOption stores under the configuration named here, so the font size goes to "Marlo"
        // while the command bar chosen before went to "General".
        t.g.opt.ConfigName = "Marlo";
        ASSERT_EQ(SetOption(t.g, "OutputFontSize", "12"), "");
        // A refused value or an unknown key comes back as a reason, not as an empty string.
        EXPECT_NE(SetOption(t.g, "OutputFontSize", "big"), "");
        EXPECT_NE(SetOption(t.g, "NoSuchKey", "1"), "");
        // A restart in the same folder for the player's files.
        ScriptedShell shell;
        // The second game has its own shell and options, so what it knows can come from the file
        // alone. "General" still has 8.25 because 12 was stored under "Marlo".
        Game again(shell);
        ReadSettings(again, "General");
        EXPECT_EQ(again.opt.CommandBar, "Tall");
        EXPECT_EQ(again.opt.OutputFontSize, 8.25);
        ReadSettings(again, "Marlo");
        EXPECT_EQ(again.opt.OutputFontSize, 12);
    }
}

TEST(SettingsFile, CancelReturnsToTheLastShowingEvenAfterApply) {
    TestGame t;
    ReadSettings(t.g, "General");
    t.shell.ShowWindow(frmOptions, false);
    // Activating the window takes the copy that Cancel returns to. It must run before the changes
    // below, and ApplyOptions must not renew it.
    OptionsActivated(t.g);
    t.g.opt.Messages[3] = false;
    t.g.opt.KeepTech = false;
    ApplyOptions(t.g);
    EXPECT_EQ(t.g.st.MessageFlags[3], -1);
    EXPECT_EQ(t.g.st.KeepTech, kFalse);
    OptionsCancel(t.g);
    EXPECT_TRUE(t.g.opt.Messages[3]);
    // Cancel has to undo the effect as well as the boxes, since Apply had already switched the
    // message off in the running game.
    EXPECT_EQ(t.g.st.MessageFlags[3], 0);
    EXPECT_EQ(t.g.st.KeepTech, kTrue);
    EXPECT_FALSE(t.shell.IsVisible(frmOptions));
    // "General" itself never saw the change.
    EXPECT_EQ(GetPrivateProfileString("General", "KeepTech", kNotUsed, SettingsFile()), "True");
}

TEST(SettingsFile, ApplyLeavesTheReportsAloneWhileTheMenuShows) {
    TestGame t;
    t.g.opt.ReportGeneral = false;
    // The report is visible although its option is off, so an Apply that acts on reports would
    // hide it. With the menu up it stays; once the menu is hidden, the same call takes it away.
    t.shell.ShowWindow(frmGeneralReport, false);
    t.shell.ShowWindow(frmMenu, false);  // the menu on the screen
    ApplyOptions(t.g);
    EXPECT_TRUE(t.shell.IsVisible(frmGeneralReport));
    t.shell.HideWindow(frmMenu);
    ApplyOptions(t.g);
    EXPECT_FALSE(t.shell.IsVisible(frmGeneralReport));
}

TEST(SettingsFile, ACaptainsNameThatWouldBreakTheFileIsStoredSafelyAndComesBack) {
    TestGame t;
    // Brackets, equals sign and line break each have a meaning in the file. The %41 at the end
    // would come back as "A" if the percent sign itself were not escaped.
    const std::string odd = "Jean [the] =Bold=\r\n%41";
    t.g.st.PlayerName = odd;
    AddCaptainName(t.g, t.g.views.screens.Names, odd);
    WriteGoodPlayer(t.g, 4);
    WriteSettings(t.g, odd);
    const std::string ini = Ini();
    // Each special character becomes a percent sign and its two hex digits, the percent sign
    // included: "%41" is written "%2541" and decodes to "%41" again. Spaces stay as they are.
    EXPECT_NE(ini.find("[Jean %5Bthe%5D %3DBold%3D%0D%0A%2541]\r\n"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("\r\n%41"), std::string::npos);
    CaptainNames names;
    LoadCaptainNames(t.g, names);
    ASSERT_EQ(names.Menu.size(), 1u);
    EXPECT_EQ(names.Menu[0], odd);
    // The value was stored for the player with the odd name, so finding it again shows that reader
    // and writer form the same section name.
    EXPECT_EQ(ReadGoodPlayer(t.g), 4);
    // A plain name is kept exactly as typed.
    EXPECT_EQ(ConfigSection("Tavish"), "Tavish");
}

TEST(OptionsWindow, TheMessagesButtonFollowsTheBoxes) {
    Settings s;
    // The caption names what the next press will do: "Clear All" while every box is set, "Check
    // All" as soon as one is not.
    EXPECT_EQ(AllButtonCaption(s), "Clear All");
    s.Messages[5] = false;
    EXPECT_EQ(AllButtonCaption(s), "Check All");
    s.Messages[5] = true;
    EXPECT_EQ(AllButtonCaption(s), "Clear All");
    AllButtonPressed(s);
    for (bool b : s.Messages) EXPECT_FALSE(b);
    EXPECT_EQ(AllButtonCaption(s), "Check All");
    AllButtonPressed(s);
    for (bool b : s.Messages) EXPECT_TRUE(b);
}

TEST(OptionsWindow, TheFontGrowsWithoutBoundAndShrinksOnlyAboveEightPoints) {
    Settings s;
    s.OutputFontSize = 9;
    FontSizeDown(s);
    EXPECT_EQ(s.OutputFontSize, 8);
    FontSizeDown(s);
    EXPECT_EQ(s.OutputFontSize, 8);
    // Each press is one point: 100 presses take 8 to 108. Going down from 9 gave 8, and the next
    // press was refused.
    for (int i = 0; i < 100; ++i) FontSizeUp(s);
    EXPECT_EQ(s.OutputFontSize, 108);
}

TEST(OptionsWindow, ThePictureLabelIsTheNameAfterItsFolder) {
    Settings s;
    PicturePicked(s, "/home/me/stars.bmp");
    EXPECT_EQ(PictureLabel(s), "stars.bmp");
    // An empty path leaves the picture chosen before. A path without a folder is its own label.
    PicturePicked(s, "");  // cancelled
    EXPECT_EQ(s.Picture, "/home/me/stars.bmp");
    PicturePicked(s, "plain.bmp");
    EXPECT_EQ(PictureLabel(s), "plain.bmp");
}

TEST(OptionsWindow, ANoToTheConfigurationQuestionKeepsTheBoxAndNameAndWritesNothing) {
    TestGame t;
    ReadSettings(t.g, "General");
    const std::string before = Ini();
    t.g.st.PlayerName = "Marlo";
    // The shell takes its answers from this list, so the reply must be queued before the click
    // that asks the question.
    t.shell.answers.push_back(kNo);
    ConfigByNameClicked(t.g, true);
    EXPECT_TRUE(t.g.opt.SaveConfigByName);
    EXPECT_EQ(t.g.opt.ConfigName, "Marlo");
    // The No concerns the file: box and name have changed in memory, but its text is the same as
    // before. The Yes below stores ConfigByName.
    EXPECT_EQ(Ini(), before);
    t.shell.answers.push_back(kYes);
    ConfigByNameClicked(t.g, true);
    EXPECT_EQ(GetPrivateProfileString("General", "ConfigByName", kNotUsed, SettingsFile()), "True");
}

}  // namespace
}  // namespace qv::test
