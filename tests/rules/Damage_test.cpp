/*
 * Checks how damage reaches the ship: DamageSystem puts one damage on a system, or on the hull
 * once systems 1 to 8 are gone, and TakeHit wears down shields and a reserve before it causes such
 * damages. The fixture reads results back from the log and from SystemDamage, where slot 0 is the
 * hull and 7 means destroyed. Randomness is pinned by seeding the game and a second generator
 * alike and replaying the draws, so the order of draws counts as behaviour. The later tests read
 * the damage report, button looks and computer controls from the same array.
 */
#include "systems/Damage.h"

#include <cmath>
#include <ostream>

#include "core/Messages.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/SystemButtons.h"
#include "support/ShipFixture.h"

namespace qv::test {
namespace {

class DamageTest : public ShipTest {
protected:
    // Lines that report a system hit.
    int HitLines() const {
        // Counts by the ends of lines, leading space included, so "Only minor damage!" is not
        // taken for a system hit: it ends in "damage!", not "damaged!".
        int n = 0;
        for (const auto& l : Log())
            if (l.ends_with(" damaged!") || l.ends_with(" destroyed!")) ++n;
        return n;
    }
    float TotalDamage() const {
        // Starts at 0 so that damage to the hull is part of the sum too.
        float t = 0;
        for (int s = 0; s <= 8; ++s) t += g.st.SystemDamage[s];
        return t;
    }
    // Starts at 1, so the hull keeps its value. Passing 0 therefore leaves no system standing and
    // sends the next damage to the hull.
    void DestroyAllBut(int keep) {
        for (int s = 1; s <= 8; ++s)
            if (s != keep) g.st.SystemDamage[s] = 7;
    }
};

// The draws DamageSystem makes: the amount first, then systems until one stands.
TEST_F(DamageTest, AmountIsSeverityGiveOrTakeAQuarterOfADay) {
    for (uint32_t seed : {3u, 11u, 12345u}) {
        g.st.SystemDamage[1] = 7;  // destroyed systems are skipped when drawing
        // Cleared for each seed, because damage adds up and the checks below expect the amount of
        // a single call.
        for (int s = 2; s <= 8; ++s) g.st.SystemDamage[s] = 0;
        g.rng.Seed(seed);
        // Seeded like the game's generator, so it yields the same numbers as long as it is asked
        // in the same order as DamageSystem asks.
        Random probe(seed);
        const int n = DamageSystem(g, 137, 0);
        // The draw shifts the severity by a whole number from -25 to 24, so 137 becomes 112 to 161
        // hundredths, which is where the bounds 1.12 and 1.61 below come from.
        const long long h = RoundEvenInt(137 + Int(probe.Next() * 50 - 25));
        int expected;
        // Repeats while the draw lands on system 1, the destroyed one. Each rejected draw uses up
        // a number, as it must in DamageSystem too.
        do expected = static_cast<int>(Int(probe.Next() * 8)) + 1;
        while (expected == 1);
        EXPECT_EQ(n, expected) << seed;
        EXPECT_FLOAT_EQ(g.st.SystemDamage[n], static_cast<float>(h) / 100) << seed;
        EXPECT_GE(g.st.SystemDamage[n], 1.12f);
        EXPECT_LE(g.st.SystemDamage[n], 1.61f);
        EXPECT_EQ(g.log.Last(), g.tables.SystemNames[n] + " damaged!");
    }
}

TEST_F(DamageTest, RequestedSystemIsTakenUnlessDestroyed) {
    EXPECT_EQ(DamageSystem(g, 100, 3), 3);
    EXPECT_GT(g.st.SystemDamage[3], 0);
    // At 7 the requested system counts as destroyed, so the request falls back to a draw. The
    // other systems still stand, hence a result of at least 1 and not the hull's 0.
    g.st.SystemDamage[5] = 7;
    const int n = DamageSystem(g, 100, 5);
    EXPECT_NE(n, 5);
    EXPECT_GE(n, 1);
}

TEST_F(DamageTest, NoSeverityStillDoesAHundredthOfADay) {
    // Even the highest shift leaves -500 far below zero, so the amount is lifted to the minimum of
    // 0.01 and the system is not repaired by a negative one.
    EXPECT_EQ(DamageSystem(g, -500, 4), 4);
    EXPECT_FLOAT_EQ(g.st.SystemDamage[4], 0.01f);
}

TEST_F(DamageTest, ReachingSevenDestroysWithMessageTwelve) {
    // Shown beforehand, since the last check could not tell a hidden panel from one that was never
    // open.
    shell.ShowWindow(frmCOM, false);
    // The smallest damage of severity 100 is 0.75, so 6.5 reaches at least 7.25 whatever is drawn.
    g.st.SystemDamage[3] = 6.5f;
    DamageSystem(g, 100, 3);
    EXPECT_GE(g.st.SystemDamage[3], 7);
    EXPECT_EQ(TimesLogged("Long range scanners destroyed!"), 1);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].number, kMsgSystemDestroyed);
    EXPECT_EQ(shell.messages[0].text, "Long range scanners destroyed!");
    EXPECT_TRUE(shell.IsVisible(frmCOM));  // only the library computer's damage hides its panel
}

TEST_F(DamageTest, SwitchedOffDestructionIsLoggedOnceWithoutABox) {
    // The flag set to -1 suppresses the message box only. The count of one shows that the log line
    // neither vanishes with the box nor is written twice.
    g.st.MessageFlags[kMsgSystemDestroyed] = -1;
    g.st.SystemDamage[3] = 6.5f;
    DamageSystem(g, 100, 3);
    EXPECT_EQ(TimesLogged("Long range scanners destroyed!"), 1);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(DamageTest, DamagedLibraryComputerHidesItsPanel) {
    shell.ShowWindow(frmCOM, false);
    // Severity 100 does at most 1.24 days, far from destruction, so plain damage is already enough
    // to close the panel.
    DamageSystem(g, 100, 8);
    EXPECT_FALSE(shell.IsVisible(frmCOM));
}

TEST_F(DamageTest, WithEverySystemGoneTheHullTakesItAndFinallyTheShip) {
    DestroyAllBut(0);
    // With nothing left to draw the result is 0, the hull. Severity 300 does at least 2.75 days,
    // which explains the bound of 2.7, and stays below 7, so the mission goes on.
    EXPECT_EQ(DamageSystem(g, 300, 0), 0);
    EXPECT_GT(g.st.SystemDamage[0], 2.7f);
    EXPECT_EQ(g.st.GameInProgress, kTrue);
    // From 6.5 the smallest damage of 0.75 takes the hull past 7, which ends the mission and marks
    // the ship as destroyed.
    g.st.SystemDamage[0] = 6.5f;
    DamageSystem(g, 100, 0);
    EXPECT_EQ(g.st.GameInProgress, kFalse);
    EXPECT_EQ(g.st.ShipDestroyed, kTrue);
}

// One case for TakeHit: the shields before, the strength of the hit, the shields expected
// afterwards, and whether the minor damage line must be logged.
struct Hit {
    int16_t shields;
    int hit;
    int16_t shieldsAfter;
    bool minor;
    int hits;  // system hits for certain; -1 when chance decides
};
// Names the case in test listings.
void PrintTo(const Hit& c, std::ostream* os) {
    *os << "shields " << c.shields << " hit " << c.hit;
}

class TakeHitTest : public DamageTest, public ::testing::WithParamInterface<Hit> {};

TEST_P(TakeHitTest, ShieldsFirstThenTheReserveThenTheSystems) {
    const Hit& h = GetParam();
    g.st.Shields = h.shields;
    TakeHit(g, h.hit);
    EXPECT_EQ(g.st.Shields, h.shieldsAfter);
    EXPECT_EQ(Logged("Only minor damage!"), h.minor);
    // A strong hit has no fixed number of damages, so such a case checks only the shields and the
    // minor damage line.
    if (h.hits >= 0) {
        EXPECT_EQ(HitLines(), h.hits);
    }
}

// The reserve takes 50 beyond the shields. An excess of 20 (120 against 100) or 49 is reported as
// minor, while an excess of 0 gives no such line. At exactly 50 the reserve is used up: no longer
// minor, yet nothing is left to damage a system.
INSTANTIATE_TEST_SUITE_P(Hits, TakeHitTest,
                         ::testing::Values(Hit{500, 100, 400, false, 0}, Hit{100, 100, 0, false, 0},
                                           Hit{100, 120, 0, true, 0}, Hit{100, 150, 0, false, 0},
                                           Hit{0, 49, 0, true, 0}, Hit{0, 1000, 0, false, -1}));

// 300 against 100: -200, -150 after the reserve: one certain damage and a second
// (1.5 beats any draw); then -50, a third with even chance.
TEST_F(DamageTest, ThreeHundredAgainstAHundredGivesTwoOrThreeDamages) {
    int third = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        // Without this reset the damage of 400 rounds would pile up, and destroyed systems would
        // finally pass their damage on to the hull.
        for (int s = 1; s <= 8; ++s) g.st.SystemDamage[s] = 0;
        // HitLines counts over the whole log, so lines of earlier seeds have to go.
        g.log.Clear();
        g.st.Shields = 100;
        g.rng.Seed(seed);
        TakeHit(g, 300);
        ASSERT_EQ(g.st.Shields, 0);
        const int n = HitLines();
        ASSERT_TRUE(n == 2 || n == 3) << seed;
        ASSERT_FALSE(Logged("The hit missed all critical systems!"));  // hits of 150 and more say nothing
        if (n == 3) ++third;
        // Each damage is 0.75 to 1.74 days.
        ASSERT_GE(TotalDamage(), 0.75f * n - 0.001f);
        // The slack of 0.001 is for float rounding in the sum.
        ASSERT_LE(TotalDamage(), 1.74f * n + 0.001f);
    }
    // An even chance over 400 seeds gives about 200 third damages. The seeds are fixed, so the
    // count is the same on each run.
    EXPECT_GT(third, 150);
    EXPECT_LT(third, 250);
}

// The same hit replayed draw by draw: at -150 a severity for the certain damage
// (then that damage's own draws), the chance draw, a fresh severity for the chance
// damage; at -50 the chance draw and, when it wins, its severity.
TEST_F(DamageTest, HitDrawsInTheirOrder) {
    for (uint32_t seed : {2u, 7u, 99u, 4242u}) {
        for (int s = 1; s <= 8; ++s) g.st.SystemDamage[s] = 0;
        g.st.Shields = 100;
        g.rng.Seed(seed);
        Random probe(seed);
        float expected[9] = {};
        // Leaves out the redraw for destroyed systems: the systems start whole and three damages
        // of at most 1.73 days add up to less than 7, so the first system drawn is always taken.
        auto damage = [&](int severity) {
            const long long h = RoundEvenInt(severity + Int(probe.Next() * 50 - 25));
            const int n = static_cast<int>(Int(probe.Next() * 8)) + 1;
            expected[n] += static_cast<float>(h) / 100;
        };
        auto severity = [&] { return static_cast<int>(Int(probe.Next() * 50 + 100)); };
        damage(severity());
        // The condition always holds, as a draw stays below 1, but the draw has to be made:
        // skipping it would shift each number after it.
        if (probe.Next() < 1.5f) damage(severity());
        if (probe.Next() < 0.5f) damage(severity());
        TakeHit(g, 300);
        for (int s = 1; s <= 8; ++s) EXPECT_FLOAT_EQ(g.st.SystemDamage[s], expected[s]) << seed << " system " << s;
        EXPECT_EQ(g.rng.Next(), probe.Next()) << seed;  // no draw more, none fewer
    }
}

TEST_F(DamageTest, ThousandAgainstNothingGivesEighteenOrNineteen) {
    g.st.Shields = 0;
    // The reserve leaves 950. Nine rounds, from 950 down to 150, give two damages each, which
    // makes 18, and the remaining 50 adds a nineteenth with even chance.
    TakeHit(g, 1000);
    EXPECT_TRUE(HitLines() == 18 || HitLines() == 19) << HitLines();
}

// 120 against nothing leaves 70 past the reserve: a damage with chance 0.7, or
// the miss message (the hit is below 150).
TEST_F(DamageTest, SmallHitOftenMissesTheSystems) {
    int missed = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        for (int s = 1; s <= 8; ++s) g.st.SystemDamage[s] = 0;
        g.log.Clear();
        g.st.Shields = 0;
        g.rng.Seed(seed);
        TakeHit(g, 120);
        const bool miss = Logged("The hit missed all critical systems!");
        // Ties the two outcomes together: a miss message with no hit, or one hit without the
        // message.
        ASSERT_EQ(HitLines(), miss ? 0 : 1) << seed;
        if (miss) ++missed;
    }
    // With a miss chance of 0.3 about 120 of the 400 seeds miss, and the bounds allow 35 on either
    // side.
    EXPECT_GT(missed, 85);
    EXPECT_LT(missed, 155);
}

TEST_F(DamageTest, HitOnTheScannersRunsTheScanAtOnce) {
    // Leaves system 2 as the only one that can be drawn. After the reserve 150 of the 200 remain,
    // which makes one damage certain, and the most it can get, three damages, does not destroy it.
    DestroyAllBut(2);
    g.st.Shields = 0;
    TakeHit(g, 200);
    EXPECT_GT(g.st.SystemDamage[2], 0);
    EXPECT_EQ(g.views.scan.Icon[8][8], 11);  // beyond the damaged scanners' reach
    EXPECT_EQ(g.views.scan.Icon[4][4], 1);
}

TEST_F(DamageTest, LostHullEndsTheHitAtOnce) {
    DestroyAllBut(0);
    // The first certain damage adds at least 0.75 and loses the hull while most of the 1000 is
    // still to be dealt out. The ship's window shown just once proves that the rest is dropped.
    g.st.SystemDamage[0] = 6.5f;
    g.st.Shields = 0;
    TakeHit(g, 1000);
    EXPECT_EQ(g.st.ShipDestroyed, kTrue);
    EXPECT_EQ(std::count(shell.shownWindows.begin(), shell.shownWindows.end(), frmShip), 1);
    EXPECT_EQ(g.st.Shields, 0);
}

TEST_F(DamageTest, ReportRowsFollowTheDamage) {
    g.st.SystemDamage[1] = 1.5f;
    g.st.SystemDamage[3] = 0.37f;
    g.st.SystemDamage[5] = 7.2f;
    DamageReportRows rows = DamageReport(g);
    EXPECT_EQ(rows[1].caption, "1 ");
    EXPECT_EQ(rows[8].caption, "8 ");
    EXPECT_EQ(rows[2].name, "Short range scanners");
    // Expected rows: destruction hides a row, any damage raises it, and the two are independent,
    // as system 5 at 7.2 is both hidden and raised. Fractions below one are written without a
    // leading zero, ".37", and an undamaged system shows a bare "0" without the unit.
    struct {
        int s;
        bool visible, raised;
        const char* text;
    } want[] = {{1, true, true, "1.5 days"},
                {2, true, false, "0"},
                {3, true, true, ".37 days"},
                {5, false, true, "7.2 days"},
                {7, true, false, "0"}};
    for (const auto& w : want) {
        EXPECT_EQ(rows[w.s].visible, w.visible) << w.s;
        EXPECT_EQ(rows[w.s].raised, w.raised) << w.s;
        EXPECT_EQ(rows[w.s].damage, w.text) << w.s;
    }
}

TEST_F(DamageTest, WithDamageControlOutEstimatesAreUnknown) {
    g.st.SystemDamage[1] = 1.5f;
    // System 7 supplies the estimates, and damage short of destruction is enough to lose them, its
    // own included. Undamaged systems still read "0".
    g.st.SystemDamage[7] = 2;
    DamageReportRows rows = DamageReport(g);
    EXPECT_EQ(rows[1].damage, "??? days");
    EXPECT_EQ(rows[7].damage, "??? days");
    EXPECT_EQ(rows[2].damage, "0");
}

// Pairs a command with the system it depends on and the colour its button takes while that system
// is damaged but not destroyed.
struct Look {
    Command c;
    int system;
    int colour;
};
// Names the case in test listings.
void PrintTo(const Look& c, std::ostream* os) {
    *os << CommandCaption(c.c) << " system " << c.system;
}

class ButtonLookTest : public DamageTest, public ::testing::WithParamInterface<Look> {};

TEST_P(ButtonLookTest, DamagedSystemColoursItsButtonAndDestroyedHidesIt) {
    const Look& l = GetParam();
    EXPECT_EQ(CommandButtonLook(g.st, l.c).colour, kColourBlack);
    EXPECT_TRUE(CommandButtonLook(g.st, l.c).visible);
    // Damage of 3 lies between whole and destroyed: the button changes colour but stays. Only 7
    // removes it.
    g.st.SystemDamage[l.system] = 3;
    EXPECT_EQ(CommandButtonColour(g.st, l.c), l.colour);
    EXPECT_TRUE(CommandButtonLook(g.st, l.c).visible);
    g.st.SystemDamage[l.system] = 7;
    EXPECT_FALSE(CommandButtonLook(g.st, l.c).visible);
    // Other buttons are not touched.
    EXPECT_EQ(CommandButtonColour(g.st, Command::Menu), kColourBlack);
    // The cases below destroy each of the systems 1 to 8 in turn, and this button must survive
    // them all.
    EXPECT_TRUE(CommandButtonLook(g.st, Command::HYP).visible);
}

// Two commands, TOR and PRO, hang on the same system 5, so its loss takes both buttons away.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonLookTest,
                         ::testing::Values(Look{Command::NAV, 1, 4}, Look{Command::SRS, 2, 4},
                                           Look{Command::LRS, 3, 12}, Look{Command::PHA, 4, 12},
                                           Look{Command::TOR, 5, 12}, Look{Command::PRO, 5, 12},
                                           Look{Command::SHE, 6, 12}, Look{Command::DAM, 7, 4},
                                           Look{Command::COM, 8, 12}));

TEST_F(DamageTest, ComputerPanelControlsAndTheMinimumLine) {
    EXPECT_TRUE(MinimumShieldsLineVisible(g.st));
    // The auto shields box depends on two systems: damage to system 2 colours it, and the loss of
    // system 6, further down, hides it.
    g.st.SystemDamage[2] = 1;
    EXPECT_EQ(ComputerControlLook(g.st, ComputerControl::AutoShieldsBox).colour, kColourLightRed);
    EXPECT_TRUE(ComputerControlLook(g.st, ComputerControl::AutoShieldsBox).visible);
    EXPECT_FALSE(MinimumShieldsLineVisible(g.st));
    // Repaired before the next step, so that each check has a single system as its cause.
    g.st.SystemDamage[2] = 0;
    g.st.SystemDamage[6] = 7;
    EXPECT_FALSE(ComputerControlLook(g.st, ComputerControl::AutoShieldsBox).visible);
    g.st.SystemDamage[6] = 0;
    // Half a day of damage to system 8 already removes the line. It stays damaged for the checks
    // that follow.
    g.st.SystemDamage[8] = 0.5f;
    EXPECT_FALSE(MinimumShieldsLineVisible(g.st));
    g.st.SystemDamage[1] = 1;
    EXPECT_EQ(ComputerControlLook(g.st, ComputerControl::TargetCalculator).colour, kColourDarkRed);
    EXPECT_EQ(ComputerControlLook(g.st, ComputerControl::DockAtStarbase).colour, kColourDarkRed);
    EXPECT_EQ(ComputerControlLook(g.st, ComputerControl::FirePhasers).colour, kColourBlack);
    g.st.SystemDamage[3] = 7;
    EXPECT_FALSE(ComputerControlLook(g.st, ComputerControl::AutoScanBox).visible);
}

}  // namespace
}  // namespace qv::test
