/*
 * Exercises the ways an enemy or a starbase is struck off the mission record: a direct kill of a
 * visible or cloaked ship, and a solar flare that hits one random neighbour of its star. Each test
 * lays out the quadrant by hand through the fixture, makes the call on the shared `g`, then reads
 * back the map, the slot lists and the totals, which must all change together. Warships count in
 * hundreds in the galaxy cell, here the one at 4,4. The flare tests for warships and the ship
 * repeat over fixed seeds, because chance picks the target.
 */
#include "tactical/EnemyRemoval.h"

#include "core/Messages.h"
#include "support/CaseName.h"
#include "support/ShipFixture.h"

namespace qv::test {
namespace {

class EnemyRemovalTest : public ShipTest {
protected:
    EnemyRemovalTest() { g.st.EnemiesLeft = 10; }
};

TEST_F(EnemyRemovalTest, ADestroyedWarshipLeavesTheMapTheListAndTheCounts) {
    const int slot = AddEnemy(2, 3);
    // The second warship shows that a single kill is taken off: two make 200 in the galaxy cell,
    // and 200 - 100 leaves 100.
    AddEnemy(6, 6);
    DestroyEnemy(g, slot);
    EXPECT_EQ(g.st.SectorMap[2][3], kEmpty);
    EXPECT_EQ(g.views.scan.Icon[2][3], kIconEmpty);
    EXPECT_EQ(g.st.QuadEnemies[slot][1], 0);
    EXPECT_EQ(g.st.QuadEnemies[slot][2], 0);
    // The slot is emptied in place: position zero, strength -1000. The other warship is not moved
    // into it.
    EXPECT_EQ(g.st.QuadEnemyStrength[slot], -1000);
    EXPECT_EQ(g.st.Galaxy[4][4], 100);
    EXPECT_EQ(g.st.EnemiesLeft, 9);
    EXPECT_TRUE(SoundPlayed("EXPLODE.WAV"));
    EXPECT_TRUE(g.views.scan.Drawing.empty());  // the explosion was cleared away
}

TEST_F(EnemyRemovalTest, ACapturedWarshipDestroyedOnlyTakesItsCaptureBack) {
    const int slot = AddEnemy(2, 3, 0);
    g.st.QuadEnemyCaptured[slot] = 1;
    g.st.EnemiesCaptured = 2;
    g.st.Galaxy[4][4] = 0;  // the capture already took it off the galaxy
    // The captured flag changes what is counted. EnemiesCaptured drops from 2 to 1, while
    // EnemiesLeft stays at 10 and the galaxy cell at 0; taking off another 100 would make it -100.
    DestroyEnemy(g, slot);
    EXPECT_EQ(g.st.QuadEnemyCaptured[slot], 0);
    EXPECT_EQ(g.st.EnemiesCaptured, 1);
    EXPECT_EQ(g.st.EnemiesLeft, 10);
    EXPECT_EQ(g.st.Galaxy[4][4], 0);
    EXPECT_EQ(g.st.SectorMap[2][3], kEmpty);
}

TEST_F(EnemyRemovalTest, ADestroyedCloakedShipKeepsTheQuadrantsCount) {
    const int slot = AddCloaked(7, 7);
    DestroyCloaked(g, slot);
    EXPECT_EQ(g.st.SectorMap[7][7], kEmpty);
    EXPECT_EQ(g.st.QuadCloaked[slot][1], 0);
    EXPECT_EQ(g.st.QuadCloakedStrength[slot], -1000);
    EXPECT_EQ(g.st.EnemiesLeft, 9);
    // Only the mission total falls. The quadrant's figure stays at 1, so it cannot be read as the
    // number of cloaked ships still alive.
    EXPECT_EQ(g.st.CloakedShips[4][4], 1);
}

// A star in the corner has three neighbours inside the quadrant; a warship on
// each means the flare always destroys exactly one of them, whatever the seed.
TEST_F(EnemyRemovalTest, AFlareStaysInsideTheQuadrantAndDestroysTheShipItReaches) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        g.rng.Seed(seed);
        GameState& st = g.st;
        // One game serves all the seeds, so the survivors of the last run must be cleared from the
        // slots and the counts before three new warships are added.
        for (int s = 1; s <= 10; ++s) {
            st.QuadEnemies[s][1] = st.QuadEnemies[s][2] = 0;
            st.QuadEnemyStrength[s] = -1;
        }
        st.Galaxy[4][4] = 0;
        st.EnemiesLeft = 10;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) st.SectorMap[r][c] = kEmpty;
        // Wiping the map also wiped the ship's own mark. At 4,4 it is out of reach of a star at
        // 1,1.
        st.SectorMap[4][4] = kShip;
        st.SectorMap[1][1] = kStarSystem;
        AddEnemy(1, 2);
        AddEnemy(2, 1);
        AddEnemy(2, 2);
        SolarFlare(g, 1, 1);
        EXPECT_EQ(st.EnemiesLeft, 9) << "seed " << seed;
        // Three warships give 300, and one kill leaves 200.
        EXPECT_EQ(st.Galaxy[4][4], 200) << "seed " << seed;
        EXPECT_TRUE(st.GameInProgress);
        EXPECT_TRUE(g.views.scan.Drawing.empty());
    }
    EXPECT_TRUE(SoundPlayed("FLARE.WAV"));
}

TEST_F(EnemyRemovalTest, AFlareThatReachesTheShipLosesIt) {
    // The ship beside a star on the top edge: five neighbours, so some seed aims at it.
    bool lost = false;
    for (uint32_t seed = 1; seed <= 60 && !lost; ++seed) {
        g.rng.Seed(seed);
        SetUpPracticeShip(g.st);
        PlaceShip(4, 4, 1, 5);
        g.st.SectorMap[1][4] = kStarSystem;
        SolarFlare(g, 1, 4);
        lost = g.st.ShipDestroyed != 0;
        // A flare that goes elsewhere must cost the ship no energy.
        if (!lost) {
            EXPECT_EQ(g.st.Energy, 3000);
        }
    }
    EXPECT_TRUE(lost);
    // The loop stops at the loss without another set-up, so these figures belong to the run that
    // lost the ship.
    EXPECT_EQ(g.st.Energy, 0);
    EXPECT_EQ(g.st.Torpedoes, 0);
}

struct BigTargetCase {
    const char* name;
    int32_t energy;
    bool destroyed;
};
QV_PRINTS_CASE_NAME(BigTargetCase)

class FlareOnStarbaseTest : public EnemyRemovalTest, public ::testing::WithParamInterface<BigTargetCase> {};

// A starbase loses 200000 unless the flare destroys it: certain at 200000 or less.
TEST_P(FlareOnStarbaseTest, AStarbaseBesideAFlare) {
    const BigTargetCase& c = GetParam();
    g.st.SectorMap[1][1] = kStarSystem;
    // Table entry 1 is the only starbase, so whichever neighbour the flare picks, the loss falls
    // on that entry.
    AddStarbase(1, 1, 2, c.energy);
    g.st.SectorMap[2][1] = kStarbase;  // the flare finds a starbase code either way
    g.st.SectorMap[2][2] = kStarbase;
    SolarFlare(g, 1, 1);
    if (c.destroyed)
        EXPECT_EQ(g.st.StarbaseTable[1][3], -1000);
    else
        EXPECT_EQ(g.st.StarbaseTable[1][3], c.energy - 200000);
}

// Both 0 and 150000 are below the 200000 loss, so the entry becomes -1000. 2000000000 still fits a
// signed 32-bit number and ends at 1999800000.
INSTANTIATE_TEST_SUITE_P(EnemyRemoval, FlareOnStarbaseTest,
                         ::testing::Values(BigTargetCase{"NoEnergyLeft", 0, true}, BigTargetCase{"Weak", 150000, true},
                                           BigTargetCase{"Huge", 2000000000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
