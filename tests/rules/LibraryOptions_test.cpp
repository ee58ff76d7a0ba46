/*
 * Tests the library computer's options: setting them by key and text, the effects of choosing
 * them, and keeping them in the settings file. SetLibraryOption is tried on a bare Settings
 * object, while ChooseLibraryOption works on the running game and also brings side effects such as
 * a warning or a disabled box. The Apply, Ok and Cancel tests follow a value from memory to the
 * file and back. The last tests press the computer panel's buttons, with the computer whole and
 * damaged.
 */
#include "core/LibraryOptions.h"

#include "computer/ComputerPanel.h"
#include "core/Windows.h"
#include "persist/Profile.h"
#include "persist/UserFolders.h"
#include "support/ShipFixture.h"

namespace qv::test {
namespace {

class LibraryOptionsTest : public ShipTest {};

TEST_F(LibraryOptionsTest, EveryKeyReadsBackWhatItWasSetTo) {
    struct Case {
        const char* key;
        const char* value;
    };
    // The rows stand in the order of LibraryOptionKeys, and each value differs from the default,
    // so a setter that did nothing would be noticed.
    const Case cases[] = {
        {"TorZorakis", "3"},
        {"TorSpread", "False"},
        {"TorSpreadType", "1"},
        {"TorSpreadZorakis", "9"},
        {"TorZorakiStarbase", "False"},
        {"TorZSBAmount", "2"},
        {"TorZSBFireDisabled", "False"},
        {"SheLevel", "1"},
        {"SheFrequency", "2"},
        {"SheEnergyReserve", "1000"},
        {"PhaKillOrDisable", "2"},
        {"PhaZorakiStarbase", "True"},
        {"PhaZSBEnergyFire", "0"},
        {"ComAutoSHE", "False"},
        {"ComAutoLRS", "True"},
    };
    // Stops the test on a different count, which keeps the index below within both lists.
    ASSERT_EQ(LibraryOptionKeys().size(), std::size(cases));
    Settings s;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].key);
        EXPECT_EQ(LibraryOptionKeys()[i], cases[i].key);
        EXPECT_NE(LibraryOptionValue(s, cases[i].key), cases[i].value);
        EXPECT_TRUE(SetLibraryOption(s, cases[i].key, cases[i].value));
        EXPECT_EQ(LibraryOptionValue(s, cases[i].key), cases[i].value);
    }
}

TEST_F(LibraryOptionsTest, AValueOutOfRangeOrAnUnknownKeyChangesNothing) {
    Settings s;
    // SheLevel is tried on both sides of its range, and 1001 is just above the 1000 accepted in
    // the table test. "5x" shows that a number with trailing text is refused whole, and "Sound" is
    // no library option.
    for (auto [key, value] : {std::pair{"SheLevel", "4"},
                              {"SheLevel", "0"},
                              {"SheEnergyReserve", "1001"},
                              {"TorSpread", "yes"},
                              {"TorSpreadZorakis", "5x"},
                              {"Sound", "1"}}) {
        SCOPED_TRACE(std::string(key) + " " + value);
        EXPECT_FALSE(SetLibraryOption(s, key, value));
    }
    EXPECT_EQ(LibraryOptionValue(s, "SheLevel"), "2");
    EXPECT_EQ(LibraryOptionValue(s, "shelevel"), "2");  // keys match without regard to case
}

TEST_F(LibraryOptionsTest, NoAutomaticRaisingDisablesSheAndTheOtherChoicesBringItBack) {
    ASSERT_TRUE(ChooseLibraryOption(g, "SheFrequency", "3"));
    EXPECT_FALSE(g.opt.ComputerSHEEnabled);
    EXPECT_FALSE(g.opt.ComputerSHE);
    ComClickLRS(g, true);  // a click on LRS does not make the hidden box forget SHE
    EXPECT_TRUE(g.opt.ComputerSHERemembered);
    // The tick comes back from the remembered value, which the LRS click left alone.
    ASSERT_TRUE(ChooseLibraryOption(g, "SheFrequency", "1"));
    EXPECT_TRUE(g.opt.ComputerSHE);
    // The same detour with the box unticked: leaving choice 3 must restore what was remembered,
    // not simply tick the box.
    ComClickSHE(g, false);
    ChooseLibraryOption(g, "SheFrequency", "3");
    ChooseLibraryOption(g, "SheFrequency", "2");
    EXPECT_FALSE(g.opt.ComputerSHE);
}

TEST_F(LibraryOptionsTest, EnergySaverWarnsWhenChosen) {
    ASSERT_TRUE(ChooseLibraryOption(g, "SheLevel", "3"));
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(shell.messages.back().text.substr(0, 40), "Warning: This option will DROP shields w");
    EXPECT_EQ(g.opt.SheLevel, ShieldLevelOption::EnergySaver);
}

// Apply and Ok keep the options in the settings file under the configuration's
// own name, never under "General"; Cancel reads them back from there.
TEST_F(LibraryOptionsTest, OptionsAreKeptPerConfigurationNeverUnderGeneral) {
    auto stored = [](const std::string& config) {
        // Reads the file itself, not the options in memory; "none" comes back when nothing was
        // stored.
        return GetPrivateProfileString(config + " Lib", "SheLevel", "none", SettingsFile());
    };
    g.opt.ConfigName = "General";
    g.opt.SheLevel = ShieldLevelOption::EnergySaver;
    LibOptionsApply(g);
    EXPECT_EQ(shell.messages.back().text, "Library Options cannot be saved under the name \"General.\"");
    LibOptionsOk(g);
    EXPECT_EQ(stored("General"), "none");
    g.opt.ConfigName = "Tester";
    LibOptionsApply(g);
    const std::string kept = stored("Tester");
    EXPECT_NE(kept, "none");
    g.opt.SheLevel = ShieldLevelOption::Maximum;  // changed in the window, then Cancel
    LibOptionsCancel(g);
    EXPECT_EQ(g.opt.SheLevel, ShieldLevelOption::EnergySaver);
    EXPECT_FALSE(shell.IsVisible(frmLibOptions));
}

TEST_F(LibraryOptionsTest, ThePanelSwitchesThePhaserRule) {
    EXPECT_STREQ(PhaserRuleLetter(g.opt), "K");
    ComSwitchPhaserRule(g);
    EXPECT_EQ(g.opt.PhaKillOrDisable, PhaserRule::Disable);
    EXPECT_STREQ(PhaserRuleLetter(g.opt), "D");
    ComSwitchPhaserRule(g);
    EXPECT_STREQ(PhaserRuleLetter(g.opt), "K");
}

TEST_F(LibraryOptionsTest, TheGalacticRecordButtonShowsOrHidesTheRecord) {
    // Hidden first, so that the first press is known to be the one that shows it.
    shell.HideWindow(frmGalaxy);
    ComGalacticRecord(g);
    EXPECT_TRUE(shell.IsVisible(frmGalaxy));
    ComGalacticRecord(g);
    EXPECT_FALSE(shell.IsVisible(frmGalaxy));
}

TEST_F(LibraryOptionsTest, ADamagedComputerRefusesItsButtons) {
    // With a starbase in place, the damage is the sole reason for the first refusal: the same
    // ComDock succeeds once the damage is 0. A damage of 1 is already enough to refuse.
    AddStarbase(1, 7, 7);
    g.st.SystemDamage[kLibraryComputer] = 1;
    ComDock(g);
    ComTargetCalculator(g);
    ComLibraryOptions(g);
    EXPECT_TRUE(SoundPlayed("NOTRESP.WAV"));
    EXPECT_FALSE(g.st.Docked);
    EXPECT_FALSE(shell.IsVisible(frmTargetCalculator));
    EXPECT_FALSE(shell.IsVisible(frmLibOptions));
    g.st.SystemDamage[kLibraryComputer] = 0;
    ComDock(g);
    EXPECT_TRUE(g.st.Docked);
}

}  // namespace
}  // namespace qv::test
