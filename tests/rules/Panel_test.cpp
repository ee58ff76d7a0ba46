/*
 * Checks how the command panel answers keys, clicks and commands, and how windows are recorded,
 * hidden and brought back around the menu. Each test sets fields of the fixture's game, calls a
 * panel function and reads the outcome from the state, the log and the shell, which records
 * messages, sounds and windows. Replies to questions must be queued in the shell before the call
 * that asks. A quit that goes through arrives as a thrown ProgramEnded, while one that is called
 * off simply returns. Records build up within a test, so some tests clear them between steps.
 */
#include "core/Panel.h"

#include <algorithm>

#include "core/Messages.h"
#include "core/Windows.h"
#include "support/Fixture.h"
#include "tactical/LongRangeScan.h"
#include "turn/Commands.h"

namespace qv::test {
namespace {

// Puts the ship in the middle of an unexplored galaxy at quadrant (4,4) with a sensor range of 1,
// so a scan covers rows and columns 3 to 5, nine quadrants.
class PanelTest : public GameTest {
protected:
    PanelTest() {
        g.st.SoundOn = kTrue;
        g.st.SensorRange = 1;
        g.st.QuadRow = 4;
        g.st.QuadCol = 4;
        g.st.DaysLeft = 30;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) {
                // Every quadrant gets its own value, such as 503 for row 5, column 3, so a scan
                // that copies the wrong cell is noticed. The -1 marks a quadrant as not yet known.
                g.st.Galaxy[r][c] = static_cast<int16_t>(r * 100 + c);
                g.st.KnownGalaxy[r][c] = -1;
            }
    }
};

TEST_F(PanelTest, SecondScanInARowCostsNothingAndSaysSo) {
    PanelKeyPress(g, '3');
    EXPECT_EQ(g.log.Last(), "* Long Range Scan *");
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30 - 0.05f);
    EXPECT_TRUE(shell.messages.empty());
    // Nothing happened since the first scan, so this one is turned down with a message: no days
    // pass and no second log line appears.
    PanelKeyPress(g, '3');
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30 - 0.05f);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].number, kMsgAlreadyLRS);
    EXPECT_EQ(shell.messages[0].text, "You have just completed a Long Range Scan!");
    EXPECT_EQ(g.log.Size(), 1u);
}

// Range 2 around (1,8) would reach rows -1 to 3 and columns 6 to 10. Cut at the edges, rows 1 to 3
// and columns 6 to 8 remain: 9 quadrants instead of 25.
TEST_F(PanelTest, ScanBlockIsClippedToTheGalaxy) {
    g.st.SensorRange = 2;
    g.st.QuadRow = 1;
    g.st.QuadCol = 8;
    LongRangeScan(g);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            bool inside = r <= 3 && c >= 6;
            EXPECT_EQ(g.st.KnownGalaxy[r][c], inside ? g.st.Galaxy[r][c] : -1) << r << "," << c;
            EXPECT_EQ(g.views.record.GalaxyBack[r][c], inside ? CellBack::Highlight : CellBack::Normal);
        }
    EXPECT_EQ(g.st.FirstScanQuadrants, 9);
    EXPECT_EQ(shell.galaxyRedraws, 1);
}

TEST_F(PanelTest, OnlyTheFirstScanCountsItsQuadrants) {
    LongRangeScan(g);
    EXPECT_EQ(g.st.FirstScanQuadrants, 9);
    // From row 6 the scan takes in quadrants the first one did not reach, yet the count must stay
    // at 9.
    g.st.QuadRow = 6;
    LongRangeScan(g);
    EXPECT_EQ(g.st.FirstScanQuadrants, 9);
}

TEST_F(PanelTest, AssimilatorQuadrantShowsRed) {
    // Element 1 is the row and element 2 the column. (5,3) is a corner of the scanned block, where
    // red must win over the usual highlight.
    g.st.AssimilatorPos[1] = 5;
    g.st.AssimilatorPos[2] = 3;
    LongRangeScan(g);
    EXPECT_EQ(g.views.record.GalaxyBack[5][3], CellBack::Red);
    EXPECT_EQ(g.views.record.GalaxyBack[5][4], CellBack::Highlight);
}

TEST_F(PanelTest, DamagedScannersRefuseAndDestroyedKeySoundsAnError) {
    // Entry 3 belongs to the scanners. A damage of 2 gives the "not responding" sound and 7 counts
    // as destroyed, with a different sound; neither press may cost time or reveal a quadrant.
    g.st.SystemDamage[3] = 2;
    PanelKeyPress(g, '3');
    EXPECT_EQ(g.log.Size(), 0u);
    ASSERT_EQ(shell.sounds.size(), 1u);
    EXPECT_EQ(shell.sounds[0], g.st.SoundsFolder + "NOTRESP.WAV");
    g.st.SystemDamage[3] = 7;
    PanelKeyPress(g, '3');
    ASSERT_EQ(shell.sounds.size(), 2u);
    EXPECT_EQ(shell.sounds[1], g.st.SoundsFolder + "ERROR.WAV");
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30);
    EXPECT_EQ(g.st.KnownGalaxy[4][4], -1);
}

// Letters count in lower case only, so 'M' and 'O' map to no command; 27 is the Escape key.
TEST_F(PanelTest, KeysMapExactly) {
    struct Case {
        int key;
        Command c;
    } cases[] = {{27, Command::Quit},  {'1', Command::NAV},  {'2', Command::SRS},  {'3', Command::LRS},
                 {'4', Command::PHA},  {'5', Command::TOR},  {'6', Command::SHE},  {'7', Command::DAM},
                 {'8', Command::COM},  {'9', Command::PRO},  {'m', Command::Menu}, {'o', Command::Options},
                 {'M', Command::None}, {'O', Command::None}, {'0', Command::None}, {'h', Command::None}};
    for (const auto& c : cases) EXPECT_EQ(CommandForKey(c.key), c.c) << c.key;
}

TEST_F(PanelTest, LowerMOpensTheMenuUpperMDoesNothing) {
    PanelKeyPress(g, 'M');
    EXPECT_TRUE(shell.shownWindows.empty());
    PanelKeyPress(g, 'm');
    ASSERT_FALSE(shell.shownWindows.empty());
    EXPECT_EQ(shell.shownWindows[0], frmMenu);
}

TEST_F(PanelTest, NavScansFirstWhenTheComputerBoxAsks) {
    g.opt.ComputerLRS = true;
    // The option alone is not enough: the computer window must also be showing, as the next test
    // proves.
    shell.ShowWindow(frmCOM, false);
    RunCommand(g, Command::NAV);
    EXPECT_EQ(g.log.Last(), "* Long Range Scan *");
    // This automatic scan costs 0.1 day, twice the 0.05 of a scan asked for by key.
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30 - 0.1f);
    // Right after a scan, no second one.
    RunCommand(g, Command::NAV);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30 - 0.1f);
    EXPECT_EQ(g.log.Size(), 1u);
}

TEST_F(PanelTest, NavDoesNotScanWithDamagedScannersOrHiddenComputer) {
    g.opt.ComputerLRS = true;
    RunCommand(g, Command::NAV);  // computer window hidden
    EXPECT_EQ(g.log.Size(), 0u);
    shell.ShowWindow(frmCOM, false);
    // Even half a day of damage stops the automatic scan, though the computer window is now open.
    g.st.SystemDamage[3] = 0.5f;
    RunCommand(g, Command::NAV);
    EXPECT_EQ(g.log.Size(), 0u);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30);
}

TEST_F(PanelTest, DamagedEnginesWarnOfTheWarpLimit) {
    g.st.SystemDamage[1] = 1;
    RunCommand(g, Command::NAV);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].number, kMsgWarpDamage);
    EXPECT_EQ(shell.messages[0].text, "Warp engines are damaged!  Max Warp=.5");
}

TEST_F(PanelTest, NoPhotonsMessage) {
    // Both torpedo counts are set to zero before the command is tried.
    g.st.Torpedoes = 0;
    g.st.Torpedoes2 = 0;
    RunCommand(g, Command::TOR);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].number, kMsgOutOfTorpedoes);
    EXPECT_EQ(shell.messages[0].text, "No Photons!");
}

TEST_F(PanelTest, ClickOutsideTheButtonsExplainsDestroyedSystems) {
    PanelClick(g);
    ASSERT_EQ(shell.messages.size(), 1u);
    // This message carries -1 in place of a message number.
    EXPECT_EQ(shell.messages[0].number, -1);
    EXPECT_EQ(shell.messages[0].text, "That system was destroyed.\n\rTo get it back, you need to dock at a starbase.");
}

TEST_F(PanelTest, QuitAsksOnlyWithUnsavedChangesInAMission) {
    // No mission is running in the fixture's game, so quitting ends the program without a
    // question.
    EXPECT_THROW(RunCommand(g, Command::Quit), ProgramEnded);
    EXPECT_TRUE(shell.messages.empty());

    ScriptedShell s2;
    Game g2(s2);
    g2.st.GameInProgress = kTrue;
    g2.st.UnsavedChanges = kTrue;
    s2.answers = {kCancel};
    RunCommand(g2, Command::Quit);
    EXPECT_FALSE(s2.ended);
    ASSERT_EQ(s2.messages.size(), 1u);
    EXPECT_EQ(s2.messages[0].text, "Do you want to save before quitting?");
    // The button set sits in the low four bits and icon flags start at 16, so the remainder leaves
    // the buttons whatever icon is added.
    EXPECT_EQ(s2.messages[0].buttons % 16, kButtonsYesNoCancel);
    // Cancel kept the program running; No ends it without saving.
    s2.answers = {kNo};
    EXPECT_THROW(RunCommand(g2, Command::Quit), ProgramEnded);
}

TEST_F(PanelTest, QuitWithSaveStaysWhenTheMissionCannotBeSaved) {
    g.st.GameInProgress = kTrue;
    g.st.UnsavedChanges = kTrue;
    g.st.PlayerName = "Vance";
    // Yes answers the question about saving. With no save hook set the save fails, and the program
    // must stay open so that the mission is not lost.
    shell.answers = {kYes};
    RunCommand(g, Command::Quit);  // no way to save: the program stays
    EXPECT_FALSE(shell.ended);
    ASSERT_EQ(shell.messages.size(), 2u);
    EXPECT_EQ(shell.messages[1].text, "The mission could not be saved.");

    std::string savedAs;
    // Stands in for the real save: it notes the name it is given, which must be the captain's,
    // fills in the file name and reports success, after which quitting goes through.
    g.SaveGameHook = [&savedAs](Game&, const std::string& name, std::string& file) {
        savedAs = name;
        file = name + ".QVW";
        return true;
    };
    shell.answers = {kYes};
    EXPECT_THROW(RunCommand(g, Command::Quit), ProgramEnded);
    EXPECT_EQ(savedAs, "Vance");
}

TEST_F(PanelTest, ActivationDisablesEnemiesWithCaptureAllAndPicksRepair) {
    g.st.CaptureAllFlag = kTrue;
    g.st.QuadEnemies[2][1] = 3;
    g.st.QuadEnemies[2][2] = 4;
    g.st.QuadEnemyStrength[2] = 100;
    // A strength of -1 must stay as it is; setting it to 0 along with the others would lose the
    // mark.
    g.st.QuadEnemyStrength[3] = -1;
    PanelActivateRules(g);
    EXPECT_EQ(g.st.QuadEnemyStrength[2], 0);
    EXPECT_EQ(g.st.QuadEnemyStrength[3], -1);
    // -1 means that no system is chosen for repair. Once system 7 is damaged the value becomes 0,
    // so 0 must not be read as "none".
    EXPECT_EQ(g.st.RepairSystem, -1);
    g.st.SystemDamage[7] = 0.3f;
    PanelActivateRules(g);
    EXPECT_EQ(g.st.RepairSystem, 0);
}

TEST_F(PanelTest, RestoreWindowsShowsWhatWasShowingAndTheChosenReports) {
    shell.ShowWindow(frmSRS, false);
    shell.ShowWindow(frmOutput, false);
    // The record has to be taken before the windows change. Status opens after it and is therefore
    // hidden again by the restore, while the reports follow the options and not the record.
    RecordWindowVisibility(g);
    shell.HideWindow(frmSRS);
    shell.ShowWindow(frmStatus, false);
    g.opt.ReportGeneral = g.opt.ReportZoraki = g.opt.ReportStarbase = false;
    g.opt.ReportDamage = true;
    RestoreWindows(g);
    EXPECT_TRUE(shell.IsVisible(frmSRS));
    EXPECT_TRUE(shell.IsVisible(frmOutput));
    EXPECT_FALSE(shell.IsVisible(frmStatus));
    EXPECT_TRUE(shell.IsVisible(frmDamageReport));
    EXPECT_FALSE(shell.IsVisible(frmGeneralReport));
}

TEST_F(PanelTest, AfterTheMenuTheWindowsComeBackUnlessTheFinalReportStands) {
    shell.ShowWindow(frmSRS, false);
    RecordWindowVisibility(g);
    shell.HideWindow(frmSRS);
    shell.ShowWindow(frmFinalReport, false);
    AfterMenuClosed(g);
    // The standing final report holds the restore back. The record is kept, so the same call
    // brings the window back once the report is closed.
    EXPECT_FALSE(shell.IsVisible(frmSRS));
    shell.HideWindow(frmFinalReport);
    AfterMenuClosed(g);
    EXPECT_TRUE(shell.IsVisible(frmSRS));
}

TEST_F(PanelTest, FirstActivationOpensTheMenuUnlessASavedGameWasNamed) {
    struct Case {
        const char* saveName;
        bool menu;
    } cases[] = {{"", true}, {"MISSION.QVW", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saveName);
        // Both cases share one shell, so windows opened by the first must not count for the
        // second.
        shell.shownWindows.clear();
        g.st.SaveName = c.saveName;
        g.st.GameInProgress = kFalse;
        g.st.UpgradesAllowed = kFalse;
        FirstPanelActivation(g);
        EXPECT_EQ(g.st.UpgradesAllowed, kTrue);
        // Searches the whole list, since the menu need not be the first window shown.
        const bool menuShown =
            std::find(shell.shownWindows.begin(), shell.shownWindows.end(), frmMenu) != shell.shownWindows.end();
        EXPECT_EQ(menuShown, c.menu);
    }
}

TEST_F(PanelTest, DamOpensTheDamageReportAndSheIsRefusedWhenDamaged) {
    RunCommand(g, Command::DAM);
    EXPECT_TRUE(shell.IsVisible(frmDamageReport));
    g.st.SystemDamage[6] = 1;
    // Drops the damage report opened above, so an empty list proves that the refused command
    // opened nothing.
    shell.shownWindows.clear();
    RunCommand(g, Command::SHE);
    EXPECT_TRUE(shell.shownWindows.empty());
    ASSERT_FALSE(shell.sounds.empty());
    EXPECT_EQ(shell.sounds.back(), g.st.SoundsFolder + "NOTRESP.WAV");
}

TEST_F(PanelTest, SrsTogglesItsWindow) {
    RunCommand(g, Command::SRS);
    EXPECT_TRUE(shell.IsVisible(frmSRS));
    // The same command closes the window when it is already showing.
    RunCommand(g, Command::SRS);
    EXPECT_FALSE(shell.IsVisible(frmSRS));
}

}  // namespace
}  // namespace qv::test
