#include "mission/Galaxy.h"

#include <gtest/gtest.h>

#include <set>

#include "core/Queries.h"
#include "core/Random.h"
#include "mission/NewMission.h"
#include "support/Fixture.h"
#include "tactical/Quadrant.h"

namespace qv {
namespace {

class GalaxyTest : public test::GameTest {
protected:
    void Deal(int skill, int length, uint32_t seed) {
        g.rng.Seed(seed);
        g.st.SkillLevel = static_cast<int16_t>(skill);
        g.st.GameLength = static_cast<int16_t>(length);
        g.st.TechLevel = 1;
        FitOutShip(g);
        GenerateGalaxy(g);
    }
    bool BaseAround(int row, int col) const {
        for (int r = std::max(1, row - 1); r <= std::min(8, row + 1); ++r)
            for (int c = std::max(1, col - 1); c <= std::min(8, col + 1); ++c)
                if (StarbaseOf(g.st.Galaxy[r][c]) != 0 || (g.st.EnemyBase[1] == r && g.st.EnemyBase[2] == c)) return true;
        return false;
    }
};

TEST(GalaxyTables, CloakedShipsFollowTheSkill) {
    struct Case {
        int skill, length, ships;
    } cases[] = {{1, 1, 0}, {6, 3, 0}, {7, 1, 0}, {7, 3, 0}, {8, 1, 1}, {8, 3, 3},
                 {9, 1, 2}, {9, 2, 4}, {10, 1, 2}, {10, 3, 6}, {20, 1, 20}, {20, 3, 60}};
    for (const auto& c : cases) EXPECT_EQ(CloakedShipsFor(c.skill, c.length), c.ships) << c.skill << "/" << c.length;
}

TEST(GalaxyTables, TheStartQuadrantsEnemies) {
    const int want[] = {0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5};
    for (int skill = 1; skill <= 10; ++skill) EXPECT_EQ(StartEnemiesFor(skill), want[skill]) << skill;
    EXPECT_EQ(StartEnemiesFor(20), 10);
}

// Every rule of a dealt galaxy, over many seeds, skills and lengths.
TEST_F(GalaxyTest, EveryDealtGalaxyKeepsItsRules) {
    int accepted = 0, deals = 0;
    for (int skill : {1, 2, 3, 4, 7, 9, 10, 20})
        for (int length : {1, 2, 3, 9})
            for (uint32_t seed = 1; seed <= 12; ++seed) {
                Deal(skill, length, seed * 7919 + skill * 31 + length);
                const GameState& st = g.st;
                SCOPED_TRACE(testing::Message() << "skill " << skill << " length " << length << " seed " << seed);
                int enemyQuadrants = 0, enemies = 0, cloaked = 0;
                std::set<std::pair<int, int>> baseQuadrants;
                for (int r = 1; r <= 8; ++r)
                    for (int c = 1; c <= 8; ++c) {
                        const int v = st.Galaxy[r][c];
                        ASSERT_GE(v, 0);
                        ASSERT_LE(EnemiesOf(v), 9);
                        ASSERT_LE(StarbaseOf(v), 3);
                        ASSERT_EQ(SystemsOf(v), 0);  // systems come later
                        ASSERT_EQ(st.KnownGalaxy[r][c], -1);
                        cloaked += st.CloakedShips[r][c];
                        if (EnemiesOf(v) > 0) ++enemyQuadrants;
                        enemies += EnemiesOf(v);
                    }
                // The enemy starbase's two guards are the only enemies not in the total.
                const int extra = enemies - st.EnemyTotal;
                EXPECT_TRUE(extra == 0 || (extra == 2 && st.EnemyBase[1] >= 1)) << extra;
                // Groups stand in distinct quadrants: one more only where the guards made one.
                EXPECT_TRUE(enemyQuadrants == st.KillTarget || (extra == 2 && enemyQuadrants == st.KillTarget + 1));
                EXPECT_LE(st.KillTarget, 64);
                EXPECT_EQ(cloaked, CloakedShipsFor(skill, length));
                for (int i = 1; i <= 3; ++i) {
                    if (st.StarbaseCount < i) {
                        EXPECT_EQ(st.StarbaseTable[i][3], -1000);
                        continue;
                    }
                    const int r = st.StarbaseTable[i][1], c = st.StarbaseTable[i][2];
                    EXPECT_EQ(StarbaseOf(st.Galaxy[r][c]), i);
                    EXPECT_TRUE(baseQuadrants.insert({r, c}).second);
                    EXPECT_LE(st.StarbaseTable[i][3], 50000);
                }
                if (skill >= 3) {
                    ASSERT_GE(st.EnemyBase[1], 1);
                    EXPECT_EQ(StarbaseOf(st.Galaxy[st.EnemyBase[1]][st.EnemyBase[2]]), 0);
                    EXPECT_EQ(st.EnemyBase[5], st.EnemyBaseMaxStrength);
                } else {
                    EXPECT_EQ(st.EnemyBase[1], 0);
                    EXPECT_EQ(st.EnemyBase[5], -1000);
                }
                // The start quadrant: no base nearby, and the enemies the skill asks for,
                // or (after sixty tries) fewer.
                if (!BaseAround(st.QuadRow, st.QuadCol) &&
                    EnemiesOf(st.Galaxy[st.QuadRow][st.QuadCol]) <= StartEnemiesFor(skill))
                    ++accepted;
                ++deals;
                EXPECT_TRUE(OnMap(st.SectorRow, st.SectorCol));
            }
    // Only a galaxy with no fitting quadrant (skill 1 with every quadrant taken) may
    // run out of tries; nearly every deal finds its quadrant.
    EXPECT_GT(accepted, deals * 9 / 10);
}

TEST_F(GalaxyTest, TheStartQuadrantPrefersTheAskedNumber) {
    // Skill 5 asks for 2 enemies: row 6 holds 2 per quadrant, everywhere else 1. In
    // the first sixty tries only the asked number will do.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        g.rng.Seed(seed);
        g.st = GameState{};
        g.st.SkillLevel = 5;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) g.st.Galaxy[r][c] = r == 6 ? 200 : 100;
        g.st.Galaxy[1][1] = 110;  // a starbase far away
        int tries = 0;
        ASSERT_TRUE(ChooseStartQuadrant(g, &tries));
        EXPECT_EQ(g.st.QuadRow, 6);
        EXPECT_LE(tries, 60);
    }
}

TEST_F(GalaxyTest, FewerEnemiesOnlyAfterSixtyTries) {
    // Nowhere holds the 2 enemies skill 5 asks for; one quantity below does, so the
    // relaxed rule picks a 1-enemy quadrant, and only once the count passed sixty.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        g.rng.Seed(seed);
        g.st = GameState{};
        g.st.SkillLevel = 5;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) g.st.Galaxy[r][c] = (r + c) % 2 ? 300 : 100;
        int tries = 0;
        ASSERT_TRUE(ChooseStartQuadrant(g, &tries));
        EXPECT_GT(tries, 60);
        EXPECT_EQ(EnemiesOf(g.st.Galaxy[g.st.QuadRow][g.st.QuadCol]), 1);
    }
}

TEST_F(GalaxyTest, BasesNearbyRejectATryAndCostItsCount) {
    // Every quadrant holds the asked number, but starbases stand in column 1 and the
    // enemy starbase at (8, 8): no accepted quadrant touches them.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        g.rng.Seed(seed);
        g.st = GameState{};
        g.st.SkillLevel = 1;
        g.st.Galaxy[2][1] = 10;
        g.st.Galaxy[5][1] = 20;
        g.st.Galaxy[8][1] = 30;
        g.st.EnemyBase[1] = 8;
        g.st.EnemyBase[2] = 8;
        ASSERT_TRUE(ChooseStartQuadrant(g));
        EXPECT_FALSE(BaseAround(g.st.QuadRow, g.st.QuadCol)) << g.st.QuadRow << "," << g.st.QuadCol;
    }
}

TEST_F(GalaxyTest, WhenTheTriesRunOutTheLastPickStands) {
    g.st = GameState{};
    g.st.SkillLevel = 1;  // asks for an empty quadrant; there is none
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) g.st.Galaxy[r][c] = 100;
    int tries = 0;
    EXPECT_FALSE(ChooseStartQuadrant(g, &tries));
    EXPECT_EQ(tries, 200);
    EXPECT_GE(g.st.QuadRow, 1);
    EXPECT_LE(g.st.QuadRow, 8);
}

TEST_F(GalaxyTest, AGroupDrawsItsQuadrantThenItsSize) {
    // Replayed on a second generator: the row, the column, then the size
    // Int(r * (4 + Int(skill / 2))) + 1, for one group in an empty galaxy.
    for (int skill : {1, 6, 9, 20})
        for (uint32_t seed : {3u, 41u, 977u}) {
            SCOPED_TRACE(testing::Message() << "skill " << skill << " seed " << seed);
            g.st = GameState{};
            g.st.SkillLevel = static_cast<int16_t>(skill);
            g.st.KillTarget = 1;
            g.rng.Seed(seed);
            Random mirror(seed);
            const int row = mirror.Draw(8), col = mirror.Draw(8);
            const int size = std::min(9, static_cast<int>(mirror.Next() * static_cast<float>(4 + skill / 2)) + 1);
            PlaceEnemyGroups(g);
            EXPECT_EQ(g.st.Galaxy[row][col], size * 100);
            EXPECT_EQ(g.st.EnemyTotal, size);
        }
}

TEST_F(GalaxyTest, TheSameSeedDealsTheSameGalaxy) {
    Deal(6, 2, 4242);
    GameState first = g.st;
    Deal(6, 2, 4242);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            EXPECT_EQ(g.st.Galaxy[r][c], first.Galaxy[r][c]);
            EXPECT_EQ(g.st.CloakedShips[r][c], first.CloakedShips[r][c]);
        }
    EXPECT_EQ(g.st.QuadRow, first.QuadRow);
    EXPECT_EQ(g.st.SectorCol, first.SectorCol);
}

}  // namespace
}  // namespace qv
