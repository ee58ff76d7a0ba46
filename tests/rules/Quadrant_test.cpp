/*
 * Exercises MakeTactical, which turns one quadrant's galaxy record into an 8 by 8 sector map and
 * per-object lists of sectors and strengths. A test writes the record and any special objects into
 * g.st, calls MakeTactical and reads both the map and the lists back. NeedTactical has to be set
 * before each further call, because a set-up clears it. Where exact sectors matter, a mirror
 * generator first finds a seed with the wanted draws, and g.rng is then given that seed
 * immediately before the call.
 */
#include "tactical/Quadrant.h"

#include <gtest/gtest.h>

#include <set>

#include "core/Random.h"
#include "support/Fixture.h"

namespace qv {
namespace {

// The ship stands in quadrant 4,5 at sector 3,3, so the tests write their objects under [4][5] and
// treat 3,3 as taken.
class QuadrantTest : public test::GameTest {
protected:
    QuadrantTest() {
        g.st.QuadRow = 4;
        g.st.QuadCol = 5;
        g.st.SectorRow = 3;
        g.st.SectorCol = 3;
        g.st.NeedTactical = kTrue;
    }
    // Fills only the sector of a system. The units digit of Galaxy[4][5] must be set to match,
    // since that digit is the number of star systems in the quadrant.
    void System(int slot, int row, int col) {
        g.st.SolarSystems[slot][4][5].SectorRow = static_cast<int16_t>(row);
        g.st.SolarSystems[slot][4][5].SectorCol = static_cast<int16_t>(col);
    }
    // Row and column 0 of the map are skipped because sectors run from 1 to 8. Each comparison
    // adds 1 or 0, so counts over all the codes present add up to 64.
    int Count(int code) const {
        int n = 0;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) n += g.st.SectorMap[r][c] == code;
        return n;
    }
};

// A second generator on the same seed foretells every sector the quadrant set-up
// draws: enemies first, then the cloaked ships, then the starbase, row before
// column; the retries come after, in the order the objects give way.
struct Sector {
    int row, col;
    bool operator==(const Sector&) const = default;
};
// The row goes into a local first, so the order of the two draws is plain; taking the column first
// would swap the figures and no longer match the set-up.
Sector DrawSector(Random& r) {
    const int row = r.Draw(8);
    return {row, r.Draw(8)};
}

TEST_F(QuadrantTest, SectorsAreDrawnInTheirFixedOrder) {
    // 210 means two enemies, one starbase (number 1) and no star system.
    g.st.Galaxy[4][5] = 210;
    g.st.CloakedShips[4][5] = 1;
    uint32_t seed = 0;
    Sector e1{}, e2{}, k1{}, base{};
    const Sector ship{3, 3};
    // Seed 0 means none found, so the search starts at 1. It wants four drawn sectors that differ
    // from each other and from the ship's, five in the set, because a clash would bring in retries
    // and the plain order could not be compared.
    for (uint32_t s = 1; s < 1000 && !seed; ++s) {
        Random mirror(s);
        e1 = DrawSector(mirror);
        e2 = DrawSector(mirror);
        k1 = DrawSector(mirror);
        base = DrawSector(mirror);
        const std::set<std::pair<int, int>> all = {{e1.row, e1.col}, {e2.row, e2.col}, {k1.row, k1.col},
                                                   {base.row, base.col}, {ship.row, ship.col}};
        if (all.size() == 5) seed = s;
    }
    ASSERT_NE(seed, 0u);
    g.rng.Seed(seed);
    MakeTactical(g);
    EXPECT_EQ((Sector{g.st.QuadEnemies[1][1], g.st.QuadEnemies[1][2]}), e1);
    EXPECT_EQ((Sector{g.st.QuadEnemies[2][1], g.st.QuadEnemies[2][2]}), e2);
    EXPECT_EQ((Sector{g.st.QuadCloaked[1][1], g.st.QuadCloaked[1][2]}), k1);
    EXPECT_EQ((Sector{g.st.StarbaseSectors[1][1], g.st.StarbaseSectors[1][2]}), base);
}

TEST_F(QuadrantTest, AnEnemyDrawnOntoTheStarbaseGivesWay) {
    // The starbase takes its sector before the enemies do: an enemy drawn onto it
    // draws again (the next draw), and the starbase stays.
    g.st.Galaxy[4][5] = 110;
    uint32_t seed = 0;
    Sector enemy{}, base{}, retry{};
    const Sector ship{3, 3};
    for (uint32_t s = 1; s < 5000 && !seed; ++s) {
        Random mirror(s);
        enemy = DrawSector(mirror);
        base = DrawSector(mirror);
        retry = DrawSector(mirror);
        // The seed must put the enemy on the starbase, keep the starbase off the ship, and let the
        // third draw land on neither. Only then does exactly one retry happen. Two sectors agree
        // about once in 64 seeds, hence the longer search.
        if (enemy == base && !(base == ship) && !(retry == base) && !(retry == ship)) seed = s;
    }
    ASSERT_NE(seed, 0u);
    g.rng.Seed(seed);
    MakeTactical(g);
    EXPECT_EQ((Sector{g.st.StarbaseSectors[1][1], g.st.StarbaseSectors[1][2]}), base);
    EXPECT_EQ((Sector{g.st.QuadEnemies[1][1], g.st.QuadEnemies[1][2]}), retry);
    EXPECT_EQ(g.st.SectorMap[base.row][base.col], kStarbase);
    EXPECT_EQ(g.st.SectorMap[retry.row][retry.col], kEnemy);
}

TEST_F(QuadrantTest, AnEmptyQuadrantHoldsOnlyTheShip) {
    g.st.SectorMap[1][1] = kEnemy;  // left over from the last quadrant
    // These must come back as PrevQuadRow and PrevQuadCol, so the set-up has to save the last
    // quadrant.
    g.st.LastQuadRow = 2;
    g.st.LastQuadCol = 7;
    MakeTactical(g);
    EXPECT_EQ(Count(kShip), 1);
    EXPECT_EQ(Count(kEmpty), 63);
    EXPECT_EQ(g.st.SectorMap[3][3], kShip);
    EXPECT_EQ(g.st.QuadEnemyCount, 0);
    EXPECT_EQ(g.st.QuadStarbase, 0);
    EXPECT_EQ(g.st.QuadStars, 0);
    // A strength of -1 marks an unused slot, which differs from 0; all ten enemy slots and all
    // five cloaked slots must be reset.
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(g.st.QuadEnemyStrength[s], -1);
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(g.st.QuadCloakedStrength[s], -1);
    EXPECT_EQ(g.st.PrevQuadRow, 2);
    EXPECT_EQ(g.st.PrevQuadCol, 7);
    EXPECT_EQ(g.st.NeedTactical, kFalse);
}

TEST_F(QuadrantTest, AGalaxyValueSplitsIntoItsObjects) {
    // The digits of 523 are five enemies, starbase number 2 and three star systems. The tens digit
    // is a number and not a count, so the map holds one starbase, and its sector is in
    // StarbaseSectors[2].
    g.st.Galaxy[4][5] = 523;
    System(1, 1, 1);
    System(2, 8, 8);
    System(3, 5, 2);
    MakeTactical(g);
    EXPECT_EQ(g.st.QuadEnemyCount, 5);
    EXPECT_EQ(g.st.QuadStarbase, 2);
    EXPECT_EQ(g.st.QuadStars, 3);
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(g.st.QuadEnemyStrength[s], 100);
        EXPECT_EQ(g.st.SectorMap[g.st.QuadEnemies[s][1]][g.st.QuadEnemies[s][2]], kEnemy);
    }
    // Slot 6 is the first one past the five enemies and must stay unused.
    EXPECT_EQ(g.st.QuadEnemyStrength[6], -1);
    EXPECT_EQ(Count(kEnemy), 5);
    EXPECT_EQ(Count(kStarSystem), 3);
    EXPECT_EQ(g.st.SectorMap[8][8], kStarSystem);
    EXPECT_EQ(Count(kStarbase), 1);
    EXPECT_EQ(g.st.SectorMap[g.st.StarbaseSectors[2][1]][g.st.StarbaseSectors[2][2]], kStarbase);
    EXPECT_EQ(Count(kShip), 1);
}

TEST_F(QuadrantTest, ShipsComeBackFreshInNewPlacesAndStarsStay) {
    g.st.Galaxy[4][5] = 401;
    System(1, 6, 6);
    g.st.QuadEnemyCaptured[2] = 1;
    // Random layouts may repeat by chance, so the test asks for more than one distinct layout over
    // six visits rather than six different ones.
    std::set<std::vector<int>> layouts;
    for (int visit = 0; visit < 6; ++visit) {
        g.st.NeedTactical = kTrue;
        MakeTactical(g);
        std::vector<int> layout;
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(g.st.QuadEnemyStrength[s], 100);
            // Packs a sector into one number, so 3,7 becomes 37; columns stop at 8, so no two
            // sectors share a value.
            layout.push_back(g.st.QuadEnemies[s][1] * 10 + g.st.QuadEnemies[s][2]);
            g.st.QuadEnemyStrength[s] = 7;  // damage taken on this visit is forgotten
        }
        layouts.insert(layout);
        EXPECT_EQ(g.st.SectorMap[6][6], kStarSystem);
        EXPECT_EQ(g.st.QuadEnemyCaptured[2], 1);
    }
    EXPECT_GT(layouts.size(), 1u);
}

TEST_F(QuadrantTest, AShipOnAStarSystemIsRecognisedByItsCode) {
    g.st.Galaxy[4][5] = 1;
    System(1, 3, 3);
    MakeTactical(g);
    // The system's code wins over the ship's on a shared sector, so code that searches the map for
    // kShip can find none.
    EXPECT_EQ(g.st.SectorMap[3][3], kStarSystem);
    EXPECT_EQ(Count(kShip), 0);
}

TEST_F(QuadrantTest, TheEnemyStarbaseAndTheAssimilatorKeepTheirSectors) {
    // Elements 1 and 2 hold the quadrant, 3 and 4 the sector; AssimilatorPos has the same layout.
    g.st.EnemyBase[1] = 4;
    g.st.EnemyBase[2] = 5;
    g.st.EnemyBase[3] = 7;
    g.st.EnemyBase[4] = 2;
    g.st.AssimilatorPos[1] = 4;
    g.st.AssimilatorPos[2] = 5;
    g.st.AssimilatorPos[3] = 3;  // on the ship: must give way
    g.st.AssimilatorPos[4] = 3;
    MakeTactical(g);
    EXPECT_EQ(g.st.SectorMap[7][2], kEnemyBase);
    const int ar = g.st.AssimilatorPos[3], ac = g.st.AssimilatorPos[4];
    // The replacement sector is written back into AssimilatorPos, which is why the next set-up
    // finds it free and keeps it.
    EXPECT_FALSE(ar == 3 && ac == 3);
    EXPECT_EQ(g.st.SectorMap[ar][ac], kAssimilator);
    // The new sector is kept from then on.
    g.st.NeedTactical = kTrue;
    MakeTactical(g);
    EXPECT_EQ(g.st.AssimilatorPos[3], ar);
    EXPECT_EQ(g.st.AssimilatorPos[4], ac);
    EXPECT_EQ(g.st.SectorMap[ar][ac], kAssimilator);

    // Elsewhere they do not show.
    g.st.QuadCol = 6;
    g.st.NeedTactical = kTrue;
    MakeTactical(g);
    EXPECT_EQ(Count(kEnemyBase), 0);
    EXPECT_EQ(Count(kAssimilator), 0);
}

TEST_F(QuadrantTest, OnlyFiveCloakedShipsFitTheList) {
    g.st.CloakedShips[4][5] = 7;
    MakeTactical(g);
    EXPECT_EQ(Count(kCloaked), 5);
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(g.st.QuadCloakedStrength[s], 100);
}

TEST_F(QuadrantTest, AFullQuadrantStillFindsEveryObjectASector) {
    // Nine enemies, five cloaked ships, four systems, and one each of starbase, enemy base,
    // assimilator and ship make 22 objects. The exact counts show that none has overwritten
    // another.
    g.st.Galaxy[4][5] = 934;
    g.st.CloakedShips[4][5] = 5;
    for (int s = 1; s <= 4; ++s) System(s, s, 8);
    g.st.EnemyBase[1] = 4;
    g.st.EnemyBase[2] = 5;
    g.st.AssimilatorPos[1] = 4;
    g.st.AssimilatorPos[2] = 5;
    MakeTactical(g);
    EXPECT_EQ(Count(kEnemy), 9);
    EXPECT_EQ(Count(kCloaked), 5);
    EXPECT_EQ(Count(kStarSystem), 4);
    EXPECT_EQ(Count(kStarbase) + Count(kEnemyBase) + Count(kAssimilator) + Count(kShip), 4);
}

}  // namespace
}  // namespace qv
