// The end of a mission: the judgement of the end of turn, the five endings, the
// final report's lines and rating, the high-score posting and what follows the report.
#include <algorithm>
#include <filesystem>

#include "MissionFixture.h"
#include "core/Messages.h"
#include "core/Mission.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/StatusPanel.h"
#include "mission/AfterReport.h"
#include "mission/Evaluation.h"
#include "mission/FinalReport.h"
#include "mission/HighScore.h"
#include "mission/Rating.h"
#include "savegame/LoadGame.h"
#include "savegame/SaveGame.h"
#include "support/CaseName.h"
#include "turn/EndOfTurn.h"
#include "turn/ReportTimer.h"

namespace qv::test {
namespace {

// A mission under way whose record the test then writes: no quadrant surveyed, no
// starbase calling, nothing docked or lost, the ship in a quiet quadrant.
class MissionEndTest : public MissionTest {
protected:
    // Starts a real mission, plays one turn, then overwrites the record with known values so that
    // scores can be worked out by hand. A failed ASSERT in here leaves this helper but not the
    // calling test, which would go on with a half-prepared state.
    void Begin(int type, int skill, int length = 1) {
        ASSERT_TRUE(Start("Vance", type, skill, length));
        EndOfTurn(g);  // the first turn's entry attack is over
        ASSERT_TRUE(g.st.GameInProgress);
        GameState& st = g.st;
        // Minus one marks a quadrant as not surveyed. Tests that need surveyed quadrants write 0
        // into the cells they want counted.
        for (auto& row : st.KnownGalaxy)
            for (auto& v : row) v = -1;
        st.FirstScanQuadrants = 0;
        for (auto& d : st.StarbaseDistress) d = 0;
        for (auto& d : st.SystemDamage) d = 0;
        st.TimesDocked = st.StarbasesSaved = st.StarbasesNotSaved = st.StarbasesLost = 0;
        st.EnemiesCaptured = st.SystemsVisited = st.HabitablePlanetsFound = st.TreatiesFormed = 0;
        st.AssimilatorComing = kFalse;
        st.AssimilatorCountdown = 0;
        st.EnemyBase[0] = 0;
        st.EnemyBaseDestroyed = kFalse;
        // With 30 days in all and 12 left, the reports show 18 days used and the time bonus is 50
        // * 12 / 30 = 20. Several expected values below rest on these two numbers.
        st.DaysTotal = 30;
        st.DaysLeft = 12;
        st.BonusDays = 0;
        shell.messages.clear();
        shell.shownWindows.clear();
        // Taken last, so that the lines logged by the start and the first turn stay out of NewLog.
        mark_ = g.log.Size();
    }
    // A quadrant with no enemies, no enemy base and no vessel in it.
    void QuietQuadrant() {
        GameState& st = g.st;
        // The hundreds of a galaxy cell count its enemies, so the remainder keeps the rest of the
        // cell: 215 becomes 15. The stranded-ship tests need this, because enemies in the quadrant
        // change the question asked.
        st.Galaxy[st.QuadRow][st.QuadCol] = static_cast<int16_t>(st.Galaxy[st.QuadRow][st.QuadCol] % 100);
        // Rows and columns run from 1 to 8, so position 0,0 lies off the map. The enemy base is
        // moved there only if it stands in the ship's quadrant.
        if (st.EnemyBase[1] == st.QuadRow && st.EnemyBase[2] == st.QuadCol) st.EnemyBase[1] = st.EnemyBase[2] = 0;
        st.AssimilatorPos[1] = st.AssimilatorPos[2] = 0;
    }
    std::vector<std::string> NewLog() const {
        const auto& l = g.log.Lines();
        // The min keeps the start iterator within the log if the log has become shorter than the
        // mark; the result is then empty.
        return {l.begin() + static_cast<long>(std::min(mark_, l.size())), l.end()};
    }
    // Counts whole lines that match exactly, trailing blanks included. A line that merely contains
    // the text is not counted, so an expected 0 says nothing about near matches.
    int TimesLogged(const std::string& line) const {
        const auto l = NewLog();
        return static_cast<int>(std::count(l.begin(), l.end(), line));
    }
    std::string LastMessage() const { return shell.messages.empty() ? "" : shell.messages.back().text; }
    // Log length at the end of Begin. It stays 0 in a test that never calls Begin, and NewLog then
    // returns the whole log.
    size_t mark_ = 0;
};

// Builds the text of a message box: the last line gets its line break too, as the ending messages
// do.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string s;
    for (const auto& l : lines) s += l + kNewLine;
    return s;
}

// ---- Mission points and the rating ----------------------------------------------

struct PointsCase {
    const char* name;
    // enemiesLeft counts down from the target and may pass zero: a target of 14 with -3 left means
    // 17 kills.
    int type, length, killTarget, enemiesLeft, enemyTotal;
    double points;
    bool completed;
};
QV_PRINTS_CASE_NAME(PointsCase)

class PointsTest : public MissionEndTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(PointsTest, GoalPointsByMissionType) {
    const PointsCase& c = GetParam();
    Begin(c.type, 5, c.length);
    // The counts are written after Begin, because Start sets up numbers of its own for the
    // mission.
    g.st.KillTarget = static_cast<int16_t>(c.killTarget);
    g.st.EnemiesLeft = static_cast<int16_t>(c.enemiesLeft);
    g.st.EnemyTotal = static_cast<int16_t>(c.enemyTotal);
    const MissionPoints p = MissionPointsOf(g.st);
    EXPECT_DOUBLE_EQ(p.Points, c.points);
    EXPECT_EQ(p.Completed, c.completed);
}

// Reaching the goal is worth 800, and each standard kill beyond the target adds 25, so three extra
// give 800 + 75 = 875. Clearing the galaxy has no kills beyond its target and stays at 800.
// Practice gives 0 and is not completed, even with no enemy left.
INSTANTIATE_TEST_SUITE_P(Missions, PointsTest,
                         ::testing::Values(PointsCase{"StandardThreeExtraKills", 0, 1, 14, -3, 50, 875, true},
                                           PointsCase{"StandardHalfway", 0, 2, 14, 7, 50, 35, false},
                                           PointsCase{"ClearGalaxy40Of60AtLength2", 1, 2, 60, 20, 60, 60, false},
                                           PointsCase{"ClearGalaxyAllGone", 1, 1, 60, 0, 60, 800, true},
                                           PointsCase{"PracticeHasNoGoal", 3, 1, 60, 0, 60, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionEndTest, ExploratoryPointsCountContactsInAContactMission) {
    Begin(2, 5, 2);
    g.st.ContactMission = 1;
    g.st.SystemsTarget = 10;
    g.st.InhabitedFound = 3;
    // Nine visits are set to show that they do not count here: by the same formula they would give
    // 9 * 20 / 2 = 90 instead of 30. The divisor 2 is the mission length passed to Begin.
    g.st.SystemsVisited = 9;
    EXPECT_DOUBLE_EQ(MissionPointsOf(g.st).Points, 30);  // 3 * 20 / 2
    // Meeting the target exactly is enough to complete the mission.
    g.st.InhabitedFound = 10;
    EXPECT_TRUE(MissionPointsOf(g.st).Completed);
}

TEST_F(MissionEndTest, BonusAddsTheRecordOfTheMission) {
    Begin(0, 5);
    GameState& st = g.st;
    // Maps 0 to 19 onto the 1-based grid: rows 1 and 2 in full, then the first four cells of row
    // 3.
    for (int q = 0; q < 20; ++q) st.KnownGalaxy[q / 8 + 1][q % 8 + 1] = 0;
    st.FirstScanQuadrants = 9;  // 11 surveyed since: 2.2
    st.EnemiesCaptured = 2;     // 10, and 12 of 30 days left: 20
    st.SystemsVisited = 3;      // 15
    st.HabitablePlanetsFound = 1;
    st.TimesDocked = 2;
    st.StarbasesSaved = 1;
    // The 30 is 10 for captures and 20 for time, 15 is for the systems, 2 is the 2.2 for surveying
    // without its fraction, and 5 is for the habitable planet. Two dockings take 50 away and the
    // saved starbase adds 100, which makes 102.
    EXPECT_EQ(BonusPoints(st), 30 + 15 + 2 + 5 - 50 + 100);
    st.AssimilatorComing = kTrue;
    st.AssimilatorsDestroyed = 1;
    st.StarsAssimilated = 2;
    st.EnemyBase[0] = 1;
    // The added terms follow the assignments above: 100 lost for bringing the assimilating race,
    // 200 gained for the one destroyed, 50 lost for two stars and 25 gained for EnemyBase[0]. That
    // leaves 177.
    EXPECT_EQ(BonusPoints(st), 102 - 100 + 200 - 50 + 25);
    st.MissionType = kPractice;
    // The record is still full here, so the zero comes from the mission type alone.
    EXPECT_EQ(BonusPoints(st), 0);
}

struct RunningCase {
    const char* name;
    int type, enemiesLeft;
    float daysLeft;
    const char* shown;
};
QV_PRINTS_CASE_NAME(RunningCase)

class RunningRatingTest : public MissionEndTest, public ::testing::WithParamInterface<RunningCase> {};

TEST_P(RunningRatingTest, TheGeneralReportsScore) {
    const RunningCase& c = GetParam();
    Begin(c.type, 5);
    g.st.KillTarget = 14;
    // Target and total are both 14, so the standard and the clear-the-galaxy cases measure the
    // same number of enemies.
    g.st.EnemyTotal = 14;
    g.st.EnemiesLeft = static_cast<int16_t>(c.enemiesLeft);
    g.st.DaysLeft = c.daysLeft;
    // The score is in tenths of a percent, so 850 reads 85.0%. Fractions are dropped, not rounded:
    // 20.56 points would otherwise show as 2.1%. No days left gives 0.0%, while practice gives a
    // text instead of a number.
    EXPECT_EQ(RunningRatingText(g.st), c.shown);
}

// On pace: 800 plus 50 for a full clock. Behind (14 left in 10 of 30 days): the
// curve gives 3.56 and the bonus 17, 20.56 in all, shown as 2.0%.
INSTANTIATE_TEST_SUITE_P(Scores, RunningRatingTest,
                         ::testing::Values(RunningCase{"OnPace", 0, 14, 30, "85.0%"},
                                           RunningCase{"Behind", 0, 14, 10, "2.0%"},
                                           RunningCase{"NoDaysLeft", 1, 14, 0, "0.0%"},
                                           RunningCase{"Practice", 3, 14, 10, "N/A"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionEndTest, TheGeneralReportShowsTheRunningRatingAfterEachTurn) {
    Begin(0, 5);
    g.st.KillTarget = 14;
    g.st.EnemiesLeft = 14;
    g.st.DaysLeft = 30;
    EndOfTurn(g);
    ASSERT_TRUE(g.st.GameInProgress);
    EXPECT_EQ(g.views.general.Rating.Value, "85.0%");
    // Comparing with a fresh call shows that the panel holds the rating of the state after the
    // turn, not of the state before it.
    EXPECT_EQ(g.views.general.Rating.Value, RunningRatingText(g.st));
    g.st.DaysLeft = 10;  // behind: 2.0%
    // The rating may fall from one turn to the next; the panel does not keep the best value
    // reached.
    EndOfTurn(g);
    EXPECT_EQ(g.views.general.Rating.Value, "2.0%");
}

// ---- The messages of the endings -----------------------------------------------

struct FailureCase {
    const char* name;
    int type;
    // These two counts choose the extra "It might help" line, if there is one.
    int docked, visited;
    std::vector<std::string> lines;
};
QV_PRINTS_CASE_NAME(FailureCase)

class FailureTest : public MissionEndTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, TheOutOfTimeMessage) {
    const FailureCase& c = GetParam();
    Begin(c.type, 5);
    g.st.KillTarget = 14;
    // The message names the target of 14 and the 30 days in total. The 10 enemies still left do
    // not appear in it.
    g.st.EnemiesLeft = 10;
    g.st.SystemsTarget = 8;
    g.st.TimesDocked = static_cast<int16_t>(c.docked);
    g.st.SystemsVisited = static_cast<int16_t>(c.visited);
    MissionFailure(g);
    // The same text goes out twice: to the log with one entry for each line, and to the box as one
    // string with line breaks. A change in wording has to reach both.
    EXPECT_EQ(NewLog(), c.lines);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].number, kMsgAlways);
    std::string text;
    for (const auto& l : c.lines) text += l + kNewLine;
    EXPECT_EQ(shell.messages[0].text, text);
}

// The text is compared character by character, spelling and double blanks included. Five dockings
// bring the docking line, alone even with 20 systems visited. Sixteen visits in a clear-the-galaxy
// mission bring the line about the stars. In an exploratory mission, 2 visits of 8 bring the line
// about fighting, while 5 of 8 bring none.
INSTANTIATE_TEST_SUITE_P(Endings, FailureTest,
                         ::testing::Values(FailureCase{"StandardPlain",
                                                       0,
                                                       0,
                                                       0,
                                                       {"Captain, ", "you could not eliminate 14 Zorakis in 30 days!",
                                                        "You have let the Zorakis take over the Tarsenate!!!!!!", "",
                                                        "Well, civillian, how do you feel now?"}},
                                           FailureCase{"StandardDockedFiveTimes",
                                                       0,
                                                       5,
                                                       20,
                                                       {"Captain, ", "you could not eliminate 14 Zorakis in 30 days!",
                                                        "You have let the Zorakis take over the Tarsenate!!!!!!",
                                                        "It might help if you hadn't docked 5 times!", "",
                                                        "Well, civillian, how do you feel now?"}},
                                           FailureCase{
                                               "ClearGalaxyStargazing",
                                               1,
                                               0,
                                               16,
                                               {"Captain, ", "you could not eliminate all the Zorakis in 30 days!",
                                                "You have let the Zorakis take over the Tarsenate!!!!!!",
                                                "It might help if you kept your mind off the stars!", "",
                                                "Well, civillian, how do you feel now?"}},
                                           FailureCase{"ExploratoryTwoBlanks",
                                                       2,
                                                       0,
                                                       5,
                                                       {"Captain, ", "you could not visit  8 systems in 30 days!",
                                                        "You have let the Zorakis take over the Tarsenate!!!!!!", "",
                                                        "Well, civillian, how do you feel now?"}},
                                           FailureCase{"ExploratoryFighting",
                                                       2,
                                                       0,
                                                       2,
                                                       {"Captain, ", "you could not visit  8 systems in 30 days!",
                                                        "You have let the Zorakis take over the Tarsenate!!!!!!",
                                                        "It might help if you kept your mind off the Zoraki!", "",
                                                        "Well, civillian, how do you feel now?"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Practice has no goal to win or lose, so both calls must leave the log as well as the shell
// untouched.
TEST_F(MissionEndTest, PracticeHasNoSuccessOrFailureMessage) {
    Begin(3, 5);
    MissionSuccess(g);
    MissionFailure(g);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_TRUE(NewLog().empty());
}

TEST_F(MissionEndTest, SuccessMessageByMissionType) {
    for (auto [type, first] : {std::pair{0, "You have successfully defeated enough Zorakis!"},
                               std::pair{1, "You have successfully defeated all the Zorakis!"},
                               std::pair{2, "You have successfully visited enough systems!"}}) {
        // Begin is not called: the message needs just the type, the rank and the name, so these
        // are written straight into the state.
        g.st.MissionType = static_cast<int16_t>(type);
        g.st.Rank = "Captain";
        g.st.PlayerName = "Vance";
        // Without this, LastMessage could return the text of the type before if MissionSuccess
        // showed nothing.
        shell.messages.clear();
        MissionSuccess(g);
        EXPECT_EQ(LastMessage(),
                  Lines({first, "Good work, Captain Vance!", "", "Your mission evaluation report follows."}));
    }
}

// ---- The judgement of the end of turn ---------------------------------------------

struct EnergyCase {
    const char* name;
    int32_t energy;
    int16_t shields;
    float control;
    bool goesOn;
};
QV_PRINTS_CASE_NAME(EnergyCase)

class EnergyTest : public MissionEndTest, public ::testing::WithParamInterface<EnergyCase> {};

// At the end of a turn, shields make up for negative energy if they hold enough and their control
// works. A deficit of 300 is met by 500 but not by 200, and 500 does not help when SystemDamage[6]
// is above zero. Energy of exactly 0 is no deficit, so the ship goes on even with the control out.
TEST_P(EnergyTest, ShieldsCoverADeficitOrTheShipIsStranded) {
    const EnergyCase& c = GetParam();
    Begin(0, 5);
    g.st.Energy = c.energy;
    g.st.Shields = c.shields;
    g.st.SystemDamage[6] = c.control;
    EndOfTurn(g);
    EXPECT_EQ(g.st.GameInProgress != 0, c.goesOn);
    EXPECT_EQ(TimesLogged("in the depths of space!"), c.goesOn ? 0 : 1);
    if (!c.goesOn) {
        EXPECT_EQ(TimesLogged("Misson not completed!"), 1);
        // The end of the mission clears the energy, so the deficit of 300 is gone by the time the
        // test looks.
        EXPECT_EQ(g.st.Energy, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Deficits, EnergyTest,
                         ::testing::Values(EnergyCase{"Shields500Cover300", -300, 500, 0, true},
                                           EnergyCase{"Shields200DoNot", -300, 200, 0, false},
                                           EnergyCase{"ShieldControlOut", -300, 500, 1, false},
                                           EnergyCase{"NoDeficit", 0, 0, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionEndTest, TheLastKillOnTheLastDayWins) {
    Begin(0, 5);
    g.st.EnemiesLeft = 0;
    // Both endings apply at once here. The win has to be judged before the clock, or a captain who
    // finishes on the last day would be told of a failure.
    g.st.DaysLeft = 0;
    EndOfTurn(g);
    EXPECT_FALSE(g.st.GameInProgress);
    EXPECT_EQ(TimesLogged("You have successfully defeated enough Zorakis!"), 1);
    EXPECT_EQ(TimesLogged("Misson successfully completed!"), 1);
    EXPECT_EQ(TimesLogged("you could not eliminate 14 Zorakis in 30 days!"), 0);
}

TEST_F(MissionEndTest, OutOfTimeCountsTheBonusDays) {
    Begin(0, 5);
    g.st.EnemiesLeft = 3;
    g.st.DaysLeft = -1;
    // What counts is the sum of days left and bonus days: -1 + 2 = 1 lets the mission go on, while
    // -1 + 1 = 0 further down ends it. Zero is therefore already out of time.
    g.st.BonusDays = 2;
    EndOfTurn(g);
    EXPECT_TRUE(g.st.GameInProgress);
    g.st.BonusDays = 1;
    EndOfTurn(g);
    EXPECT_FALSE(g.st.GameInProgress);
    EXPECT_EQ(TimesLogged("Misson not completed!"), 1);
    EXPECT_EQ(TimesLogged("You have let the Zorakis take over the Tarsenate!!!!!!"), 1);
}

TEST_F(MissionEndTest, PracticeNeverRunsOutOfTime) {
    Begin(3, 5);
    g.st.DaysLeft = -40;
    EndOfTurn(g);
    EXPECT_TRUE(g.st.GameInProgress);
    // The turn also has to finish in the normal way, not merely leave the mission running.
    EXPECT_EQ(g.st.TurnDone, 1);
}

TEST_F(MissionEndTest, ExploratoryIsWonWhenEnoughSystemsAreReached) {
    Begin(2, 5);
    g.st.ContactMission = 1;
    g.st.SystemsTarget = 4;
    // Nine visits already exceed the target of 4. The mission still goes on, because a contact
    // mission compares InhabitedFound with the target: 3 is too few, and 4 wins.
    g.st.SystemsVisited = 9;
    g.st.InhabitedFound = 3;
    EndOfTurn(g);
    EXPECT_TRUE(g.st.GameInProgress);
    g.st.InhabitedFound = 4;
    EndOfTurn(g);
    EXPECT_FALSE(g.st.GameInProgress);
    EXPECT_EQ(TimesLogged("You have successfully visited enough systems!"), 1);
}

// The first end of turn counts the enemy starbase's guards in, and nothing else.
TEST(MissionSetUp, TheFirstTurnFindsTheWarshipsTheGalaxyHolds) {
    for (int type : {0, 2})
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // Gives skills 3 to 10. The enemy starbase exists from skill 3 on, so these are the
            // missions in which its guards matter.
            const int skill = 3 + static_cast<int>(seed % 8);
            SCOPED_TRACE(testing::Message() << "type " << type << " seed " << seed << " skill " << skill);
            // A new Bridge for each seed keeps one game's state from leaking into the next.
            Bridge b(seed);
            ASSERT_TRUE(b.Start("Vance", type, skill));
            EXPECT_EQ(b.g.st.LastEnemyTotal, b.g.st.EnemyTotal);
            int warships = 0;
            // Summed before the turn is played, straight from the map. The total after the turn
            // must equal this number, so the turn may add the guards but must not count a ship
            // twice.
            for (int r = 1; r <= 8; ++r)
                for (int c = 1; c <= 8; ++c) warships += EnemiesOf(b.g.st.Galaxy[r][c]);
            EndOfTurn(b.g);
            EXPECT_EQ(b.g.st.EnemyTotal, warships);
        }
}

TEST_F(MissionEndTest, ALoadedMissionCountsFromItsOwnEnemiesOnDisplaysShownAgain) {
    Begin(0, 5);
    g.st.LastEnemyTotal = 0;  // as a save from before this was kept
    ASSERT_TRUE(SaveGame(g, "VOYAGE"));
    // Ending the mission hides the values on the displays. Loading has to show them again as well
    // as fill the state, which the last two checks cover.
    EndMission(g);
    ASSERT_TRUE(g.views.record.ValuesHidden);
    ASSERT_TRUE(LoadGame(g, "VOYAGE").loaded);
    // The saved 0 must not survive loading, or the next turn would compare against a count that
    // was never true. The loaded total takes its place.
    EXPECT_EQ(g.st.LastEnemyTotal, g.st.EnemyTotal);
    EXPECT_FALSE(g.views.record.ValuesHidden);
    EXPECT_FALSE(g.views.general.MarksHidden);
}

TEST(MissionSetUp, ADefaultMissionGetsTheStartUpgradesOfItsTechnologyLevel) {
    Bridge b(5);
    // Set before Start, because the upgrades are handed out while the mission is being set up.
    b.g.st.UpgradeAllFlag = kTrue;  // every round's chance comes up
    ASSERT_TRUE(b.Start("Vance", 0, 5));
    EXPECT_EQ(b.g.st.TechLevel, 3);
    // With every chance coming up, each of the five upgrades reaches the technology level itself,
    // here 3.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(b.g.st.UpgradeCounts[k], 3) << k;
}

// ---- The stranded-ship choice ------------------------------------------------

TEST_F(MissionEndTest, WithoutWarpEnginesAloneTheQuestionComesEveryTurn) {
    Begin(0, 5);
    // An enemy in the quadrant would bring the self-destruct question instead, so the quadrant is
    // emptied first.
    QuietQuadrant();
    g.st.SystemDamage[1] = 7;
    shell.answers = {kRetry};
    EndOfTurn(g);
    // Retry leads through a fixed order: the question, the distress call, then the starbase's
    // reply. The check allows further messages after these three.
    ASSERT_GE(shell.messages.size(), 3u);
    EXPECT_EQ(shell.messages[0].buttons, kButtonsAbortRetryIgnore);
    EXPECT_EQ(shell.messages[0].text,
              g.tables.SystemNames[1] +
                  " are destroyed.\n\r\n\rYou must decide what to do.  You\n\rmay either Abort your "
                  "mission and return to the\n\rmenu, Retry your mission by waiting\n\rfor a "
                  "starbase to send a shuttle, or Ignore\n\rthis message.");
    EXPECT_EQ(TimesLogged("Sending distress call . . ."), 1);
    EXPECT_EQ(shell.messages[1].text, "THIS IS THE USS CORSAVEL.\n\rOUR SHIP WAS STRANDED IN QUADRANT " +
                                          std::to_string(g.st.QuadRow) + "," + std::to_string(g.st.QuadCol) +
                                          ".\n\rPLEASE DISPATCH A SHUTTLE IMMIEDIATELY.");
    EXPECT_EQ(shell.messages[2].text, "Message from starbase:\n\r\n\rShuttle's ETA exeeds your life support capacity.");
    EXPECT_TRUE(g.st.GameInProgress);

    // With column 3 at -1000 for starbases 1 to 3, none of them answers the call, so the reply
    // changes from a refusal to silence. The mission still goes on.
    for (int i = 1; i <= 3; ++i) g.st.StarbaseTable[i][3] = -1000;
    shell.messages.clear();
    shell.answers = {kRetry};
    EndOfTurn(g);
    EXPECT_EQ(LastMessage(), "There is no reply.");

    shell.messages.clear();
    shell.answers = {kIgnore};
    EndOfTurn(g);
    // Ignore stops at the question: no distress call is sent and no reply comes. The damage
    // remains, so the next turn asks again.
    EXPECT_EQ(shell.messages.size(), 1u);
    EXPECT_TRUE(g.st.GameInProgress);

    shell.answers = {kAbort};
    EndOfTurn(g);
    EXPECT_FALSE(g.st.GameInProgress);
    // Abort is checked through the log, as the shell's messages were not cleared before this turn.
    EXPECT_EQ(TimesLogged("Captain Vance!  You have stranded your ship"), 1);
}

TEST_F(MissionEndTest, AmongEnemiesTheChoiceIsSelfDestructOrFight) {
    Begin(0, 5);
    QuietQuadrant();
    // Adding 100 puts exactly one enemy into the quadrant that was just emptied. That is enough to
    // swap Abort, Retry and Ignore for OK and Cancel.
    g.st.Galaxy[g.st.QuadRow][g.st.QuadCol] = static_cast<int16_t>(g.st.Galaxy[g.st.QuadRow][g.st.QuadCol] + 100);
    g.st.SystemDamage[1] = 8;
    // Cancel means to keep fighting: the mission goes on and the turn completes.
    shell.answers = {kCancel};
    EndOfTurn(g);
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(shell.messages[0].buttons, kButtonsOKCancel);
    EXPECT_NE(
        shell.messages[0].text.find(" self-destruct to rid this quadrant\n\rof Zorakis, or ignore this and keep\n\r"
                                    "fighting. (a Zoraki would)\n\r\n\rPress OK to initiate self-destruct."),
        std::string::npos);
    EXPECT_TRUE(g.st.GameInProgress);
    EXPECT_EQ(g.st.TurnDone, 1);
}

// ---- The end of the mission itself ------------------------------------------------

TEST_F(MissionEndTest, TheShipIsDestroyedOnceHoweverManyHitsLand) {
    Begin(0, 5);
    // Several hits in one turn can each report the loss of the ship. Just the first call may act;
    // without that guard the report, its windows and its log lines would appear four times.
    for (int hit = 0; hit < 4; ++hit) ShipDestroyedEnd(g);
    EXPECT_FALSE(g.st.GameInProgress);
    EXPECT_EQ(TimesLogged("Misson not completed!"), 1);
    EXPECT_EQ(TimesLogged("                          SHIP DESTROYED"), 1);
    EXPECT_EQ(std::count(shell.shownWindows.begin(), shell.shownWindows.end(), frmFinalReport), 1);
    EXPECT_EQ(std::count(shell.shownWindows.begin(), shell.shownWindows.end(), frmShip), 1);
    EXPECT_TRUE(g.views.report.ShipDestroyedShown);
}

TEST_F(MissionEndTest, EndMissionFromTheMenuReportsAndClearsTheDisplays) {
    Begin(0, 5);
    // Lights, damage, icons, colours and texts are all set by hand first. Otherwise the checks for
    // cleared displays would pass on values that were empty from the start.
    g.st.Docked = kTrue;
    SetStatusLight(g, 4, true);
    g.st.SystemDamage[3] = 2;
    g.views.scan.Icon[2][2] = kIconEnemy;
    g.views.record.GalaxyBack[1][1] = CellBack::Highlight;
    g.views.info.StarbaseLine = "Starbase 1: 40000";
    g.ui.ShowWindow(frmSRS, false);
    EndMissionPressed(g);
    EXPECT_FALSE(g.st.GameInProgress);
    EXPECT_TRUE(shell.messages.empty());  // no ending message of its own
    EXPECT_EQ(TimesLogged("Final Mission Report"), 1);
    EXPECT_FALSE(StatusLightOn(g, 4));
    EXPECT_EQ(g.st.SystemDamage[3], 0);
    EXPECT_EQ(g.views.scan.Icon[2][2], 0);
    EXPECT_EQ(g.views.record.GalaxyBack[1][1], CellBack::Normal);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) EXPECT_EQ(g.views.record.Code[r][c], "") << r << "," << c;
    EXPECT_EQ(g.st.Energy, 0);
    EXPECT_EQ(g.st.Torpedoes, 0);
    EXPECT_EQ(g.st.DaysLeft, 0);
    for (const UpgradeMark& u : g.views.general.Upgrades) EXPECT_FALSE(u.Visible) << u.Code;
    EXPECT_EQ(g.views.info.StarbaseLine, "");
    EXPECT_TRUE(g.ui.IsVisible(frmFinalReport));
    EXPECT_FALSE(g.ui.IsVisible(frmSRS));
    EXPECT_TRUE(g.views.report.MenuTimerOn);
    // A second end changes nothing.
    const size_t lines = g.log.Size();
    // The mission is no longer in progress, so the call must return before it logs anything.
    EndMission(g);
    EXPECT_EQ(g.log.Size(), lines);
}

// ---- The final report --------------------------------------------------------

TEST_F(MissionEndTest, TheStandardReportLineByLine) {
    Begin(0, 5);
    GameState& st = g.st;
    // This repeats the record of the bonus test, so the bonus is again 102. Together with 875 for
    // three extra kills that makes 977, shown as 97.7%.
    for (int q = 0; q < 20; ++q) st.KnownGalaxy[q / 8 + 1][q % 8 + 1] = 0;
    st.FirstScanQuadrants = 9;
    st.KillTarget = 14;
    st.EnemiesLeft = -3;
    st.EnemiesCaptured = 2;
    st.SystemsVisited = 3;
    st.HabitablePlanetsFound = 1;
    st.TimesDocked = 2;
    st.StarbasesSaved = 1;
    // The end of a mission sets energy and torpedoes to zero, so the report has to read them
    // before that happens. The amounts expected below prove this order.
    st.Energy = 3000;
    st.Shields = 1000;
    st.MaxEnergy = 5000;
    st.Torpedoes = 25;
    st.Torpedoes2 = 0;
    st.MaxTorpedoes = 30;
    st.MaxTorpedoes2 = 0;
    st.Probes = 8;
    EndMission(g);
    const std::vector<std::string> want = {
        "",
        "Misson successfully completed!",
        "",
        "Captain Vance",
        "Rating: 97.7%",  // 875 + 102
        "",
        "Skill Level: 5S",
        "",
        "Final Mission Report",
        "",
        "         Zorakis killed / to be killed........... 17 / 14",
        "         Zorakis captured........................ 2",
        "         Time used................................ 18.00/ 30",
        "",
        "         Starbases that called.................... 1",
        "         Starbases saved.......................... 1",
        "         Starbases not saved...................... 0",
        "         Starbases lost in battle................. 0",
        "         Times docked............................. 2",
        "",
        "         Zoraki starbase destroyed............... NO",
        "         State of Zoraki starbase................ FOE",
        "",
        "         Energy remaining......................... 4000 / 5000",
        "         Photons remaining........................ 25 / 30",
        "         Probes remaining......................... 8",
        "",
        "         Quadrants surveyed....................... 20",
        "         Solar systems explored................... 3",
        "         Habitable planets found.................. 1",
        "         Treaties formed.......................... 0",
        "",
    };
    // The whole list is compared, so blank lines and their places count too. The report gives all
    // 20 surveyed quadrants, although the bonus leaves out the 9 of the first scan.
    EXPECT_EQ(NewLog(), want);
    const FinalReportModel& r = g.views.report;
    EXPECT_EQ(r.Name, "Captain Vance");
    EXPECT_EQ(r.Rating, "97.7%");
    EXPECT_EQ(r.MissionPanel, 0);
    EXPECT_EQ(r.Killed[0], "17 / 14");
    EXPECT_EQ(r.Captured[0], "2");
    EXPECT_EQ(r.TimeUsed[0], "18.00 / 30");
    // The window shows the ship's energy alone. The log line adds the shields, 3000 + 1000, and
    // therefore reads 4000.
    EXPECT_EQ(r.Energy, "3000 / 5000");
    EXPECT_EQ(r.Photons, "25 / 30");
    EXPECT_EQ(r.ZsbState, "FOE");
    EXPECT_FALSE(r.SkarridButtonVisible);
    EXPECT_FALSE(st.ExtraSkillEarned);
}

TEST_F(MissionEndTest, PracticeReportHasNoCompletionLineAndRatesNothing) {
    Begin(3, 2);
    GameState& st = g.st;
    st.EnemyTotal = 30;
    st.EnemiesLeft = 26;
    st.SystemCount = 12;
    st.SystemsVisited = 2;
    st.InhabitedFound = 1;
    // Practice has no limit, so its clock runs below zero and the time used is simply the negated
    // value, 7.50. Counting from the 30 days would give 37.50.
    st.DaysLeft = -7.5f;
    EXPECT_EQ(RunningRatingText(st), "N/A");
    EndMission(g);
    const auto log = NewLog();
    ASSERT_GE(log.size(), 8u);
    // The log begins with the name, because practice leaves out the completion line and the blanks
    // around it.
    EXPECT_EQ(log[0], "Captain Vance");
    // The final report prints a number here, while the running rating of the same state says N/A.
    EXPECT_EQ(log[1], "Rating: 0.0%");
    EXPECT_EQ(log[3], "Skill Level: 2S");
    EXPECT_EQ(log[7], "         Zorakis killed / total.................. 4 / 30");
    EXPECT_EQ(log[8], "         Solar Systems visited / total............ 2 / 12");
    EXPECT_EQ(log[9], "         Inhabited Solar Systems.................. 1");
    EXPECT_EQ(log[10], "         Time used................................ 7.50");
    EXPECT_EQ(TimesLogged("Misson not completed!"), 0);
    EXPECT_EQ(TimesLogged("Misson successfully completed!"), 0);
    EXPECT_EQ(g.views.report.SolarSystemsFound[1], "2 / 12");
    // The last index follows the mission type, so practice fills entry 3 and the standard report
    // fills entry 0.
    EXPECT_EQ(g.views.report.TimeUsed[3], "7.50");
    EXPECT_EQ(g.views.report.ZsbDestroyed, "");  // no enemy starbase below skill 3
}

TEST_F(MissionEndTest, ARatingAboveAHundredShowsAsItIs) {
    Begin(0, 10);
    GameState& st = g.st;
    st.KillTarget = 20;
    st.EnemiesLeft = -6;  // 950
    st.DaysLeft = 15;     // 25 of the bonus
    st.StarbasesSaved = 1;
    st.EnemiesCaptured = 0;
    st.EnemyBaseDestroyed = kTrue;  // 100 more... less the 50 taken below
    st.StarbasesNotSaved = 1;
    // Six kills beyond the target give 800 + 150 = 950, and 15 of 30 days give 25. The saved
    // starbase and the destroyed enemy base add 100 each, and the starbase not saved takes 50. The
    // sum is 1125, shown as 112.5% with no cap at 100.
    EXPECT_EQ(RatingOf(st), 950 + 25 + 100 + 100 - 50);
    EndMission(g);
    EXPECT_EQ(g.views.report.Rating, "112.5%");
    EXPECT_EQ(TimesLogged("Rating: 112.5%"), 1);
    // The skill takes two places, so 10 fills the blank that stands before a single digit. The
    // letter follows the mission length: S for 1, and L for 3 in the exploratory report.
    EXPECT_EQ(TimesLogged("Skill Level:10S"), 1);
    EXPECT_TRUE(st.ExtraSkillEarned);  // a win at skill 10
}

TEST_F(MissionEndTest, ExploratoryReportCountsVisitsOrContacts) {
    Begin(2, 5, 3);
    GameState& st = g.st;
    st.ContactMission = 1;
    st.SystemsTarget = 6;
    st.InhabitedFound = 2;
    st.SystemsVisited = 5;
    EndMission(g);
    // In a contact mission the line about visits counts the contacts, 2 of 6. The 5 systems
    // actually visited appear in the Habitable field of the window instead.
    EXPECT_EQ(TimesLogged("         Solar Systems visited / to be visited.... 2 / 6"), 1);
    EXPECT_EQ(TimesLogged("         Inhabited Solar Systems.................. 2"), 1);
    EXPECT_EQ(TimesLogged("Skill Level: 5L"), 1);
    EXPECT_EQ(g.views.report.Habitable, "5");
    EXPECT_EQ(g.views.report.SolarSystemsFound[0], "2 / 6");
    // An exploratory report must not mention kills anywhere, in whatever wording.
    for (const auto& l : NewLog()) EXPECT_EQ(l.find("killed"), std::string::npos) << l;
}

// ---- The assimilating race and the high-score posting -----------------------------

TEST(HighScoreCode, DecodesBackToItsInputs) {
    // Each field runs through its own cycle, so the 200 rounds mix low and high values of
    // neighbouring fields. A field that spilled into the next one would come back changed.
    // Practice, type 3, is left out.
    for (int i = 0; i < 200; ++i) {
        HighScoreInputs in;
        in.Minute = i % 60;
        in.Hour = i % 24;
        in.Day = i % 31 + 1;
        in.Month = i % 12 + 1;
        in.Skill = i % 3 == 0 ? 20 : i % 10 + 1;
        in.Length = i % 9 + 1;
        in.AssimilatorsDestroyed = i % 16;
        in.MissionType = i % 3;
        in.Completed = i % 2 == 0;
        in.NameByte = NameByteOf("Captain " + std::to_string(i));
        const std::string code = HighScoreCode(in);
        // The code is five characters, a colon and five more.
        ASSERT_EQ(code.size(), 11u);
        EXPECT_EQ(code[5], ':');
        const auto back = DecodeHighScore(code);
        ASSERT_TRUE(back.has_value()) << code;
        EXPECT_EQ(back->Minute, in.Minute);
        EXPECT_EQ(back->Hour, in.Hour);
        EXPECT_EQ(back->Day, in.Day);
        EXPECT_EQ(back->Month, in.Month);
        EXPECT_EQ(back->Skill, in.Skill);
        EXPECT_EQ(back->Length, in.Length);
        EXPECT_EQ(back->AssimilatorsDestroyed, in.AssimilatorsDestroyed);
        EXPECT_EQ(back->MissionType, in.MissionType);
        EXPECT_EQ(back->Completed, in.Completed);
        EXPECT_EQ(back->NameByte, in.NameByte);
        // The code depends on the inputs alone, with no clock or random part, so it can be worked
        // out again and compared.
        EXPECT_EQ(HighScoreCode(in), code);  // the same inputs, the same code
    }
}

TEST(HighScoreCode, AChangedCharacterIsCaught) {
    HighScoreInputs in;
    in.Minute = 17;
    in.Hour = 9;
    in.Day = 3;
    in.Month = 5;
    in.Skill = 7;
    in.AssimilatorsDestroyed = 2;
    in.Completed = true;
    in.NameByte = NameByteOf("Vance");
    std::string code = HighScoreCode(in);
    int caught = 0;
    for (size_t at : {0u, 1u, 2u, 3u, 4u}) {
        std::string bad = code;
        // The replacement must differ from the present character, so a K becomes Q and anything
        // else becomes K.
        bad[at] = bad[at] == 'K' ? 'Q' : 'K';
        if (!DecodeHighScore(bad)) ++caught;
    }
    // The check is not perfect: one of the five changes may slip through and still decode.
    EXPECT_GE(caught, 4);
    EXPECT_FALSE(DecodeHighScore("ABC"));
    // The length and the colon are right here, so it is the content that has to be refused.
    EXPECT_FALSE(DecodeHighScore("00000:11111"));
    // The name byte is the length plus the character codes, modulo 256. For Vance that is 5 + 493
    // = 498, which leaves 242.
    EXPECT_EQ(NameByteOf("Vance"), (5 + 'V' + 'a' + 'n' + 'c' + 'e') % 256);
}

class PostingTest : public MissionEndTest {
protected:
    // Sets up a won mission in which the assimilating race came and lost a ship, the state in
    // which a captain qualifies for the posting. The tests below alter single fields to take that
    // away.
    void WithTheRace() {
        Begin(0, 5);
        GameState& st = g.st;
        st.AssimilatorComing = kTrue;
        st.AssimilatorName = "BadGuy";
        st.AssimilatorsDestroyed = 1;
        st.StarsAssimilated = 3;
        st.StarbasesAssimilated = 1;
        // A countdown of -1 means the vessel has arrived, so its strength is reported. With 4 it
        // is still on its way.
        st.AssimilatorCountdown = -1;
        st.AssimilatorStrength = 600000;  // half of 1200000
        st.KillTarget = 14;
        st.EnemiesLeft = 0;
    }
    std::string Desktop() const { return home.Root() + "/Desktop"; }
};

TEST_F(PostingTest, AQualifiedCaptainGetsTheFileAndTheCode) {
    WithTheRace();
    // Answers are used in the order of the prompts: first the name, then the comment.
    shell.textAnswers = {std::string("Ace"), std::string("Too easy")};
    EndMission(g);
    ASSERT_EQ(shell.textPrompts.size(), 2u);
    // The shell records a prompt as title, question and default text joined by bars. The name
    // offered is the captain's own.
    EXPECT_EQ(shell.textPrompts[0],
              "Quarvesk for Windows 95|Please enter your name, you have qualified for the High Score Posting!|Vance");
    EXPECT_EQ(shell.textPrompts[1], "Quarvesk for Windows 95|Any comments to add?|No comment");
    EXPECT_NE(std::find(shell.sounds.begin(), shell.sounds.end(), g.st.SoundsFolder + "CHEER.WAV"), shell.sounds.end());
    const std::string file = ReadFile(Desktop() + "/HISCORE.TXT");
    // The same code must appear in the file, the log, the window's tags and the message box, so it
    // is read once here and compared with each.
    const std::string& code = g.views.report.Anim.Tag[11];
    ASSERT_EQ(code.size(), 11u);
    EXPECT_EQ(file.rfind("You have qualified for the Quarvesk for Windows 95 High Score Posting.\n", 0), 0u);
    EXPECT_NE(file.find("\n\nThe name that will be displayed on the list is: Ace\nYour High Score Code is: " + code +
                        "\nComments: Too easy\n"),
              std::string::npos);
    const auto in = DecodeHighScore(code);
    ASSERT_TRUE(in.has_value());
    // The code is built from the name typed at the prompt, not from the captain's name Vance.
    EXPECT_EQ(in->NameByte, NameByteOf("Ace"));
    EXPECT_EQ(in->Skill, 5);
    EXPECT_EQ(in->Length, 1);
    EXPECT_EQ(in->AssimilatorsDestroyed, 1);
    EXPECT_EQ(in->MissionType, 0);
    EXPECT_TRUE(in->Completed);

    EXPECT_EQ(TimesLogged("         Brought the BadGuy into the area........... YES"), 1);
    EXPECT_EQ(TimesLogged("         Number of Stars Assimilated.............. 3"), 1);
    EXPECT_EQ(TimesLogged("         BadGuy Ships Destroyed..................... 1"), 1);
    // 600000 of 1200000 is half the full strength.
    EXPECT_EQ(TimesLogged("         BadGuy Ship's Last Known Strength.......... 50%"), 1);
    EXPECT_EQ(TimesLogged("         Qualified for High Score Posting......... YES"), 1);
    EXPECT_EQ(TimesLogged("         High Score Code.......................... " + code), 1);
    const SkarridAnimation& a = g.views.report.Anim;
    EXPECT_EQ(a.Tag[1], " 3");
    EXPECT_EQ(a.Tag[7], " 50%");
    EXPECT_EQ(a.Tag[9], "YES");
    EXPECT_TRUE(g.views.report.SkarridButtonVisible);
    const auto box =
        std::find_if(shell.messages.begin(), shell.messages.end(), [](const auto& m) { return m.systemBox; });
    ASSERT_NE(box, shell.messages.end());
    EXPECT_NE(box->text.find("Your High Score Code is: " + code + "\n\r\n\rThis information has been placed"),
              std::string::npos);
}

TEST_F(PostingTest, DebugModeNeverQualifies) {
    WithTheRace();
    g.st.DebugMode = kTrue;
    g.st.AssimilatorCountdown = 4;  // the vessel has not come yet
    EndMission(g);
    // A debug game is turned down before any question is asked, so no file is written and the tag
    // reads SORRY.
    EXPECT_TRUE(shell.textPrompts.empty());
    EXPECT_EQ(TimesLogged("         BadGuy Ship's Last Known Strength.......... N/A"), 1);
    EXPECT_EQ(g.views.report.Anim.Tag[7], " N/A");
    EXPECT_EQ(TimesLogged("         Qualified for High Score Posting......... NO"), 1);
    EXPECT_EQ(g.views.report.Anim.Tag[9], "NO");
    EXPECT_EQ(g.views.report.Anim.Tag[11], "SORRY");
    EXPECT_FALSE(std::filesystem::exists(Desktop() + "/HISCORE.TXT"));
}

TEST_F(PostingTest, ACancelledNamePostsNothing) {
    WithTheRace();
    // An empty optional stands for the Cancel button, which differs from an empty name.
    shell.textAnswers = {std::nullopt};
    EndMission(g);
    // The comment is not asked for once the name has been cancelled.
    EXPECT_EQ(shell.textPrompts.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Desktop() + "/HISCORE.TXT"));
    // The line is still logged but ends without a code; the exact match would fail if anything
    // followed.
    EXPECT_EQ(TimesLogged("         High Score Code.......................... "), 1);
}

TEST_F(PostingTest, AnUnwritableDesktopLosesOnlyThePosting) {
    WithTheRace();
    // An ordinary file under the folder's name makes writing inside it fail on any system and with
    // any rights.
    WriteFile(Desktop(), "a file where the folder should be");
    EndMission(g);
    EXPECT_TRUE(std::any_of(shell.messages.begin(), shell.messages.end(), [](const auto& m) {
        return m.text.find("HISCORE.TXT could not be written") != std::string::npos;
    }));
    // The failed attempt must not delete or overwrite what stands in the way.
    EXPECT_EQ(ReadFile(Desktop()), "a file where the folder should be");
    // The report goes on to its end.
    EXPECT_EQ(TimesLogged("         Qualified for High Score Posting......... YES"), 1);
    EXPECT_TRUE(g.ui.IsVisible(frmFinalReport));
}

TEST_F(PostingTest, TheAnimatedReportTypesItsTags) {
    WithTheRace();
    // A debug game does not qualify, so no name prompts or posting file come into this test.
    g.st.DebugMode = kTrue;
    EndMission(g);
    SkarridAnimationStart(g);
    SkarridAnimation& a = g.views.report.Anim;
    ASSERT_TRUE(SkarridAnimationTick(g));
    EXPECT_EQ(a.Caption[0], "N");
    // One tick types one character. The first tick gave the N and 26 more complete the 27
    // characters, while the next caption is still empty because the tags are typed one after
    // another.
    for (int i = 0; i < 26; ++i) SkarridAnimationTick(g);
    EXPECT_EQ(a.Caption[0], "Number of Stars Assimilated");
    EXPECT_EQ(a.Caption[1], "");
    int ticks = 0;
    while (SkarridAnimationTick(g) && ticks < 1000) ++ticks;
    // The limit turns an animation that never stops into a failed test instead of a hang.
    EXPECT_LT(ticks, 1000);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(a.Caption[i], a.Tag[i]) << i;
    SkarridAnimationClose(g);
    EXPECT_FALSE(SkarridAnimationTick(g));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(a.Caption[i], "") << i;
    EXPECT_EQ(a.Tag[0], "Number of Stars Assimilated");  // kept for the next showing
}

// ---- After the report ------------------------------------------------------------

TEST_F(MissionEndTest, TheMenuTimerWaitsForTheReportToClose) {
    Begin(0, 5);
    EndMission(g);
    // The timer is already on, but the tick does nothing while the report is open, so the menu
    // cannot cover it.
    EXPECT_FALSE(FinalReportTick(g));
    FinalReportClosed(g);
    EXPECT_TRUE(g.ui.IsVisible(frmCommands));
    EXPECT_TRUE(FinalReportTick(g));
    EXPECT_FALSE(g.views.report.MenuTimerOn);
    EXPECT_NE(std::find(shell.shownWindows.begin(), shell.shownWindows.end(), frmMenu), shell.shownWindows.end());
    // The timer fires once: the tick that opened the menu also switched it off.
    EXPECT_FALSE(FinalReportTick(g));
}

TEST_F(MissionEndTest, AMissionStartedWhileTheReportStoodOpenCarriesOn) {
    Begin(0, 5);
    EndMission(g);
    // Start has to cancel the return to the menu, or closing the old report would pull the player
    // out of the new mission.
    ASSERT_TRUE(Start("Vance", 1, 3));
    FinalReportClosed(g);
    EXPECT_FALSE(FinalReportTick(g));
    EXPECT_TRUE(g.st.GameInProgress);
    EXPECT_FALSE(g.views.report.MenuTimerOn);
}

struct DeleteCase {
    const char* name;
    // The questions come in order: delete the game, delete its log, and, if the log is kept, open
    // it. Keeping the game keeps the log as well.
    std::vector<int> answers;
    bool gameKept, logKept, logOpened;
};
QV_PRINTS_CASE_NAME(DeleteCase)

class DeleteTest : public MissionEndTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, TheSavedGameAndItsLog) {
    const DeleteCase& c = GetParam();
    Begin(0, 5);
    const std::string base = home.Path("Saves/VOYAGE");
    WriteFile(base + ".QVW", "game");
    WriteFile(base + ".LOG", "log");
    // This is a full path, so the files are looked for exactly there. The bare-name case has a
    // test of its own below.
    g.st.SaveName = base + ".QVW";
    EndMission(g);
    FinalReportClosed(g);
    // Clears what the end of the mission showed, so that message 0 is the first question about the
    // files.
    shell.messages.clear();
    shell.answers.assign(c.answers.begin(), c.answers.end());
    ASSERT_TRUE(FinalReportTick(g));
    EXPECT_EQ(shell.messages.at(0).text, "Would you like to delete the saved game file?");
    EXPECT_EQ(std::filesystem::exists(base + ".QVW"), c.gameKept);
    EXPECT_EQ(std::filesystem::exists(base + ".LOG"), c.logKept);
    EXPECT_EQ(!shell.openedFiles.empty(), c.logOpened);
    if (c.logOpened) {
        EXPECT_EQ(shell.openedFiles[0], base + ".LOG");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, DeleteTest,
                         ::testing::Values(DeleteCase{"KeepAll", {kNo}, true, true, false},
                                           DeleteCase{"DeleteBoth", {kYes, kYes}, false, false, false},
                                           DeleteCase{"DeleteGameOpenLog", {kYes, kNo, kYes}, false, true, true},
                                           DeleteCase{"DeleteGameOnly", {kYes, kNo, kNo}, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionEndTest, ASavedGameByNameIsFoundInTheSavesFolder) {
    Begin(0, 5);
    ASSERT_TRUE(SaveGame(g, "VOYAGE"));
    // Saving by a bare name puts the game and its log into the saves folder. Deleting has to
    // resolve the name in the same way, or it would miss both files.
    const std::string game = SavedGamePath("VOYAGE.QVW");
    ASSERT_TRUE(std::filesystem::exists(game));
    EndMission(g);
    FinalReportClosed(g);
    shell.answers = {kYes, kYes};
    ASSERT_TRUE(FinalReportTick(g));
    EXPECT_FALSE(std::filesystem::exists(game));
    EXPECT_FALSE(std::filesystem::exists(SavedGamePath("VOYAGE.LOG")));
}

TEST_F(MissionEndTest, AWinAtSkillTenOffersTheBonusLevel) {
    for (int answer : {kYes, kNo}) {
        // Each answer gets a fresh game, since the offer clears the flag that the second round
        // depends on.
        Bridge b(3);
        ASSERT_TRUE(b.Start("Vance", 0, 10));
        b.g.st.EnemiesLeft = 0;
        EndMission(b.g);
        EXPECT_TRUE(b.g.st.ExtraSkillEarned);
        FinalReportClosed(b.g);
        b.shell.messages.clear();
        b.shell.answers = {answer};
        ASSERT_TRUE(FinalReportTick(b.g));
        ASSERT_FALSE(b.shell.messages.empty());
        EXPECT_EQ(
            b.shell.messages[0].text,
            "You have earned a great honor!\n\rYou may try the extra skill level.\n\r\n\rAnd you thought Level 10 "
            "was the worst!\n\r\n\rCan you save the Tarsenate from a losing battle?\n\r\n\rWould you like to try it?");
        // The offer is made once: the flag is cleared whichever button is pressed.
        EXPECT_FALSE(b.g.st.ExtraSkillEarned);
        // Yes starts the menu's break timer, and No leaves it off.
        EXPECT_EQ(b.screens.Menu.BreakTimerOn, answer == kYes);
    }
}

}  // namespace
}  // namespace qv::test
