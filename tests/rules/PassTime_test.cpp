#include "systems/PassTime.h"

#include <ostream>
#include "support/ShipFixture.h"

namespace qv::test {
namespace {

class PassTimeTest : public ShipTest {};

// 1.37 after phaser volleys of 0.2 day: 1.17, 0.97, ... 0.17, then -0.03: repaired
// at the seventh, with the report printed at that moment and not before.
TEST_F(PassTimeTest, DamageMendsDayByDayAndIsReportedWhenDone) {
    g.st.SystemDamage[4] = 1.37f;
    const float expected[] = {1.17f, 0.97f, 0.77f, 0.57f, 0.37f, 0.17f, 0};
    for (int k = 0; k < 7; ++k) {
        PassTime(g, 0.2f);
        EXPECT_FLOAT_EQ(g.st.SystemDamage[4], expected[k]) << k;
        EXPECT_EQ(Logged("DAMAGE CONTROL REPORT:"), k == 6) << k;
    }
    EXPECT_EQ(Log(), (std::vector<std::string>{"DAMAGE CONTROL REPORT:", "Phaser control repaired."}));
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 28.6f);
}

TEST_F(PassTimeTest, DestroyedSystemsWaitForAStarbase) {
    g.st.SystemDamage[2] = 7.25f;
    g.st.SystemDamage[3] = 6.99f;
    PassTime(g, 1);
    EXPECT_FLOAT_EQ(g.st.SystemDamage[2], 7.25f);
    EXPECT_FLOAT_EQ(g.st.SystemDamage[3], 5.99f);
    for (int s : {1, 4, 5, 6, 7, 8}) EXPECT_EQ(g.st.SystemDamage[s], 0) << s;
}

TEST_F(PassTimeTest, DaysAreKeptToHundredths) {
    PassTime(g, 0.32f);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 29.68f);
    PassTime(g, 0.004f);  // less than a hundredth is lost
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 29.67f);
    g.st.DaysLeft = 0;
    PassTime(g, 0.05f);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, -0.05f);
}

TEST_F(PassTimeTest, NegativeTimeIsExtraTime) {
    g.st.SystemDamage[1] = 1;
    PassTime(g, -2.5f);
    EXPECT_FLOAT_EQ(g.st.BonusDays, 2.5f);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30);
    EXPECT_FLOAT_EQ(g.st.SystemDamage[1], 1);
}

struct Recharge {
    int32_t energy;
    float days;
    int16_t galaxyThere;
    int32_t after;
};
// Names the case in test listings.
void PrintTo(const Recharge& c, std::ostream* os) { *os << "energy " << c.energy << " days " << c.days << " galaxy " << c.galaxyThere; }


class StarbaseRechargeTest : public PassTimeTest, public ::testing::WithParamInterface<Recharge> {};

// Skill 1: 50 days to recharge, 2000 units a day of the full 50000.
TEST_P(StarbaseRechargeTest, QuietStarbasesRecharge) {
    const Recharge& r = GetParam();
    g.st.StarbaseTable[2][1] = 6;
    g.st.StarbaseTable[2][2] = 2;
    g.st.StarbaseTable[2][3] = r.energy;
    g.st.Galaxy[6][2] = r.galaxyThere;
    PassTime(g, r.days);
    EXPECT_EQ(g.st.StarbaseTable[2][3], r.after);
    EXPECT_EQ(g.st.StarbaseTable[1][3], -1000);  // no such starbase: left alone
}

INSTANTIATE_TEST_SUITE_P(Bases, StarbaseRechargeTest,
                         ::testing::Values(Recharge{10000, 1, 20, 12000}, Recharge{10000, 0.2f, 21, 10400},
                                           Recharge{49500, 1, 20, 50000}, Recharge{10000, 1, 120, 10000},
                                           Recharge{0, 0.5f, 20, 1000}, Recharge{-1000, 1, 20, -1000}));

TEST_F(PassTimeTest, EnemyStarbaseRechargesOnlyUnwatchedOrCaptured) {
    struct {
        bool here, captured;
        int32_t after;
    } cases[] = {{true, false, 1000}, {true, true, 1200}, {false, false, 1200}};
    for (const auto& c : cases) {
        g.st.EnemyBase[0] = c.captured ? 1 : 0;
        g.st.EnemyBase[1] = c.here ? 4 : 7;
        g.st.EnemyBase[2] = 4;
        g.st.EnemyBase[5] = 1000;
        PassTime(g, 1);
        EXPECT_EQ(g.st.EnemyBase[5], c.after) << c.here << c.captured;
    }
    g.st.EnemyBase[5] = 4950;
    PassTime(g, 1);
    EXPECT_EQ(g.st.EnemyBase[5], 5000);
}

struct Cloak {
    int16_t strength;
    float days;
    int16_t after;
    bool seen;
};
// Names the case in test listings.
void PrintTo(const Cloak& c, std::ostream* os) { *os << "strength " << c.strength << " days " << c.days; }


class CloakedTest : public PassTimeTest, public ::testing::WithParamInterface<Cloak> {};

// Strength falls by round(days * 5) a hundredth of a day at a time: nothing for
// 0.1 day (99.5 rounds back to 100), 20 for 0.2 day, and never below 20 unless a
// step takes it there.
TEST_P(CloakedTest, CloakedShipsWeakenAndShowBelowTwenty) {
    const Cloak& c = GetParam();
    const int slot = AddCloaked(3, 5, c.strength);
    PassTime(g, c.days);
    EXPECT_EQ(g.st.QuadCloakedStrength[slot], c.after);
    // The text keeps its own blank before the blank-led row.
    EXPECT_EQ(Logged("Zoraki de-cloaking in sector  3 , 5"), c.seen);
    EXPECT_EQ(g.views.scan.Icon[3][5] == 9, c.seen);
}

INSTANTIATE_TEST_SUITE_P(Cloaks, CloakedTest,
                         ::testing::Values(Cloak{100, 0.1f, 100, false}, Cloak{100, 0.2f, 80, false},
                                           Cloak{100, 1, 20, false}, Cloak{22, 1, 17, true}, Cloak{21, 0.2f, 20, false},
                                           Cloak{20, 1, 20, false},
                                           // A day is 101 steps and half a day 51: the hundredths add up in
                                           // single precision. Halves go to the even neighbour: 597.5 is 598,
                                           // so half a day costs 2 a step; 98.5 is 98, and 98 - 0.5 stays 98.
                                           Cloak{600, 1, 95, false}, Cloak{600, 0.5f, 498, false},
                                           Cloak{99, 0.1f, 98, false}));

TEST_F(PassTimeTest, OnlyCloakedShipsOfTheShipsQuadrantWeaken) {
    const int slot = AddCloaked(2, 2, 100);
    g.st.QuadRow = 5;  // the list belongs to (4,4); the ship has just left
    PassTime(g, 1);
    EXPECT_EQ(g.st.QuadCloakedStrength[slot], 100);
}

}  // namespace
}  // namespace qv::test
