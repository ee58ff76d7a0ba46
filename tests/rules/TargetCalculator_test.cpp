/*
 * Exercises the target calculator from its labels to the finished jump. Neighbour circles,
 * starbases, grids, scan clicks and the star list write the Quadrant and Sector labels, and
 * CalculatorAccept jumps to the place they name. JumpToTarget shows course and distance in a
 * question and moves the ship on a yes, so a test fills shell.answers before calling it. The
 * labels start from the ship's own place, which is why PlaceShip comes before ResetCalculator.
 */
#include "computer/TargetCalculator.h"

#include <cmath>

#include "core/Text.h"
#include "core/Windows.h"
#include "planets/StarList.h"
#include "support/ShipFixture.h"

namespace qv::test {
namespace {

class CalculatorTest : public ShipTest {
protected:
    // The last question asked, or "".
    std::string LastQuestion() const {
        for (auto it = shell.messages.rbegin(); it != shell.messages.rend(); ++it)
            if (it->question) return it->text;
        return "";
    }
    CalculatorModel& Calc() { return g.views.calculator; }
};

// Course and distance as the calculator prints them, the jump refused so nothing
// moves: within a quadrant, straight up, straight down, and into the next quadrant.
TEST_F(CalculatorTest, PrintsTheDirectionAndTheDistanceInQuadrants) {
    struct Case {
        const char* name;
        int sr, sc;              // the ship's sector in quadrant (4,4)
        int tqr, tqc, tsr, tsc;  // the target
        const char* direction;
        const char* distance;
    };
    // A course counts steps of 45 degrees anticlockwise, with 1 pointing right: course 3 gives (3
    // - 1) x 45 = 90. The distance is in quadrants of eight sectors, so 3 sectors print 0.375, and
    // 8 rows with 8 columns print sqrt(128) / 8 = 1.414.
    const Case cases[] = {
        {"same quadrant to the right", 5, 5, 4, 4, 5, 8, "Direction: 1.000 (0.0°)", "Distance:0.375"},
        {"straight up", 5, 5, 4, 4, 2, 5, "Direction: 3.000 (90.0°)", "Distance:0.375"},
        {"straight down", 2, 5, 4, 4, 7, 5, "Direction: 7.000 (270.0°)", "Distance:0.625"},
        {"next quadrant left", 4, 4, 4, 3, 4, 4, "Direction: 5.000 (180.0°)", "Distance:1.000"},
        {"up and to the right", 5, 5, 3, 5, 5, 5, "Direction: 2.000 (45.0°)", "Distance:1.414"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceShip(4, 4, c.sr, c.sc);
        g.log.Clear();
        shell.answers = {kNo};
        const int32_t energy = g.st.Energy;
        // Both arguments are galaxy-wide sector counts, quadrant x 8 + sector: quadrant 4, sector
        // 5 gives 37. The difference from the ship's own count is a plain number of sectors, even
        // across a quadrant border.
        JumpToTarget(g, c.tqr * 8 + c.tsr, c.tqc * 8 + c.tsc);
        EXPECT_EQ(Log(), (std::vector<std::string>{"", c.direction, c.distance, "", "* Aborted *"}));
        EXPECT_EQ(g.st.Energy, energy);
        EXPECT_EQ(g.st.SectorRow, c.sr);
        EXPECT_EQ(g.st.SectorCol, c.sc);
    }
}

TEST_F(CalculatorTest, TheQuestionShowsTheDegreesAsAPlainNumber) {
    PlaceShip(4, 4, 5, 5);
    shell.answers = {kNo};
    JumpToTarget(g, 4 * 8 + 5, 4 * 8 + 8);
    EXPECT_EQ(LastQuestion(),
              "Direction: 1.000 (0°)" + kNewLine + "Distance: 0.375" + kNewLine + kNewLine + "Are you sure?");
    EXPECT_EQ(shell.messages.back().number, kMsgConfirmDirection);
}

TEST_F(CalculatorTest, AJumpOfEightSectorsCostsEighteenEnergyAndAThirdOfADay) {
    g.st.Shields = 0;
    const float days = g.st.DaysLeft;
    shell.answers = {kYes};
    // The costs in these tests fit 10 energy plus 1 per sector, and 0.04 days per sector: 8
    // sectors give 18 and 0.32, the 4 sectors of the damaged jump below give 14 and 0.16.
    JumpToTarget(g, 4 * 8 + 4, 5 * 8 + 4);
    EXPECT_EQ(g.st.Energy, 3000 - 18);
    EXPECT_NEAR(days - g.st.DaysLeft, 0.32, 1e-4);
    EXPECT_EQ(g.st.QuadCol, 5);
    EXPECT_EQ(g.st.SectorCol, 4);
}

// On course 2 a damaged engine goes round(4 x 0.707) = 3 columns right and 3 rows
// up, charged as 4 sectors.
TEST_F(CalculatorTest, DamagedWarpEnginesCutALongJumpToFourSectors) {
    PlaceShip(4, 4, 5, 5);
    g.st.SystemDamage[kWarpEngines] = 2;
    g.st.Shields = 0;
    shell.answers = {kYes};
    const float days = g.st.DaysLeft;
    JumpToTarget(g, 2 * 8 + 5, 6 * 8 + 5);
    EXPECT_NE(LastQuestion().find(kNewLine + "* " + g.tables.SystemNames[kWarpEngines] + " are damaged *" + kNewLine +
                                  " Max Warp is .5"),
              std::string::npos);
    // 3 rows up from 5 is 2 and 3 columns right is 8, so the shortened jump just stays inside the
    // quadrant.
    EXPECT_EQ(g.st.QuadRow, 4);
    EXPECT_EQ(g.st.QuadCol, 4);
    EXPECT_EQ(g.st.SectorRow, 2);
    EXPECT_EQ(g.st.SectorCol, 8);
    EXPECT_EQ(g.st.Energy, 3000 - 14);
    EXPECT_NEAR(days - g.st.DaysLeft, 0.16, 1e-4);
}

TEST_F(CalculatorTest, AShortJumpIsNotCutByDamagedEngines) {
    g.st.SystemDamage[kWarpEngines] = 2;
    g.st.Shields = 0;
    shell.answers = {kYes};
    JumpToTarget(g, 4 * 8 + 4, 4 * 8 + 7);
    EXPECT_EQ(LastQuestion().find("damaged"), std::string::npos);
    EXPECT_EQ(g.st.SectorCol, 7);
    EXPECT_EQ(g.st.Energy, 3000 - 13);
}

// The neighbours the computer picks. Records are given by neighbour circle
// (0 up-left .. 7 down-right); the others stay unknown.
TEST_F(CalculatorTest, TheComputerPicksANeighbourByItsRecord) {
    struct Case {
        const char* name;
        NeighbourRule rule;
        int sr, sc;
        // Circle and record. A record is enemies x 100 + starbase number x 10 + stars, so 211
        // holds two enemies, starbase 1 and one star.
        std::vector<std::pair<int, int>> records;
        int chosen;  // -1: nothing chosen
    };
    // On a tie the ship's sector decides: from row 2 the top edge is nearer and circle 1 wins,
    // from row 7 the bottom edge and circle 6. Safety goes by the hundreds, so 12 counts as no
    // enemies and beats 100, while 900 is too many to be chosen.
    const Case cases[] = {
        {"stars: the nearer edge of two alike", NeighbourRule::MostStars, 2, 4, {{1, 2}, {6, 2}}, 1},
        {"stars: the nearer edge, the other way", NeighbourRule::MostStars, 7, 4, {{1, 2}, {6, 2}}, 6},
        {"stars: the most stars", NeighbourRule::MostStars, 4, 4, {{1, 1}, {4, 3}, {6, 2}}, 4},
        {"stars: all unknown", NeighbourRule::MostStars, 4, 4, {}, -1},
        {"stars: known but starless", NeighbourRule::MostStars, 4, 4, {{0, 100}, {3, 0}}, -1},
        {"zorakis: the most enemies", NeighbourRule::MostEnemies, 4, 4, {{2, 100}, {5, 300}, {7, 211}}, 5},
        {"safety: never an unknown quadrant", NeighbourRule::Safest, 4, 4, {{3, 300}}, 3},
        {"safety: the fewest enemies", NeighbourRule::Safest, 4, 4, {{0, 200}, {7, 12}, {2, 100}}, 7},
        {"safety: nothing under nine enemies", NeighbourRule::Safest, 4, 4, {{0, 900}, {4, 903}}, -1},
    };
    constexpr int dr[8] = {-1, -1, -1, 0, 0, 1, 1, 1}, dc[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // -1 stands for unknown and must differ from 0, which is a known, empty quadrant.
        for (int r = 1; r <= 8; ++r)
            for (int col = 1; col <= 8; ++col) g.st.KnownGalaxy[r][col] = -1;
        for (auto [i, v] : c.records) g.st.KnownGalaxy[4 + dr[i]][4 + dc[i]] = static_cast<int16_t>(v);
        PlaceShip(4, 4, c.sr, c.sc);
        ResetCalculator(g);
        PickNeighbour(g, c.rule);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(Calc().Neighbour[i], i == c.chosen) << "circle " << i;
        EXPECT_EQ(Calc().Quadrant, c.chosen < 0 ? "4,4" : PlaceLabel(4 + dr[c.chosen], 4 + dc[c.chosen]));
    }
}

TEST_F(CalculatorTest, ANeighbourOutsideTheGalaxyCannotBeChecked) {
    PlaceShip(1, 1, 4, 4);
    ResetCalculator(g);
    // From quadrant (1,1), circle 0 would lead to (0,0), off the map, so the check does not take
    // and the label stays.
    ChooseNeighbour(g, 0, true);
    EXPECT_FALSE(Calc().Neighbour[0]);
    EXPECT_EQ(Calc().Quadrant, "1,1");
    ChooseNeighbour(g, 7, true);
    EXPECT_TRUE(Calc().Neighbour[7]);
    EXPECT_EQ(Calc().Quadrant, "2,2");
}

TEST_F(CalculatorTest, ClosestSectorContinuesTheShipsSectorIntoTheTarget) {
    struct Case {
        const char* name;
        const char* quadrant;
        const char* sector;
    };
    // Where the target quadrant differs in row or column, that coordinate takes the edge facing
    // the ship: 8 if the target lies up or left, 1 if down or right. A coordinate that matches
    // keeps the ship's sector, so quadrant (4,5) gives 3,1. The down case is two quadrants away
    // and still gives row 1.
    const Case cases[] = {
        {"up-left", "3,3", "8,8"},
        {"right", "4,5", "3,1"},
        {"down", "6,4", "1,6"},
        {"own quadrant: unchanged", "4,4", "3,6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceShip(4, 4, 3, 6);
        ResetCalculator(g);
        Calc().Quadrant = c.quadrant;
        ClosestSector(g);
        EXPECT_EQ(Calc().Sector, c.sector);
    }
}

class CalculatorBaseTest : public CalculatorTest {
protected:
    // Places starbase b and adds b x 10 to the true map, as in the records. It touches neither the
    // located flag nor KnownGalaxy, so the player does not know of the base until a test says so.
    void Base(int b, int qr, int qc, int sr, int sc) {
        g.st.StarbaseTable[b][kBaseQuadRow] = static_cast<int16_t>(qr);
        g.st.StarbaseTable[b][kBaseQuadCol] = static_cast<int16_t>(qc);
        g.st.StarbaseTable[b][kBaseEnergy] = 40000;
        g.st.StarbaseSectors[b][1] = static_cast<int16_t>(sr);
        g.st.StarbaseSectors[b][2] = static_cast<int16_t>(sc);
        g.st.Galaxy[qr][qc] = static_cast<int16_t>(g.st.Galaxy[qr][qc] + b * 10);
    }
};

TEST_F(CalculatorBaseTest, AStarbaseInAnUnknownQuadrantCannotBePickedUntilLocated) {
    Base(2, 7, 7, 1, 1);
    ResetCalculator(g);
    ChooseBase(g, 2, true);
    EXPECT_FALSE(Calc().Base[2]);
    EXPECT_EQ(Calc().Quadrant, "4,4");
    g.st.StarbaseTable[2][kBaseLocated] = 1;
    ChooseBase(g, 2, true);
    EXPECT_TRUE(Calc().Base[2]);
    EXPECT_EQ(Calc().Quadrant, "7,7");
    // The located flag is taken away again to show that a known quadrant is enough by itself.
    g.st.StarbaseTable[2][kBaseLocated] = 0;
    g.st.KnownGalaxy[7][7] = g.st.Galaxy[7][7];
    ChooseBase(g, 2, true);
    EXPECT_TRUE(Calc().Base[2]);
    g.st.StarbaseTable[2][kBaseEnergy] = -1000;
    ChooseBase(g, 2, true);
    EXPECT_FALSE(Calc().Base[2]);
}

TEST_F(CalculatorBaseTest, ClosestPicksTheNearestKnownStarbaseAndTheEnemyBaseOnlyWhenCaptured) {
    Base(1, 8, 8, 8, 8);
    Base(3, 4, 6, 4, 4);
    for (int b : {1, 3}) g.st.StarbaseTable[b][kBaseLocated] = 1;
    g.st.EnemyBase[kEnemyBaseQuadRow] = 4;
    g.st.EnemyBase[kEnemyBaseQuadCol] = 5;
    g.st.EnemyBase[kEnemyBaseSectorRow] = 4;
    g.st.EnemyBase[kEnemyBaseSectorCol] = 4;
    g.st.EnemyBase[kEnemyBaseEnergy] = 3000;
    // The enemy base is known and nearer than base 3, one quadrant off against two, yet it is
    // passed over until its captured flag is set. It uses index 0 of the Base circles.
    g.st.EnemyBaseKnown = kTrue;
    ResetCalculator(g);
    ClosestBase(g);
    EXPECT_TRUE(Calc().Base[3]);
    EXPECT_EQ(Calc().Quadrant, "4,6");
    g.st.EnemyBase[kEnemyBaseCaptured] = 1;
    ClosestBase(g);
    EXPECT_TRUE(Calc().Base[0]);
    EXPECT_FALSE(Calc().Base[3]);
    EXPECT_EQ(Calc().Quadrant, "4,5");
}

TEST_F(CalculatorTest, ScanClicksAndRecordClicksSetTheTargetWhileItWaits) {
    OpenCalculator(g);
    EXPECT_TRUE(shell.IsVisible(frmTargetCalculator));
    // -1 means the calculator waits for a click. A click is stored as its zero-based index plus 1,
    // so it cannot be confused with -1 or with 0, which means that nobody waits.
    EXPECT_EQ(g.st.SelectingSectors, -1);
    ChooseNeighbour(g, 1, true);
    g.st.SelectingSectors = 3 * 8 + 6 + 1;  // the scan view's click on sector (4,7)
    CalculatorCheckSRS(g);
    EXPECT_EQ(Calc().Sector, "4,7");
    EXPECT_EQ(g.st.SelectingSectors, -1);
    EXPECT_FALSE(Calc().Neighbour[1]);
    g.st.SelectingQuadrant = 5 * 8 + 1 + 1;  // the galactic record's panel of quadrant (6,2)
    CalculatorCheckCOM(g);
    EXPECT_EQ(Calc().Quadrant, "6,2");
    EXPECT_EQ(g.st.SelectingQuadrant, -1);
    CalculatorCancel(g);
    EXPECT_FALSE(shell.IsVisible(frmTargetCalculator));
    EXPECT_EQ(g.st.SelectingSectors, 0);
    EXPECT_EQ(g.st.SelectingQuadrant, 0);
    // Cancel kept the labels; the next opening starts from the ship again.
    EXPECT_EQ(Calc().Quadrant, "6,2");
    OpenCalculator(g);
    EXPECT_EQ(Calc().Quadrant, "4,4");
    EXPECT_EQ(Calc().Sector, "4,4");
}

TEST_F(CalculatorTest, AcceptJumpsToTheLabelsAndStopsWaiting) {
    OpenCalculator(g);
    // The grids count from 0, without the extra 1 of the clicks: 4 x 8 + 3 = 35 is row 5, column
    // 4.
    ChooseQuadrantFromGrid(g, 4 * 8 + 3);  // quadrant (5,4)
    ChooseSectorFromGrid(g, 1 * 8 + 5);    // sector (2,6)
    shell.answers = {kYes};
    CalculatorAccept(g);
    EXPECT_FALSE(shell.IsVisible(frmTargetCalculator));
    EXPECT_EQ(g.st.SelectingSectors, 0);
    EXPECT_EQ(g.st.QuadRow, 5);
    EXPECT_EQ(g.st.QuadCol, 4);
    EXPECT_EQ(g.st.SectorRow, 2);
    EXPECT_EQ(g.st.SectorCol, 6);
    EXPECT_EQ(g.st.SectorMap[2][6], kShip);
}

TEST_F(CalculatorTest, TheStarListsChoiceBecomesTheTarget) {
    AddStarSystem(2, 3, "Tessaly");
    OpenCalculator(g);
    ChooseNeighbour(g, 2, true);
    g.views.stars.Open = true;
    // The choice replaces the neighbour checked before: circle 2 stands for quadrant 3,5, and the
    // star brings back 4,4 with its own sector 2,3.
    ASSERT_TRUE(StarListAccept(g, StarListEntry(g.st, 1, 4, 4)));
    EXPECT_EQ(Calc().Quadrant, "4,4");
    EXPECT_EQ(Calc().Sector, "2,3");
    EXPECT_FALSE(Calc().Neighbour[2]);
}

}  // namespace
}  // namespace qv::test
