/*
 * Checks how applying an upgrade code changes a ship's counts and capacities, when an upgrade is
 * refused, and how the fit is reported. A test starts with one upgrade of each kind, applies more
 * through ApplyUpgrade, and reads the outcome in the game state, the scripted shell's messages or
 * the log. The technology level caps each count and also sets how many extras go unnoticed by the
 * assimilators. A countdown of 0 leaves a summoning possible, so several tests set it to -1 first
 * to keep chance out of their results.
 */
#include "systems/Upgrades.h"

#include <gtest/gtest.h>

#include "support/Fixture.h"

namespace qv {
namespace {

class UpgradesTest : public test::GameTest {
protected:
    UpgradesTest() {
        // Permission and level come before the loop because ApplyUpgrade consults both; without
        // permission it would only answer that the ship cannot take upgrades.
        g.st.UpgradesAllowed = kTrue;
        g.st.TechLevel = 9;
        for (const char* code : {"EN", "SH", "PT", "SN", "TB"}) ApplyUpgrade(g, code);
        // Dropped so that a test expecting exactly one message counts only what its own steps
        // caused.
        shell.messages.clear();
    }
    // Keeps the assimilating race away so the counts alone decide.
    void Apply(const char* code, int times = 1) {
        for (int i = 0; i < times; ++i) ApplyUpgrade(g, code);
    }
};

TEST_F(UpgradesTest, TheStandardFit) {
    EXPECT_EQ(g.st.MaxEnergy, 5000);
    EXPECT_EQ(g.st.MaxShields, 2000);
    EXPECT_EQ(g.st.TorpedoClass, 1);
    EXPECT_EQ(g.st.SensorRange, 1);
    EXPECT_EQ(g.st.MaxTorpedoes, 30);
    EXPECT_EQ(g.st.MaxTorpedoes2, 0);
    // The counts are indexed from 1: EN is 1, SH is 2, PT is 3 and TB is 5, the order of the codes
    // in the constructor.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(g.st.UpgradeCounts[k], 1);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(UpgradesTest, CapacitiesFollowTheCounts) {
    struct Case {
        // The two capacities together make 30 for each TB count, and PT only decides the split.
        // With pt 2 and tb 4 the total is 120, shown as 90 and 30; with pt 1 the second capacity
        // stays 0.
        int pt, tb, max1, max2;
    } cases[] = {{1, 1, 30, 0}, {2, 1, 20, 10}, {1, 2, 60, 0}, {2, 2, 50, 10}, {3, 3, 70, 20}, {2, 4, 90, 30}};
    for (const auto& c : cases) {
        // The counts are written directly, past ApplyUpgrade, so the recomputation has to work
        // from the counts alone, whatever the capacities were before.
        g.st.UpgradeCounts[3] = static_cast<int16_t>(c.pt);
        g.st.UpgradeCounts[5] = static_cast<int16_t>(c.tb);
        RecomputeTorpedoCapacities(g.st);
        EXPECT_EQ(g.st.MaxTorpedoes, c.max1) << c.pt << "," << c.tb;
        EXPECT_EQ(g.st.MaxTorpedoes2, c.max2) << c.pt << "," << c.tb;
    }
}

TEST_F(UpgradesTest, EachKindRaisesItsSystem) {
    g.st.AssimilatorCountdown = -1;  // already here: no summoning draws
    Apply("EN", 2);
    Apply("SH", 3);
    Apply("PT");
    Apply("SN", 2);
    Apply("TB");
    // The constructor's upgrade counts too: EN stands at 1 + 2 = 3, giving 3 * 5000. Shields start
    // at 2000 and gain 1000 for each extra, so three extras give 5000.
    EXPECT_EQ(g.st.MaxEnergy, 15000);
    EXPECT_EQ(g.st.MaxShields, 5000);
    EXPECT_EQ(g.st.TorpedoClass, 2);
    EXPECT_EQ(g.st.SensorRange, 3);
    EXPECT_EQ(g.st.MaxTorpedoes, 50);
    EXPECT_EQ(g.st.MaxTorpedoes2, 10);
    // SH stands at 4 here. A count of 1 is the standard fit and has no mark colour, hence -1 on
    // the next line.
    EXPECT_EQ(UpgradeMarkColour(g.st.UpgradeCounts[2]), 11);
    EXPECT_EQ(UpgradeMarkColour(1), -1);
    EXPECT_EQ(UpgradeMarkColour(9), 15);
}

TEST_F(UpgradesTest, TheTechnologyLevelIsTheLimit) {
    g.st.TechLevel = 3;
    g.st.AssimilatorCountdown = -1;
    // From 1 to 3, exactly the level: reaching the limit is still accepted without a message, and
    // only the step beyond it is refused.
    Apply("SH", 2);
    EXPECT_EQ(g.st.UpgradeCounts[2], 3);
    EXPECT_EQ(UpgradeMarkBorder(g.st, 2), 8);
    EXPECT_TRUE(shell.messages.empty());
    Apply("SH");
    EXPECT_EQ(g.st.UpgradeCounts[2], 3);
    EXPECT_EQ(g.st.MaxShields, 4000);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text, "You cannot take another shields upgrade.");
}

TEST_F(UpgradesTest, AShipWithoutUpgradesFallsBackToTheStandardFit) {
    // (Technology level 9: three upgrades are far too few to draw the assimilators.)
    Apply("EN", 2);
    // Permission is withdrawn after EN has reached 3, so the next call must take the count back to
    // 1 as well as refuse.
    g.st.UpgradesAllowed = kFalse;
    Apply("EN");
    EXPECT_EQ(g.st.UpgradeCounts[1], 1);
    EXPECT_EQ(g.st.MaxEnergy, 5000);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text, "Your ship cannot take upgrades.");
}

TEST_F(UpgradesTest, PressingAgainstTheLimitDrawsTheAssimilatorsIn) {
    // At the limit, each refused upgrade summons with an even chance; over a few
    // tries it comes, and a refused upgrade changes nothing else.
    g.st.TechLevel = 1;
    int tries = 0;
    // The bound keeps a summons that never comes from hanging the test. At an even chance, 50
    // misses in a row are practically impossible, so the result does not hang on the seed.
    while (g.st.AssimilatorCountdown == 0 && tries < 50) {
        Apply("PT");
        ++tries;
    }
    EXPECT_GE(g.st.AssimilatorCountdown, 5);
    EXPECT_LE(g.st.AssimilatorCountdown, 14);
    EXPECT_EQ(g.st.AssimilatorComing, kTrue);
    EXPECT_EQ(g.st.UpgradeCounts[3], 1);
}

TEST_F(UpgradesTest, ManyUpgradesForTheLevelDrawTheAssimilatorsIn) {
    g.st.TechLevel = 2;  // more than Int(5 * 1 * (0.6 .. 1.0)) = 3..4 extra upgrades summons
    Apply("EN");
    Apply("SH");
    Apply("PT");
    // Three extras are not more than 3, the lowest possible threshold, so nothing may have been
    // summoned yet whatever was drawn.
    EXPECT_EQ(g.st.AssimilatorCountdown, 0);
    // The fourth extra summons only if the threshold came out as 3, but the fifth exceeds 4 as
    // well, so the check waits for both. Each count ends at 2, the level, so no refusal can be the
    // cause.
    Apply("SN");
    Apply("TB");
    EXPECT_GE(g.st.AssimilatorCountdown, 5);
}

TEST_F(UpgradesTest, TheSummaryLinesForEachState) {
    g.st.AssimilatorCountdown = -1;
    EXPECT_EQ(UpgradeSummaryLines(g.st), (std::vector<std::string>{
                                             "(1) Energy:  \t<none>",
                                             "(1) Shields: \t<none>",
                                             "(1) Torpedos:\t<none>",
                                             "(1) Sensors:  \t<none>",
                                         }));
    Apply("EN");
    Apply("TB");
    // Torpedoes have two counts but share one heading. With only TB raised, its line takes the
    // heading; once PT is raised too, PT takes it and TB follows on a line without one.
    EXPECT_EQ(UpgradeSummaryLines(g.st), (std::vector<std::string>{
                                             "(2) Energy:  \tCapacity now 10000 units.",
                                             "(1) Shields: \t<none>",
                                             "(2) Torpedos:\tLarger torpedo bay.",
                                             "(1) Sensors:  \t<none>",
                                         }));
    Apply("SH", 2);
    Apply("PT");
    Apply("SN");
    EXPECT_EQ(UpgradeSummaryLines(g.st), (std::vector<std::string>{
                                             "(2) Energy:  \tCapacity now 10000 units.",
                                             "(3) Shields: \tCapacity now 4000 units.",
                                             "(2) Torpedos:\tMore destructive on impact.",
                                             "(2) \t\tLarger torpedo bay.",
                                             "(2) Sensors:  \tAble to track enemy ships better.",
                                             "\t\tLong Range Scanners improved.",
                                         }));
}

TEST_F(UpgradesTest, TheSummaryIsShownAndLogged) {
    g.st.AssimilatorCountdown = -1;
    Apply("SN");
    ShowUpgrades(g, true);
    // The log keeps the tabs and ends with a blank line; the message below has neither.
    EXPECT_EQ(g.log.Lines(), (std::vector<std::string>{
                                 "Your ship has been given these upgrades:",
                                 "",
                                 "(1) Energy:  \t<none>",
                                 "(1) Shields: \t<none>",
                                 "(1) Torpedos:\t<none>",
                                 "(2) Sensors:  \tAble to track enemy ships better.",
                                 "\t\tLong Range Scanners improved.",
                                 "",
                             }));
    ASSERT_EQ(shell.messages.size(), 1u);
    // The game's own window turns each tab into five blanks.
    const std::string ten(10, ' '), nl = "\n\r";
    // Each line under the heading is indented by ten blanks. The last one has ten more, from its
    // own two tabs.
    EXPECT_EQ(shell.messages[0].text, "Your ship has been given these upgrades:" + nl + nl + ten +
                                          "(1) Energy:       <none>" + nl + ten + "(1) Shields:      <none>" + nl + ten +
                                          "(1) Torpedos:     <none>" + nl + ten +
                                          "(2) Sensors:       Able to track enemy ships better." + nl + ten +
                                          "          Long Range Scanners improved.");
}

TEST_F(UpgradesTest, WithoutUpgradesTheSummarySaysSo) {
    g.st.UpgradesAllowed = kFalse;
    ShowUpgrades(g, true);
    EXPECT_EQ(g.log.Lines(), (std::vector<std::string>{"Your ship cannot receive upgrades."}));
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text, "Your ship cannot receive upgrades.");
}

}  // namespace
}  // namespace qv
