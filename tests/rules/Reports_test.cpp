// The general, enemy and starbase reports and the star list as the player reads
// them: the status words at their thresholds, bases unknown until seen, the star
// list's padding, its two orders and the entries read back.
#include "displays/Reports.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/Text.h"
#include "planets/StarList.h"
#include "support/CaseName.h"
#include "support/ShipFixture.h"

namespace qv {
namespace {

using test::ShipTest;

struct EnemyCase {
    int strength;
    const char* status;
};
// GoogleTest finds this overload through the parameter's namespace and prints its text in place of
// the struct's raw bytes.
void PrintTo(const EnemyCase& c, std::ostream* os) {
    *os << "Strength" << c.strength;
}

// EnemyStatus needs nothing but a strength, so these cases run without a game fixture.
class EnemyStatusTest : public ::testing::TestWithParam<EnemyCase> {};

TEST_P(EnemyStatusTest, Word) {
    EXPECT_EQ(EnemyStatus(GetParam().strength), GetParam().status);
}

// Pairs of neighbouring values pin the limits: 0 is captured, 1 to 19 disabled, 20 and above
// hostile. 250 shows that a strength over 100 is still an ordinary hostile one.
INSTANTIATE_TEST_SUITE_P(Strengths, EnemyStatusTest,
                         ::testing::Values(EnemyCase{0, "CAPTURED"}, EnemyCase{1, "DISABLED"},
                                           EnemyCase{19, "DISABLED"}, EnemyCase{20, "HOSTILE"},
                                           EnemyCase{250, "HOSTILE"}),
                         [](const auto& info) { return "Strength" + std::to_string(info.param.strength); });

class ReportsTest : public ShipTest {
protected:
    // The name feeds the captions checked below: the general report adds an s to make "Zorakis:",
    // and the enemy base's row takes the initial Z.
    ReportsTest() { g.st.EnemyName = "Zoraki"; }
};

// Rows are numbered as they are listed and not by slot, so the ship added after the destroyed one
// becomes number 2. A captured ship with strength 0 keeps its row; only -1 drops it.
TEST_F(ReportsTest, EnemyRowsListTheShipsOfTheQuadrant) {
    AddEnemy(3, 5, 0);
    const int gone = AddEnemy(6, 6, 80);
    AddEnemy(7, 1, 19);
    g.st.QuadEnemyStrength[gone] = -1;  // destroyed: no row
    RefreshEnemyReport(g);
    const auto& rows = g.views.enemy.Rows;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Number, "1");
    EXPECT_EQ(rows[0].Sector, "3 , 5");
    EXPECT_EQ(rows[0].Strength, "0%");
    EXPECT_EQ(rows[0].Status, "CAPTURED");
    EXPECT_EQ(rows[1].Number, "2");
    EXPECT_EQ(rows[1].Status, "DISABLED");
    // Any damage in this entry, even a fraction such as 0.3, is enough to empty the report. The
    // rows filled by the earlier refresh must go too, or old readings would stay on show.
    g.st.SystemDamage[2] = 0.3f;
    RefreshEnemyReport(g);
    EXPECT_TRUE(g.views.enemy.SensorsDown);
    EXPECT_TRUE(g.views.enemy.Rows.empty());
}

struct BaseCase {
    const char* name;
    int energy;
    int enemies;
    bool distress;
    const char* status;
};
QV_PRINTS_CASE_NAME(BaseCase)

class StarbaseStatusTest : public ShipTest, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(StarbaseStatusTest, Word) {
    const BaseCase& c = GetParam();
    AddStarbase(1, 2, 2, c.energy);
    // Enemies are the hundreds digit of the galaxy value, so two of them add 200 and leave the
    // starbase and star digits as they were.
    g.st.Galaxy[4][4] += static_cast<int16_t>(100 * c.enemies);
    g.st.StarbaseDistress[1] = c.distress ? -1 : 0;
    EXPECT_EQ(StarbaseStatus(g.st, 1), c.status);
}

// Enemies in the quadrant outrank the energy: a full base still reads ATTACK, or HELP! when its
// distress flag is set. Without enemies the energy decides against 50000: 0 is dormant, below 5000
// weak, 5000 to 45000 repair, above that good, and only 50000 itself is full.
INSTANTIATE_TEST_SUITE_P(Bases, StarbaseStatusTest,
                         ::testing::Values(BaseCase{"UnderAttack", 50000, 2, false, "ATTACK"},
                                           BaseCase{"CallingForHelp", 50000, 1, true, "HELP!"},
                                           BaseCase{"Dormant", 0, 0, false, "DORMANT"},
                                           BaseCase{"JustBelowATenth", 4999, 0, false, "WEAK"},
                                           BaseCase{"ExactlyATenth", 5000, 0, false, "REPAIR"},
                                           BaseCase{"NinetyPercent", 45000, 0, false, "REPAIR"},
                                           BaseCase{"AboveNinety", 45001, 0, false, "GOOD"},
                                           BaseCase{"Full", 50000, 0, false, "FULL"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EnemyBaseCase {
    const char* name;
    int energy;
    bool captured;
    bool shipThere;
    int enemies;
    const char* status;
};
QV_PRINTS_CASE_NAME(EnemyBaseCase)

class EnemyBaseStatusTest : public ShipTest, public ::testing::WithParamInterface<EnemyBaseCase> {};

TEST_P(EnemyBaseStatusTest, Word) {
    const EnemyBaseCase& c = GetParam();
    AddEnemyBase(2, 2, c.energy, c.captured);  // EnemyBaseMaxStrength 5000
    g.st.Galaxy[4][4] += static_cast<int16_t>(100 * c.enemies);
    // The ship starts in the base's quadrant, so it is moved away only for the cases that need it
    // elsewhere.
    if (!c.shipThere) PlaceShip(5, 5, 1, 1);
    EXPECT_EQ(EnemyBaseStatus(g.st), c.status);
}

// An uncaptured base is under attack when the ship is in its quadrant, a captured one when enemies
// are. Otherwise the energy is measured against 5000, and here weak ends at a quarter and not at a
// tenth: 1200 is 24% and weak, 1250 is 25% and in repair.
INSTANTIATE_TEST_SUITE_P(Bases, EnemyBaseStatusTest,
                         ::testing::Values(EnemyBaseCase{"ShipInItsQuadrant", 5000, false, true, 0, "ATTACK"},
                                           EnemyBaseCase{"CapturedUnderAttack", 5000, true, false, 1, "ATTACK"},
                                           EnemyBaseCase{"Dormant", 0, true, true, 0, "DORMANT"},
                                           EnemyBaseCase{"At24Percent", 1200, false, false, 0, "WEAK"},
                                           EnemyBaseCase{"AtAQuarter", 1250, false, false, 0, "REPAIR"},
                                           EnemyBaseCase{"Good", 4600, true, true, 0, "GOOD"},
                                           EnemyBaseCase{"Full", 5000, true, true, 0, "FULL"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportsTest, StarbaseStaysUnknownUntilSeenAndKnownAfterwards) {
    PlaceShip(4, 4, 4, 4);
    // The entry holds the quadrant's row and column, then the energy; 25000 of 50000 gives the 50%
    // expected below.
    g.st.StarbaseTable[1][1] = 2;
    g.st.StarbaseTable[1][2] = 7;
    g.st.StarbaseTable[1][3] = 25000;
    g.st.Galaxy[2][7] = 10;
    RefreshStarbaseReport(g);
    // The reference is taken once and read after later refreshes, so it relies on a refresh
    // rewriting the rows in place instead of rebuilding their storage.
    const BaseReportRow& row = g.views.bases.Rows[1];
    EXPECT_TRUE(row.Visible);
    EXPECT_FALSE(row.Known);
    EXPECT_FALSE(g.views.bases.Rows[2].Visible);
    // The base becomes known once the player's record equals the real galaxy value, here 10 on
    // both sides.
    g.st.KnownGalaxy[2][7] = 10;
    RefreshStarbaseReport(g);
    EXPECT_TRUE(row.Known);
    EXPECT_EQ(row.Quadrant, "2 , 7");
    EXPECT_EQ(row.Strength, "50%");
    EXPECT_EQ(row.Status, "REPAIR");
    g.st.Galaxy[2][7] = 110;  // the record is stale again, the base stays known
    RefreshStarbaseReport(g);
    EXPECT_TRUE(row.Known);
    EXPECT_EQ(row.Status, "ATTACK");
    // The sighting is remembered in element 0 of the entry. Without it the base would turn unknown
    // again as soon as the galaxy value moved from 10 to 110 and the record no longer matched.
    EXPECT_EQ(g.st.StarbaseTable[1][0], 1);
}

// Row 0 belongs to the enemy base and the numbered starbases start at row 1. It follows the same
// rule for becoming known, but remembers it in EnemyBaseKnown. The status is ATTACK despite 50%
// strength because the ship is in the quadrant.
TEST_F(ReportsTest, EnemyStarbaseRowAtTheBottom) {
    AddEnemyBase(2, 2, 2500);
    FillStarbaseReport(g);
    EXPECT_TRUE(g.views.bases.Rows[0].Visible);
    EXPECT_FALSE(g.views.bases.Rows[0].Known);
    g.st.KnownGalaxy[4][4] = g.st.Galaxy[4][4];
    RefreshStarbaseReport(g);
    EXPECT_EQ(g.views.bases.Rows[0].Caption, " Z");
    EXPECT_EQ(g.views.bases.Rows[0].Strength, "50%");
    EXPECT_EQ(g.views.bases.Rows[0].Status, "ATTACK");
    EXPECT_TRUE(g.st.EnemyBaseKnown);
}

// The expected figures are derived from the state: time left is 10.5 + 2 bonus days = 12.5, kills
// are 12 - 7 left - 2 captured = 3, a running rating of 625 is in tenths of a percent, and two
// damaged systems count as 2 whatever the size of the damage.
TEST_F(ReportsTest, GeneralReportFigures) {
    GameState& st = g.st;
    st.MissionType = 0;
    st.KillTarget = 12;
    st.EnemiesLeft = 7;
    st.EnemiesCaptured = 2;
    st.DaysLeft = 10.5f;
    st.BonusDays = 2;
    st.SkillLevel = 4;
    st.GameLength = 2;
    st.Torpedoes = 5;  // below 30 / 6 + 1
    st.Probes = 0;
    st.SystemDamage[3] = 1;
    st.SystemDamage[5] = 7;
    g.views.general.RunningRating = 625;
    RefreshGeneralReport(g);
    const GeneralReportModel& m = g.views.general;
    ASSERT_EQ(m.Mission.size(), 5u);
    EXPECT_EQ(m.Mission[0].Value, "12");
    EXPECT_EQ(m.Mission[1].Caption, "Time Left:");
    EXPECT_EQ(m.Mission[1].Value, "12.5");
    EXPECT_EQ(m.Mission[2].Caption, "Zorakis:");
    EXPECT_EQ(m.Mission[3].Value, "3");
    EXPECT_EQ(m.Mission[4].Value, "2");
    EXPECT_EQ(m.Skill.Value, "4M");
    EXPECT_EQ(m.Rating.Value, "62.5%");
    EXPECT_EQ(m.Torpedoes.Colour, 14);
    // Colour 12 is the red of an empty store and 14 the yellow of a low one; 0 in the cases
    // further down means neither.
    EXPECT_EQ(m.Probes.Colour, 12);
    EXPECT_EQ(m.SystemsOut.Value, "2");
    EXPECT_EQ(m.Quadrant.Value, "4,4");
    EXPECT_EQ(m.Energy.Value, "3000");
    st.Torpedoes = 0;
    // This mission type replaces the first row with the time used, which shows the same 12.5 with
    // its sign turned, and gives no rating.
    st.MissionType = 3;
    FillGeneralReport(g);
    EXPECT_EQ(m.Torpedoes.Colour, 12);
    EXPECT_EQ(m.Rating.Value, "N/A");
    EXPECT_EQ(m.Mission[0].Caption, "Time Used:");
    EXPECT_EQ(m.Mission[0].Value, "-12.5");
}

// The store runs low below a sixth of the bay plus one, in fractions of a torpedo.
struct TorpedoCase {
    const char* name;
    int16_t torpedoes, bay, torpedoClass, torpedoes2, bay2;
    int colour;
};
// Named in the test list by its case name.
void PrintTo(const TorpedoCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the game from ReportsTest and adds only the parameter interface, since inheriting
// TestWithParam as well would bring in the GoogleTest base class twice.
class TorpedoColourTest : public ReportsTest, public ::testing::WithParamInterface<TorpedoCase> {};

TEST_P(TorpedoColourTest, LowStoresShowYellowAndEmptyOnesRed) {
    const TorpedoCase& c = GetParam();
    g.st.Torpedoes = c.torpedoes;
    g.st.MaxTorpedoes = c.bay;
    g.st.TorpedoClass = c.torpedoClass;
    g.st.Torpedoes2 = c.torpedoes2;
    g.st.MaxTorpedoes2 = c.bay2;
    FillGeneralReport(g);
    EXPECT_EQ(g.views.general.Torpedoes.Colour, c.colour);
}

// The limit must not be worked out in whole numbers: 20 / 6 + 1 would then be 4, and a store of 4
// would no longer be below it. Class 2 torpedoes count only when TorpedoClass is 2, and then
// either store can set the colour, even while the other is full.
INSTANTIATE_TEST_SUITE_P(
    Stores, TorpedoColourTest,
    ::testing::Values(TorpedoCase{"FourOfTwentyIsLow", 4, 20, 1, 0, 0, 14},  // 4 < 4.33
                      TorpedoCase{"FiveOfTwentyIsNot", 5, 20, 1, 0, 0, 0},
                      TorpedoCase{"TwoOfTenClassTwoIsLow", 30, 30, 2, 2, 10, 14},  // 2 < 2.67
                      TorpedoCase{"ThreeOfTenClassTwoIsNot", 30, 30, 2, 3, 10, 0},
                      TorpedoCase{"ClassTwoIgnoredWithoutTheUpgrade", 30, 30, 1, 0, 10, 0},
                      TorpedoCase{"NoneLeftIsRed", 0, 20, 1, 0, 0, 12},
                      TorpedoCase{"NoClassTwoLeftIsRed", 30, 30, 2, 0, 10, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// The practice frame's count of the enemy: kills only, the ships captured left out.
TEST_F(ReportsTest, PracticeCountsKillsNotCaptures) {
    // The kills are 20 - 12 left - 3 captured = 5. This frame has three rows, so the enemy row is
    // the last one and there is none for captures.
    GameState& st = g.st;
    st.MissionType = 3;
    st.KillTarget = 20;
    st.EnemiesLeft = 12;
    st.EnemiesCaptured = 3;
    st.SystemsVisited = 4;
    FillGeneralReport(g);
    const GeneralReportModel& m = g.views.general;
    ASSERT_EQ(m.Mission.size(), 3u);
    EXPECT_EQ(m.Mission[1].Value, "4");
    EXPECT_EQ(m.Mission[2].Caption, "Zorakis:");
    EXPECT_EQ(m.Mission[2].Value, "5");
}

// Row 2 is what remains of the target: 6 - 2 visited = 4. With ContactMission set, InhabitedFound
// takes the place of the visits, so it becomes 6 - 1 = 5 and the caption of row 3 changes with it.
TEST_F(ReportsTest, ExploratoryFrameCountsFoundOrVisited) {
    GameState& st = g.st;
    st.MissionType = 2;
    st.SystemsTarget = 6;
    st.SystemsVisited = 2;
    st.InhabitedFound = 1;
    FillGeneralReport(g);
    EXPECT_EQ(g.views.general.Mission[2].Value, "4");
    EXPECT_EQ(g.views.general.Mission[3].Caption, "Visited:");
    st.ContactMission = 1;
    FillGeneralReport(g);
    EXPECT_EQ(g.views.general.Mission[2].Value, "5");
    EXPECT_EQ(g.views.general.Mission[3].Caption, "Found:");
}

// The bracketed number is the upgrade count for that mark, and only the energy entry is set here.
// The total of 40 torpedoes adds the 10 class 2 spaces to the ordinary bay of 30.
TEST_F(ReportsTest, UpgradeMarkTexts) {
    GameState& st = g.st;
    st.UpgradeCounts[1] = 2;
    EXPECT_EQ(UpgradeMarkText(st, "EN"), "(2) You have a 5000 unit capacity for energy.");
    st.TorpedoClass = 1;
    EXPECT_EQ(UpgradeMarkText(st, "PT"), "(0) You have no upgraded photon torpedos.");
    st.TorpedoClass = 2;
    st.Torpedoes2 = 4;
    st.MaxTorpedoes2 = 10;
    EXPECT_EQ(UpgradeMarkText(st, "PT"), "(0) You have 4 Class 2 photon torpedos.");
    EXPECT_EQ(UpgradeMarkText(st, "TB"),
              "(0) You can hold 40 torpedos." + kNewLine + "(10 spaces are for Class 2 photons)");
    st.SensorRange = 3;
    EXPECT_EQ(UpgradeMarkText(st, "SN"), "(0) You have Sensor Class 3.");
}

class StarListTest : public ShipTest {
protected:
    // Any value other than 0 puts the system on the list. The value is also a time in hundredths
    // of a day, from which the last column is worked out.
    void Visit(int slot, int stamp) { g.st.SolarSystems[slot][4][4].Visited = stamp; }
};

// The system exists but has not been visited, so it must stay off the list; a message tells the
// player why the list is empty.
TEST_F(StarListTest, EmptyAtTheStartAndSaysSo) {
    AddStarSystem(2, 2, "Tessaly");
    StarListShown(g);
    EXPECT_TRUE(g.views.stars.Entries.empty());
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text, "No stars have been recorded.");
}

// An eight-letter name gets eight blanks, while the nine-letter one with its notes mark gets none.
// The last column is the stamp less the days left: 2250 / 100 - 20 = 2.50. The entry at sector 5,6
// comes before the one at 2,3 because the list starts out alphabetical.
TEST_F(StarListTest, ShortNamesArePaddedByEight) {
    AddStarSystem(2, 3, "Abcdefgh");
    AddStarSystem(5, 6, "Abcdefghi");
    g.st.DaysLeft = 20;
    Visit(1, 2250);
    Visit(2, 2000);
    g.st.SolarSystems[2][4][4].Notes = "a dry world";
    FillStarList(g);
    ASSERT_EQ(g.views.stars.Entries.size(), 2u);
    EXPECT_EQ(g.views.stars.Entries[0], "* Abcdefghi\t 4 , 4\t 5 , 6\t0.00");
    EXPECT_EQ(g.views.stars.Entries[1], "Abcdefgh        \t 4 , 4\t 2 , 3\t2.50");
}

struct SortCase {
    const char* name;
    bool alphabetical;
    std::vector<std::string> expected;  // the names, in the order listed
};
QV_PRINTS_CASE_NAME(SortCase)

class StarListSortTest : public ShipTest, public ::testing::WithParamInterface<SortCase> {};

// Three systems in quadrant (4,4) and one in (2,1); "Mira" has notes.
TEST_P(StarListSortTest, Order) {
    AddStarSystem(2, 3, "zeta");
    AddStarSystem(5, 6, "Alpha");
    AddStarSystem(7, 7, "Mira");
    g.st.SolarSystems[3][4][4].Notes = "ringed";
    // AddStarSystem places a system in the ship's current quadrant, so the ship has to move before
    // "beta" is added.
    PlaceShip(2, 1, 4, 4);
    g.st.QuadStars = 0;  // the new quadrant's systems count from slot 1
    AddStarSystem(1, 1, "beta");
    // Each triple is a quadrant's row, column and number of systems; all four must be marked
    // visited or they would be missing from the list.
    for (auto [r, c, n] : {std::tuple{4, 4, 3}, std::tuple{2, 1, 1}})
        for (int s = 1; s <= n; ++s) g.st.SolarSystems[s][r][c].Visited = 1;
    // Setting the order also fills the list, so the entries can be read straight away.
    SetStarListOrder(g, GetParam().alphabetical);
    std::vector<std::string> names;
    // The name is the text before the first tab, and trimming takes off the padding. The notes
    // mark stays and is part of the expected names.
    for (const std::string& e : g.views.stars.Entries) names.push_back(TrimBlanks(e.substr(0, e.find('\t'))));
    EXPECT_EQ(names, GetParam().expected);
}

// The mark takes part in the alphabetical comparison, so "* Mira" comes ahead of "Alpha". By
// location the quadrant counts first and the sector second, which puts "beta" in 2,1 before the
// three systems of 4,4.
INSTANTIATE_TEST_SUITE_P(Orders, StarListSortTest,
                         ::testing::Values(SortCase{"Alphabetically", true, {"* Mira", "Alpha", "beta", "zeta"}},
                                           SortCase{"ByLocation", false, {"beta", "zeta", "Alpha", "* Mira"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StarListTest, ShowStarsListsUnvisitedSystems) {
    AddStarSystem(2, 3, "Zeta");
    g.st.ShowStarsFlag = kTrue;
    FillStarList(g);
    EXPECT_EQ(g.views.stars.Entries.size(), 1u);
}

// The name contains a comma just as the figures do, so the reader cannot split the entry at its
// first comma. The chosen quadrant and sector come back without the blanks used in the list, and
// accepting also empties and closes it.
TEST_F(StarListTest, AcceptReadsTheEntryBackEvenWithACommaInTheName) {
    AddStarSystem(2, 3, "Vega, North");
    Visit(1, 1);
    StarListShown(g);
    ASSERT_EQ(g.views.stars.Entries.size(), 1u);
    EXPECT_TRUE(StarListAccept(g, g.views.stars.Entries[0]));
    EXPECT_EQ(g.views.stars.ChosenQuadrant, "4,4");
    EXPECT_EQ(g.views.stars.ChosenSector, "2,3");
    EXPECT_TRUE(g.views.stars.Entries.empty());
    EXPECT_FALSE(g.views.stars.Open);
    // Text without a quadrant and sector is refused through the return value.
    EXPECT_FALSE(StarListAccept(g, "no figures here"));
}

TEST_F(StarListTest, InfoLooksTheSystemUpInItsOwnQuadrant) {
    AddStarSystem(2, 3, "Zeta");
    g.st.SolarSystems[1][4][4].PlanetCount = 3;
    g.st.SolarSystems[1][4][4].Notes = "  friendly  ";
    Visit(1, 1);
    FillStarList(g);
    // The entry is copied out of the list, so the test holds its own text while the ship moves.
    const std::string entry = g.views.stars.Entries[0];
    // With the ship in another quadrant, a lookup by its position would miss the system; the
    // quadrant has to come from the entry.
    PlaceShip(7, 7, 1, 1);
    StarListInfo(g, entry);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text,
              JoinLines({"System: Zeta", "", "Number of planets: 3", "", "Quadrant: 4,4     Sector: 2,3", "",
                         "Notes: ", "friendly"}));  // the box turns a tab into five blanks
    // The lookup must leave the ship's own quadrant as it was.
    EXPECT_EQ(g.st.QuadRow, 7);
}

}  // namespace
}  // namespace qv
