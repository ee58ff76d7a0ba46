// The assimilating vessel's own rules: who pulls which ship in and how far the
// beam reaches, the tractor beam's hold, the vessel closing in and striking, the
// star systems it absorbs and the race's reset once its vessel is gone.
#include "tactical/Assimilator.h"

#include <ostream>

#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "support/ShipFixture.h"
#include "tactical/Assimilation.h"
#include "tactical/AssimilatorHits.h"
#include "tactical/PullIn.h"
#include "turn/EndOfTurn.h"

namespace qv::test {
namespace {

// Shared by the suites below. PlaceVessel writes the vessel's state straight into the game, so a
// test can start with it present without playing through its arrival, and SystemsDestroyed
// measures what its strikes did to the ship.
class AssimilatorTest : public ShipTest {
protected:
    // The position array and the sector map must agree: entries 1 and 2 take the ship's own
    // quadrant, 3 and 4 the sector. A sector used by an earlier placement is not emptied, so a
    // test that places the vessel twice has to clear it itself.
    void PlaceVessel(int sr, int sc, int32_t strength = 500000) {
        GameState& st = g.st;
        st.AssimilatorPos[1] = st.QuadRow;
        st.AssimilatorPos[2] = st.QuadCol;
        st.AssimilatorPos[3] = static_cast<int16_t>(sr);
        st.AssimilatorPos[4] = static_cast<int16_t>(sc);
        st.AssimilatorStrength = strength;
        // -1 goes with a vessel that has arrived; a turn that finds the vessel gone sets the
        // countdown back to 0.
        st.AssimilatorCountdown = -1;
        st.AssimilatorComing = kTrue;
        st.SectorMap[sr][sc] = kAssimilator;
    }
    // Damage of 7 or more counts as destroyed, so the 8 that DestroySystem leaves is included.
    // Systems are numbered from 1.
    int SystemsDestroyed() const {
        int n = 0;
        for (int s = 1; s <= 8; ++s)
            if (g.st.SystemDamage[s] >= 7) ++n;
        return n;
    }
};

// Who pulls: an enemy at (1,5) with a friendly starbase at (1,1), or the vessel
// in row 8 at a given distance from an enemy at (8,5).
struct PullCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters and
    // digits.
    const char* name;
    bool starbase;
    int vesselCol;  // 0: no vessel in the quadrant
    // The enemy's strength, which also tells its condition: above 0 it fights, 0 is a captured
    // ship and below 0 a wreck.
    int strength;
    bool pulled;
};
// GoogleTest finds this through the namespace of PullCase; without it a failure would show the
// struct as raw bytes.
void PrintTo(const PullCase& c, std::ostream* os) {
    *os << c.name;
}

class PullTest : public AssimilatorTest, public ::testing::WithParamInterface<PullCase> {};

// One body serves both outcomes: a ship left alone must still be in its slot and on the map with
// nothing logged, while a pulled one is checked against the costs and gains of whichever puller
// took it.
TEST_P(PullTest, OnlyTheRightPullerTakesTheShipIn) {
    const PullCase& c = GetParam();
    int enemyRow = 1;
    if (c.starbase) AddStarbase(1, 1, 1);
    if (c.vesselCol > 0) {
        PlaceVessel(8, c.vesselCol);
        // Sharing row 8 makes the distance the plain difference in columns: from column 2 to 5 is
        // three sectors, from column 1 it is four.
        enemyRow = 8;
    }
    const int slot = AddEnemy(enemyRow, 5, c.strength);
    // Read after the enemy is added, so that a later difference is the work of PullIn alone.
    const int galaxyBefore = g.st.Galaxy[4][4];
    PullIn(g, slot, g.st.QuadStarbase);
    const bool gone = g.st.QuadEnemies[slot][1] == 0;
    EXPECT_EQ(gone, c.pulled);
    EXPECT_EQ(g.st.SectorMap[enemyRow][5] == kEnemy, !c.pulled);
    if (!c.pulled) {
        EXPECT_TRUE(Log().empty());
        return;
    }
    EXPECT_EQ(g.st.QuadEnemyStrength[slot], -1000);
    if (c.vesselCol > 0) {
        EXPECT_TRUE(Logged("The BadGuy have destroyed a Zoraki warbird!"));
        // The sectors strictly between the two, each costing the vessel 100. With the vessel in
        // column 2 that is 5 - 2 - 1 = 2, and an enemy of strength 100 gives back 1000: 500000 -
        // 200 + 1000 = 500800.
        const int steps = 5 - c.vesselCol - 1;
        EXPECT_EQ(g.st.AssimilatorStrength, 500000 - 100 * steps + 10 * c.strength);
        EXPECT_EQ(g.st.Galaxy[4][4], galaxyBefore - 100);
        EXPECT_EQ(g.st.SectorMap[8][c.vesselCol], kAssimilator);
    } else {
        EXPECT_TRUE(Logged("Captured Zoraki pulled into starbase."));
        EXPECT_EQ(g.st.StarbaseTable[1][3], 50000 - 3 * 100);  // three sectors along row 1
        EXPECT_EQ(g.st.SectorMap[1][1], kStarbase);
        EXPECT_EQ(g.st.Galaxy[4][4], galaxyBefore);
    }
    // Sweeps from the sector beside the puller to where the enemy began, since a ship drawn in
    // step by step could leave its mark on the map along the way.
    for (int col = (c.vesselCol > 0 ? c.vesselCol : 1) + 1; col <= 5; ++col)
        EXPECT_EQ(g.st.SectorMap[enemyRow][col], kEmpty) << col;
    EXPECT_TRUE(SoundPlayed("ZDOCK.WAV"));
}

// The two vessel distances sit on either side of its reach. The last case is within that reach,
// yet a captured ship stays put because only a starbase takes those.
INSTANTIATE_TEST_SUITE_P(Pullers, PullTest,
                         ::testing::Values(PullCase{"StarbaseTakesACapturedShip", true, 0, 0, true},
                                           PullCase{"StarbaseLeavesAFightingShip", true, 0, 100, false},
                                           PullCase{"StarbaseLeavesAWreck", true, 0, -1, false},
                                           PullCase{"VesselThreeSectorsAwayPulls", false, 2, 100, true},
                                           PullCase{"VesselFourSectorsAwayDoesNot", false, 1, 100, false},
                                           PullCase{"NoStarbaseForACapturedShipBesideTheVessel", false, 2, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The blocker in column 3 leaves room for one step, from column 5 to 4. The starbase still pays
// 100 for that step, and the ship keeps its slot with its new position.
TEST_F(AssimilatorTest, AShipInTheWayStopsThePull) {
    AddStarbase(1, 1, 1);
    const int slot = AddEnemy(1, 5, 0);
    AddEnemy(1, 3, 100);
    PullIn(g, slot, 1);
    EXPECT_EQ(g.st.QuadEnemies[slot][1], 1);
    EXPECT_EQ(g.st.QuadEnemies[slot][2], 4);
    EXPECT_EQ(g.st.SectorMap[1][4], kEnemy);
    EXPECT_EQ(g.st.SectorMap[1][5], kEmpty);
    EXPECT_EQ(g.st.StarbaseTable[1][3], 50000 - 100);
    EXPECT_FALSE(Logged("Captured Zoraki pulled into starbase."));
}

// Next to the ship the vessel's beam takes hold unless its beam is out of order.
struct HoldCase {
    int wait;
    bool held;
};
void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << "wait " << c.wait;
}
class HoldTest : public AssimilatorTest, public ::testing::WithParamInterface<HoldCase> {};

// The number of strikes depends on chance, so ten seeds are tried. Damage and the timer are reset
// for each one; otherwise destroyed systems would add up past the limit of two and an earlier lock
// could pass for a new one.
TEST_P(HoldTest, TheTractorLocksOnlyWhileItsBeamWorks) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        g.rng.Seed(seed);
        for (int s = 1; s <= 8; ++s) g.st.SystemDamage[s] = 0;
        g.views.scan.TractorTimerRunning = false;
        g.st.AssimilatorWait = static_cast<int16_t>(GetParam().wait);
        PlaceVessel(4, 5);
        AssimilatorShipTurn(g);
        EXPECT_EQ(g.views.scan.TractorTimerRunning, GetParam().held) << seed;
        EXPECT_EQ(g.st.AssimilatorPos[3], 4);
        EXPECT_EQ(g.st.AssimilatorPos[4], 5);
        // Next door it strikes once, often twice.
        EXPECT_GE(SystemsDestroyed(), 1);
        EXPECT_LE(SystemsDestroyed(), 2);
        g.st.SectorMap[4][5] = kEmpty;
    }
}
INSTANTIATE_TEST_SUITE_P(Waits, HoldTest, ::testing::Values(HoldCase{0, true}, HoldCase{1, false}, HoldCase{3, false}));

// The step is diagonal, from (1,8) to (2,7). Position, sector map and scanner icon must all move
// together, and the old sector must be emptied.
TEST_F(AssimilatorTest, FurtherOffItClosesInOneStepAndStrikesNothing) {
    PlaceVessel(1, 8);
    AssimilatorShipTurn(g);
    EXPECT_EQ(g.st.AssimilatorPos[3], 2);
    EXPECT_EQ(g.st.AssimilatorPos[4], 7);
    EXPECT_EQ(g.st.SectorMap[2][7], kAssimilator);
    EXPECT_EQ(g.st.SectorMap[1][8], kEmpty);
    EXPECT_EQ(g.views.scan.Icon[2][7], kIconAssimilator);
    EXPECT_TRUE(SoundPlayed("BGMOVE.WAV"));
    EXPECT_EQ(SystemsDestroyed(), 0);
    EXPECT_FALSE(g.views.scan.TractorTimerRunning);
}

// The system stands exactly where the vessel's closing step from (2,7) lands. The units digit of
// the galaxy entry counts stars, so it has to drop along with QuadStars.
TEST_F(AssimilatorTest, MovingOntoAStarSystemAbsorbsIt) {
    AddStarSystem(3, 6, "Tessaly");
    PlaceVessel(2, 7);
    AssimilatorShipTurn(g);
    EXPECT_EQ(g.st.AssimilatorPos[3], 3);
    EXPECT_EQ(g.st.AssimilatorPos[4], 6);
    EXPECT_EQ(g.st.SectorMap[3][6], kAssimilator);
    EXPECT_EQ(g.st.Galaxy[4][4] % 10, 0);
    EXPECT_EQ(g.st.QuadStars, 0);
    EXPECT_EQ(g.st.StarsAssimilated, 1);
}

TEST_F(AssimilatorTest, TheTractorTickHoldsOnlyFromNextDoor) {
    PlaceVessel(4, 5);
    g.views.scan.TractorTimerRunning = true;
    TractorTick(g);
    EXPECT_TRUE(g.views.scan.TractorTimerRunning);
    for (int line = 6; line <= 9; ++line) EXPECT_TRUE(g.views.scan.Phaser[line].Visible) << line;
    g.st.AssimilatorPos[4] = 6;
    TractorTick(g);
    EXPECT_FALSE(g.views.scan.TractorTimerRunning);
    for (int line = 6; line <= 9; ++line) EXPECT_FALSE(g.views.scan.Phaser[line].Visible) << line;
}

// Set up by hand because PlaceVessel works only in the ship's quadrant. The 310 stands for three
// enemies, one starbase and no stars, and the starbase's table row must point to the same quadrant
// (1,1).
TEST_F(AssimilatorTest, AwayFromTheShipItWipesOutTheEnemiesAndTheStarbase) {
    GameState& st = g.st;
    st.AssimilatorPos[1] = st.AssimilatorPos[2] = 1;
    st.AssimilatorPos[3] = st.AssimilatorPos[4] = 1;
    st.AssimilatorStrength = 1000000;
    st.AssimilatorCountdown = -1;
    st.Galaxy[1][1] = 310;
    st.StarbaseTable[1][1] = st.StarbaseTable[1][2] = 1;
    st.StarbaseTable[1][3] = 40000;
    AssimilatorShipTurn(g);
    EXPECT_EQ(st.Galaxy[1][1], 0);
    EXPECT_EQ(st.KnownGalaxy[1][1], 0);
    EXPECT_EQ(st.StarbaseTable[1][3], -1000);
    EXPECT_EQ(st.StarbasesLost, 1);
    EXPECT_EQ(st.StarbasesAssimilated, 1);
    EXPECT_TRUE(Logged("Starbase 1 has been destroyed by the BadGuy!"));
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(shell.messages[0].text, "Message from Starbase 1:" + kNewLine + "EMERGENCY! EMERGENCY! HOSTILE S..." +
                                          kNewLine + "*** TRANSMISSION INTERRUPTED ***");
}

// Assimilating a quadrant's systems: the slots behind move down, the units digit
// counts one fewer, and a visited system leaves the visited count.
struct StarCase {
    int stars, slot;
    bool visited;
};
void PrintTo(const StarCase& c, std::ostream* os) {
    *os << c.stars << " stars, slot " << c.slot << (c.visited ? " visited" : "");
}
class StarTest : public AssimilatorTest, public ::testing::WithParamInterface<StarCase> {};

// With three systems and slot 2 taken, Corvane moves from slot 3 to 2, slot 3 is cleared and the
// galaxy entry goes from 103 to 102. When the last slot is taken nothing moves, and only the
// clearing is checked.
TEST_P(StarTest, TheSystemLeavesItsQuadrant) {
    const StarCase& c = GetParam();
    GameState& st = g.st;
    const char* names[] = {"", "Aldemar", "Brisk", "Corvane"};
    for (int s = 1; s <= c.stars; ++s) {
        SolarSystem& sys = st.SolarSystems[s][2][2];
        // Names are padded with blanks to 20 characters, which is why the comparison below trims
        // them.
        sys.Name = (std::string(names[s]) + std::string(20, ' ')).substr(0, 20);
        sys.SectorRow = sys.SectorCol = static_cast<int16_t>(s);
    }
    st.SolarSystems[c.slot][2][2].Visited = c.visited ? 5 : 0;
    st.SystemsVisited = 4;
    st.Galaxy[2][2] = static_cast<int16_t>(100 + c.stars);
    AssimilateStar(g, 2, 2, c.slot);
    EXPECT_EQ(st.Galaxy[2][2], 100 + c.stars - 1);
    EXPECT_EQ(st.StarsAssimilated, 1);
    EXPECT_EQ(st.SystemsVisited, c.visited ? 3 : 4);
    for (int s = c.slot; s < c.stars; ++s) EXPECT_EQ(TrimBlanks(st.SolarSystems[s][2][2].Name), names[s + 1]);
    EXPECT_EQ(st.SolarSystems[c.stars][2][2].SectorRow, 0);
}
INSTANTIATE_TEST_SUITE_P(Systems, StarTest,
                         ::testing::Values(StarCase{1, 1, false}, StarCase{3, 2, true}, StarCase{3, 3, false}));

TEST_F(AssimilatorTest, PeopleOfAnAbsorbedSystemInTheShipsQuadrantCallForHelp) {
    AddStarSystem(2, 2, "Tessaly");
    SolarSystem& sys = g.st.SolarSystems[1][4][4];
    sys.PlanetCount = 3;
    // Of the three planets only the second is given a code here, and the call comes from it: the
    // message names Tessaly II.
    sys.Planets[2].Code = 2 * 16384;
    AssimilateStar(g, 4, 4, 1);
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(shell.messages[0].text, "Message from Tessaly II:" + kNewLine + kNewLine + "THIS IS A DISTRESS CALL." +
                                          kNewLine + "OUR PLANET IS BEING DEMOLISHED BY A RACE KNOWN ONLY" + kNewLine +
                                          "AS THE BADGUY.  THEY HAVE BEGUN TO ASSIMILATE OUR" + kNewLine +
                                          "PEOPLE INTO BEINGS LIKE THEMSELVES.");
    EXPECT_EQ(g.st.Galaxy[4][4] % 10, 0);
}

// Strength 0 with the countdown still at -1 describes a vessel lost after it arrived. The next
// ship turn clears both the countdown and the accumulated gain.
TEST_F(AssimilatorTest, AVesselDestroyedSinceItsArrivalLeavesTheRaceUnsummoned) {
    g.st.AssimilatorCountdown = -1;
    g.st.AssimilatorStrength = 0;
    g.st.AssimilatorGain = 300;
    AssimilatorShipTurn(g);
    EXPECT_EQ(g.st.AssimilatorCountdown, 0);
    EXPECT_EQ(g.st.AssimilatorGain, 0);
}

TEST_F(AssimilatorTest, ADestroyedVesselStaysGoneUntilTheRaceIsSummonedAgain) {
    PlaceVessel(1, 1);
    DestroyAssimilator(g);
    EXPECT_EQ(g.st.AssimilatorsDestroyed, 1);
    EXPECT_EQ(g.st.SectorMap[1][1], kEmpty);
    // Both routines run in each round, so neither may restart the countdown or give the vessel a
    // quadrant again.
    for (int turn = 0; turn < 20; ++turn) {
        AssimilatorShipTurn(g);
        EndOfTurn(g);
        EXPECT_EQ(g.st.AssimilatorPos[1], 0) << turn;
        EXPECT_EQ(g.st.AssimilatorCountdown, 0) << turn;
    }
}

// The return value is the system actually destroyed. Asking for one already wrecked picks another,
// and with none left the result is 0 and the ship is lost, ending the game.
TEST_F(AssimilatorTest, DestroySystemTakesTheOneAskedForWhileItWorks) {
    EXPECT_EQ(DestroySystem(g, 3), 3);
    EXPECT_EQ(g.st.SystemDamage[3], 8);
    EXPECT_TRUE(Logged("Long range scanners destroyed!") || Logged(g.tables.SystemNames[3] + " destroyed!"));
    const int other = DestroySystem(g, 3);
    EXPECT_NE(other, 3);
    EXPECT_GE(other, 1);
    for (int s = 1; s <= 8; ++s) g.st.SystemDamage[s] = 8;
    EXPECT_EQ(DestroySystem(g, 0), 0);
    EXPECT_FALSE(g.st.GameInProgress);
    EXPECT_TRUE(g.st.ShipDestroyed);
}

}  // namespace
}  // namespace qv::test
