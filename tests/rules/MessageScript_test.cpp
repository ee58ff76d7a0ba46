// The planets' message script: sections, keys and their buffer, every condition and
// action code on a one-message script, the timer's waits, captions, substitutions,
// gifts, hail, beam and respond, treaties, damaged scripts and the shipped one.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>

#include "SolarFixture.h"
#include "core/Text.h"
#include "persist/Profile.h"
#include "planets/ScriptCheck.h"
#include "support/CaseName.h"
#include "systems/Upgrades.h"

namespace qv::test {
namespace {

// Planet 2 of the fixture reads this section.
const std::string kSection = "[10 01 10]\n";

// The tests write a script, bring the ship into orbit around planet 2 and advance the timer with
// Ticks. They then read what the shell recorded: planetMessages holds caption and text pairs,
// messages holds the boxes.
class ScriptTest : public SolarVisitTest {
protected:
    // One message in the first-visit set; the planet orbited.
    void OneMessage(const std::string& message, const std::string& more = "") {
        // The extra text lands behind Message1 in the same section unless it opens a section of
        // its own. Both lists are emptied after the arrival, so a test sees just what follows it.
        Script(kSection + "Messages=1\nMessage1=" + message + "\n" + more);
        EnterAndOrbit(2);
        shell.messages.clear();
        shell.planetMessages.clear();
    }
    // Looks at the planet's panel alone; a message shown as a box lands in shell.messages and does
    // not count.
    bool Spoke() const { return !shell.planetMessages.empty(); }
};

TEST_F(ScriptTest, APlanetReadsTheSectionOfItsThreeFields) {
    // The section name is the fifth, fourth and third argument in two-digit binary: 2, 1 and 3
    // give "10 01 11". The first two arguments have no part in it, so planets that differ in those
    // alone share a section.
    EXPECT_EQ(ScriptSection(PlanetCode(5, 2, 3, 1, 2)), "10 01 11");
    EXPECT_EQ(ScriptSection(PlanetCode(0, 3, 0, 0, 0)), "00 00 00");
    EXPECT_EQ(ScriptSection(PlanetCode(255, 0, 1, 2, 3)), "11 10 01");
}

TEST_F(ScriptTest, ReadScriptGivesErrWhenAbsentAndNothingBelowPlanetOne) {
    // The long value is there for the buffer: of its 300 characters 254 come back.
    Script(kSection + "Info=a_b\nLong=" + std::string(300, 'x') + "\n");
    EnterSolarSystem(g);
    EXPECT_EQ(ReadScript(g, "Info", 2), "a_b");
    // Keys match without regard to case.
    EXPECT_EQ(ReadScript(g, "info", 2), "a_b");
    EXPECT_EQ(ReadScript(g, "Missing", 2), "ERR");
    EXPECT_EQ(ReadScript(g, "Info", 1), "ERR");  // another section
    // Planet 0 gives an empty string, not the "ERR" of an absent key, so callers have to tell the
    // two apart.
    EXPECT_EQ(ReadScript(g, "Info", 0), "");
    EXPECT_EQ(ReadScript(g, "Long", 2).size(), 254u);
}

// ---- Conditions -------------------------------------------------------------------

struct ConditionCase {
    const char* name;
    const char* code;  // two characters
    // Runs after the planet is in orbit, so it may change the current system's planet as well as
    // the ship.
    std::function<void(Game&)> setUp;
    bool holds;
};
QV_PRINTS_CASE_NAME(ConditionCase)

std::vector<ConditionCase> ConditionCases() {
    auto none = [](Game&) {};
    // A count of 2 stands for an upgraded system and 1 for one as delivered: code 10 holds at 1
    // and fails at 2, while code 16 does the opposite for its own kind.
    auto upgraded = [](int kind) { return [kind](Game& g) { g.st.UpgradeCounts[kind] = 2; }; };
    auto plain = [](Game& g) {
        for (int k = 1; k <= 5; ++k) g.st.UpgradeCounts[k] = 1;
    };
    // Flag letters are bits, A being 1, B 2 and G 64; 128 marks a treaty. The whole field is
    // replaced, so flags not named are clear.
    auto flags = [](int bits) {
        return [bits](Game& g) { g.st.CurrentSystem.Planets[2].Flags = static_cast<int16_t>(bits); };
    };
    // The first number goes to system 1, so {0, 0, 8} destroys system 3. Systems beyond the end of
    // the list keep their state.
    auto damage = [](std::vector<float> d) {
        return [d](Game& g) {
            for (size_t i = 0; i < d.size(); ++i) g.st.SystemDamage[i + 1] = d[i];
        };
    };
    // Changes the second field alone. The last three must stay 2, 1, 2, because they name the
    // section the script was written for.
    auto level = [](int lv) {
        return [lv](Game& g) { g.st.CurrentSystem.Planets[2].Code = PlanetCode(5, lv, 2, 1, 2); };
    };
    // Most codes come with a case on either side of their limit. Damaged means above 0 and below
    // 7, destroyed means 7 or more, and a system is never counted as both. Codes that are not
    // understood, such as "ab" or "77", hold, so a slip in a script does not silence its message.
    return {
        {"Never", "00", none, false},
        {"Always", "0x", none, true},
        {"Wait", "W5", none, true},
        {"NotANumber", "ab", none, true},
        {"EnergyNotUpgraded", "10", plain, true},
        {"EnergyUpgradedFailsTen", "10", upgraded(1), false},
        {"TorpedoBayNotUpgraded", "14", plain, true},
        {"ShieldsUpgraded", "16", upgraded(2), true},
        {"ShieldsNotUpgradedFailsSixteen", "16", plain, false},
        {"SensorsUpgraded", "18", upgraded(4), true},
        {"EnergyLevelTwo", "22", level(2), true},
        {"EnergyLevelNotZero", "20", level(2), false},
        {"EnergyLevelThree", "23", level(3), true},
        {"SomeEnergy", "24", level(1), true},
        {"NoEnergyFailsTwentyFour", "24", level(0), false},
        {"MuchEnergy", "25", level(2), true},
        {"LittleEnergyFailsTwentyFive", "25", level(1), false},
        {"PhotonsAtTechLevel", "28", [](Game& g) { g.st.TechLevel = 2, g.st.UpgradeCounts[3] = 2; }, true},
        {"PhotonsBelowTechLevel", "28", [](Game& g) { g.st.TechLevel = 3, g.st.UpgradeCounts[3] = 2; }, false},
        {"FlagASet", "31", flags(1), true},
        {"FlagAClearFailsThirtyOne", "31", flags(0), false},
        {"FlagGSet", "37", flags(64), true},
        {"FlagBClear", "39", flags(1), true},
        {"FlagBSetFailsThirtyNine", "39", flags(2), false},
        {"TreatyInForce", "45", flags(128), true},
        {"NoTreatyFailsFortyFive", "45", flags(0), false},
        {"NoTreaty", "46", flags(0), true},
        {"TreatyFailsFortySix", "46", flags(128), false},
        {"OneDamaged", "47", damage({0, 1.5f}), true},
        {"DestroyedIsNotDamaged", "47", damage({7}), false},
        {"FiveDamaged", "48", damage({1, 1, 1, 1, 1}), true},
        {"FourDamagedFailsFortyEight", "48", damage({1, 1, 1, 1}), false},
        {"OneDestroyed", "49", damage({0, 0, 8}), true},
        {"NoneDestroyedFailsFortyNine", "49", damage({3}), false},
        {"FiveDestroyed", "50", damage({7, 7, 7, 7, 7}), true},
        {"AllWell", "51", none, true},
        {"DamageFailsFiftyOne", "51", damage({0.5f}), false},
        {"UpgradesNotAllowed", "52", [](Game& g) { g.st.UpgradesAllowed = kFalse; }, true},
        {"UpgradesAllowedFailsFiftyTwo", "52", [](Game& g) { g.st.UpgradesAllowed = kTrue; }, false},
        {"UnknownCode", "77", none, true},
    };
}

class ScriptConditionTest : public ScriptTest, public ::testing::WithParamInterface<ConditionCase> {};

// The condition decides whether the planet says its only message.
TEST_P(ScriptConditionTest, DecidesWhetherTheMessageIsChosen) {
    const ConditionCase& c = GetParam();
    // The condition stands first, then the caption between dollar signs, then the text.
    OneMessage(std::string("%") + c.code + "$Sky$Hello.");
    c.setUp(g);
    // Seven ticks are enough for the longest wait in the table: W5 stays silent for five and
    // speaks on the sixth.
    Ticks(7);
    EXPECT_EQ(Spoke(), c.holds);
    // The function is also asked directly, so a failure shows whether the code or the choice of
    // messages went wrong.
    EXPECT_EQ(PercentCondition(g, c.code), c.holds);
}

INSTANTIATE_TEST_SUITE_P(Codes, ScriptConditionTest, ::testing::ValuesIn(ConditionCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptTest, ChanceConditionsHoldAboutAsOftenAsTheySay) {
    OneMessage("Hi.");
    int holds = 0;
    // Code 03 holds three times in ten, about 600 of 2000. The bounds lie 120 to either side,
    // nearly six standard deviations, so a sound generator stays well inside them.
    for (int i = 0; i < 2000; ++i) holds += PercentCondition(g, "03") ? 1 : 0;
    EXPECT_GT(holds, 480);
    EXPECT_LT(holds, 720);
    // Code 10 is a test of the energy upgrade, not a chance: while the count is 1 it must hold on
    // all 200 calls.
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(PercentCondition(g, "10") || g.st.UpgradeCounts[1] != 1);
}

// Codes behind a star are actions, but they are also asked beforehand whether they can be carried
// out. These cases cover that first question.
struct StarCase {
    const char* name;
    const char* code;
    std::function<void(Game&)> setUp;
    bool holds;
};
QV_PRINTS_CASE_NAME(StarCase)

class ScriptStarConditionTest : public ScriptTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(ScriptStarConditionTest, DecidesWhetherTheMessageIsChosen) {
    const StarCase& c = GetParam();
    OneMessage(std::string("$Sky$Hello.*") + c.code);
    c.setUp(g);
    // Asked before the timer runs, because showing the message carries the code out. After "-PT5"
    // has taken five torpedoes from five, the same question would be answered no.
    EXPECT_EQ(StarCondition(g, c.code), c.holds);
    // Queued for boxes that may come up while the code is carried out.
    shell.answers.assign(5, kOK);
    Ticks(1);
    EXPECT_EQ(Spoke(), c.holds);
}

// A cost holds when the stock just covers it: five torpedoes satisfy -PT5 and a capacity of 5000
// satisfies -ENM5000, while 3000 energy fails -EN3001. Repairs need a system in the right state,
// so 6.9 is still damaged and not yet replaceable. SFA costs nothing and holds.
INSTANTIATE_TEST_SUITE_P(
    Codes, ScriptStarConditionTest,
    ::testing::Values(StarCase{"DamagedSystem", "RS3", [](Game& g) { g.st.SystemDamage[3] = 2; }, true},
                      StarCase{"UndamagedSystemFails", "RS3", [](Game&) {}, false},
                      StarCase{"DestroyedIsNotDamaged", "RS3", [](Game& g) { g.st.SystemDamage[3] = 7; }, false},
                      StarCase{"DestroyedSystem", "R!S4", [](Game& g) { g.st.SystemDamage[4] = 9; }, true},
                      StarCase{"DamagedIsNotDestroyed", "R!S4", [](Game& g) { g.st.SystemDamage[4] = 6.9f; }, false},
                      StarCase{"FiveTorpedoesAboard", "-PT5", [](Game& g) { g.st.Torpedoes = 5; }, true},
                      StarCase{"FourTorpedoesFail", "-PT5", [](Game& g) { g.st.Torpedoes = 4; }, false},
                      StarCase{"ClassTwoTorpedoes", "-PTU2", [](Game& g) { g.st.Torpedoes2 = 1; }, false},
                      StarCase{"Probes", "-PO1", [](Game& g) { g.st.Probes = 1; }, true},
                      StarCase{"Energy", "-EN3001", [](Game& g) { g.st.Energy = 3000; }, false},
                      StarCase{"Capacity", "-ENM5000", [](Game&) {}, true},
                      StarCase{"Time", "-TI40", [](Game&) {}, false},
                      StarCase{"AnActionHolds", "SFA", [](Game&) {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Actions ------------------------------------------------------------------------

struct ActionCase {
    const char* name;
    const char* code;
    std::function<void(Game&)> setUp;
    // Receives the shell as well, since several codes show their effect in the log or in a box.
    std::function<void(Game&, ScriptedShell&)> check;
};
QV_PRINTS_CASE_NAME(ActionCase)

std::vector<ActionCase> ActionCases() {
    auto none = [](Game&) {};
    // Additions stop at what the ship can hold. Energy and shields share one capacity: with 5000
    // and shields at 1200, +EN9000 ends at 3800. If they already exceed it, as with 2000 and 4500,
    // an addition leaves the energy alone. Capacity has a floor of 1000, so 9500 less 9000 gives
    // 1000 and not 500.
    return {
        {"MessagePrefix", "MTrade", none,
         [](Game& g, ScriptedShell&) { EXPECT_EQ(g.views.solar.MessagePrefix, "Trade"); }},
        {"ResponsePrefix", "RHaggle", none,
         [](Game& g, ScriptedShell&) { EXPECT_EQ(g.views.solar.ResponsePrefix, "Haggle"); }},
        {"EnergyPermit", "A4", none,
         [](Game& g, ScriptedShell&) {
             // The number of the permit and the switch that makes energy available are separate
             // fields, and the code has to set both.
             EXPECT_EQ(g.views.solar.EnergyPermit, 4);
             EXPECT_TRUE(g.views.solar.Energy);
         }},
        {"Hit", "H300", none, [](Game& g, ScriptedShell&) { EXPECT_LT(g.st.Shields, 500); }},
        {"DamageSystem", "DS2", none, [](Game& g, ScriptedShell&) { EXPECT_GT(g.st.SystemDamage[2], 0.2f); }},
        // Destroyed as any other destruction: damage 8, and the news under message 12.
        {"DestroySystem", "D!S5", none,
         [](Game& g, ScriptedShell& s) {
             EXPECT_EQ(g.st.SystemDamage[5], 8);
             EXPECT_EQ(s.logLines.back(), g.tables.SystemNames[5] + " destroyed!");
             ASSERT_FALSE(s.messages.empty());
             EXPECT_EQ(s.messages.back().number, kMsgSystemDestroyed);
             EXPECT_EQ(s.messages.back().text, g.tables.SystemNames[5] + " destroyed!");
         }},
        {"DestroySystemNewsSwitchedOff", "D!S3", [](Game& g) { g.st.MessageFlags[kMsgSystemDestroyed] = -1; },
         [](Game& g, ScriptedShell& s) {
             // Switching the message off with -1 affects the box alone; the damage and the log
             // entry remain.
             EXPECT_EQ(g.st.SystemDamage[3], 8);
             int logged = 0;
             // Counts over the whole log, so a second entry for the same loss would fail.
             for (const auto& l : s.logLines) logged += l == g.tables.SystemNames[3] + " destroyed!";
             EXPECT_EQ(logged, 1);
         }},
        {"DestroyAnotherWhenThatOneIsGone", "D!S4", [](Game& g) { g.st.SystemDamage[4] = 9; },
         [](Game& g, ScriptedShell&) {
             // The system already gone keeps its 9, and the blow falls on another one. Counting
             // exact eights tells the new loss from the old.
             EXPECT_EQ(g.st.SystemDamage[4], 9);
             int destroyed = 0;
             for (int i = 1; i <= 8; ++i) destroyed += g.st.SystemDamage[i] == 8;
             EXPECT_EQ(destroyed, 1);
         }},
        {"RepairAll", "FALL", [](Game& g) { g.st.SystemDamage[1] = 3, g.st.SystemDamage[6] = 9; },
         [](Game& g, ScriptedShell& s) {
             // Covers a system damaged at 3 and one destroyed at 9: FALL brings back both kinds.
             for (int i = 1; i <= 8; ++i) EXPECT_EQ(g.st.SystemDamage[i], 0);
             EXPECT_EQ(s.logLines.back(), "All systems repaired!");
         }},
        {"RepairOne", "FS3", [](Game& g) { g.st.SystemDamage[3] = 2, g.st.SystemDamage[4] = 2; },
         [](Game& g, ScriptedShell& s) {
             EXPECT_EQ(g.st.SystemDamage[3], 0);
             EXPECT_EQ(g.st.SystemDamage[4], 2);
             EXPECT_EQ(s.logLines.back(), g.tables.SystemNames[3] + " repaired!");
         }},
        {"RepairADamagedOne", "FS0", [](Game& g) { g.st.SystemDamage[6] = 2, g.st.SystemDamage[2] = 8; },
         [](Game& g, ScriptedShell& s) {
             // With 0 for a number the code picks a system itself. System 6 is the sole candidate
             // here because system 2, at 8, is destroyed and not merely damaged, so the result
             // does not hang on chance.
             EXPECT_EQ(g.st.SystemDamage[6], 0);
             EXPECT_EQ(g.st.SystemDamage[2], 8);
             EXPECT_EQ(s.logLines.back(), g.tables.SystemNames[6] + " repaired!");
         }},
        {"RepairNoneWhenNoneDamaged", "FS0", none,
         [](Game&, ScriptedShell& s) { EXPECT_EQ(s.logLines.back().find("repaired!"), std::string::npos); }},
        {"ReplaceADestroyedOne", "F!S0", [](Game& g) { g.st.SystemDamage[7] = 7; },
         [](Game& g, ScriptedShell& s) {
             // The counterpart for destroyed systems: the exclamation mark selects those at 7 or
             // more, and the log says replaced instead of repaired.
             EXPECT_EQ(g.st.SystemDamage[7], 0);
             EXPECT_EQ(s.logLines.back(), g.tables.SystemNames[7] + " replaced!");
         }},
        {"SetFlag", "SFC", none, [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.CurrentSystem.Planets[2].Flags, 4); }},
        {"SetTreatyBit", "SFH", none,
         [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.CurrentSystem.Planets[2].Flags, 128); }},
        {"ClearFlag", "CFA", [](Game& g) { g.st.CurrentSystem.Planets[2].Flags = 3; },
         [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.CurrentSystem.Planets[2].Flags, 2); }},
        {"Treaty", "TREATY", none,
         [](Game& g, ScriptedShell& s) {
             EXPECT_EQ(g.st.TreatiesFormed, 1);
             EXPECT_NE(g.st.CurrentSystem.Planets[2].Flags & 128, 0);
             // The days granted vary from 8 to 14, so a range is checked. They go into BonusDays
             // and not into DaysLeft.
             EXPECT_GE(g.st.BonusDays, 8);
             EXPECT_LE(g.st.BonusDays, 14);
             EXPECT_EQ(s.messages.back().text,
                       JoinLines({"A treaty has been formed with the " + g.tables.AlienNames[5] + ".",
                                  "This will allow you more time to complete",
                                  "your mission.  (It will also look pretty good", "on your record.)"}));
         }},
        {"BrokenTreaty", "NOTREATY", [](Game& g) { g.st.CurrentSystem.Planets[2].Flags = 129; },
         [](Game& g, ScriptedShell& s) {
             // Flags 129 are the treaty bit and flag A; breaking the treaty clears 128 and leaves
             // 1.
             EXPECT_EQ(g.st.CurrentSystem.Planets[2].Flags, 1);
             // The count stands at 29.97 once the ship is in orbit. Losing 8 to 14 days leaves
             // between 15.97 and 21.97, with 0.01 allowed for rounding.
             EXPECT_LE(g.st.DaysLeft, 29.97f - 8 + 0.01f);
             EXPECT_GE(g.st.DaysLeft, 29.97f - 14 - 0.01f);
             EXPECT_EQ(s.messages.back().text,
                       JoinLines({"The " + g.tables.AlienNames[5] + " have broken the treaty with Haldrane.",
                                  "This will take extra time away from your mission."}));
         }},
        {"AddTorpedoesUpToTheBay", "+PT50", none, [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.Torpedoes, 30); }},
        {"TakeTorpedoes", "-PT20", none, [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.Torpedoes, 10); }},
        {"AddClassTwo", "+PTU3", [](Game& g) { g.st.MaxTorpedoes2 = 2; },
         [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.Torpedoes2, 2); }},
        {"AddProbes", "+PO2", [](Game& g) { g.st.MaxProbes = 3, g.st.Probes = 0; },
         [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.Probes, 2); }},
        {"AddEnergyUpToCapacity", "+EN9000", [](Game& g) { g.st.Shields = 0; },
         [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.Energy, 5000); }},
        {"AddEnergyBesideTheShields", "+EN9000", [](Game& g) { g.st.Shields = 1200; },
         [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.Energy, 3800); }},
        {"AddEnergyNeverTakesAway", "+EN100", [](Game& g) { g.st.Shields = 2000, g.st.Energy = 4500; },
         [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.Energy, 4500); }},
        {"SmallerCapacitySpillsTheReserve", "-ENM3000", [](Game& g) { g.st.Shields = 500; },
         [](Game& g, ScriptedShell&) {
             // 5000 less 3000 leaves a capacity of 2000. The shields keep their 500, so the energy
             // is cut from 3000 to 1500.
             EXPECT_EQ(g.st.MaxEnergy, 2000);
             EXPECT_EQ(g.st.Energy, 1500);
         }},
        {"TakeEnergy", "-EN700", none, [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.Energy, 2300); }},
        {"CapacityAtLeastAThousand", "-ENM9000", [](Game& g) { g.st.MaxEnergy = 9500; },
         [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.MaxEnergy, 1000); }},
        {"RaiseCapacity", "+ENM500", none, [](Game& g, ScriptedShell&) { EXPECT_EQ(g.st.MaxEnergy, 5500); }},
        {"ExtraDays", "+TI3", none, [](Game& g, ScriptedShell&) { EXPECT_FLOAT_EQ(g.st.BonusDays, 3); }},
        {"DaysPass", "-TI3", none, [](Game& g, ScriptedShell&) { EXPECT_NEAR(g.st.DaysLeft, 26.97, 0.011); }},
        {"SyntaxError", "+pt5", none,
         [](Game& g, ScriptedShell& s) {
             // Resource codes are read with regard to case, so "+pt5" adds nothing and is reported
             // to the player.
             EXPECT_EQ(g.st.Torpedoes, 30);
             EXPECT_EQ(s.messages.back().text, "There is a syntax error in the message file: +pt5");
         }},
        {"AnythingElse", "XYZZY", none,
         [](Game& g, ScriptedShell& s) {
             // A code of no known kind is passed over without a box, unlike the malformed resource
             // code above.
             EXPECT_EQ(g.st.Energy, 3000);
             EXPECT_TRUE(s.messages.empty());
         }},
    };
}

class ScriptActionTest : public ScriptTest, public ::testing::WithParamInterface<ActionCase> {};

// The code is carried out when its message is shown.
TEST_P(ScriptActionTest, IsCarriedOutWhenTheMessageIsShown) {
    const ActionCase& c = GetParam();
    OneMessage(std::string("$Sky$Hello.*") + c.code);
    // Set after the arrival, so nothing done on the way into orbit can alter the state the case
    // asks for.
    c.setUp(g);
    Ticks(1);
    ASSERT_TRUE(Spoke());
    // The star and the code are cut off before the text is shown.
    EXPECT_EQ(shell.planetMessages.back().second, "Hello.");
    c.check(g, shell);
}

INSTANTIATE_TEST_SUITE_P(Codes, ScriptActionTest, ::testing::ValuesIn(ActionCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The timer ---------------------------------------------------------------------

TEST_F(ScriptTest, AWaitOfFiveDelaysTheMessageByFiveTicks) {
    // The wait counts silent ticks, so the message comes with the sixth and not with the fifth.
    OneMessage("%W5$Sky$Slowly.");
    Ticks(5);
    EXPECT_FALSE(Spoke());
    Ticks(1);
    ASSERT_TRUE(Spoke());
    EXPECT_EQ(shell.planetMessages.back().second, "Slowly.");
    // Speaking stops the timer; otherwise the planet would repeat itself on later ticks.
    EXPECT_FALSE(M().MessageTimer);
}

TEST_F(ScriptTest, WithoutAWaitThePlanetSpeaksAtTheFirstTickAndOnlyOnce) {
    // The plain set serves the first orbit and the Back set the next one. Either plain message may
    // come up first, so the test checks their number and leaves the text open.
    Script(kSection + "Messages=2\nMessage1=One.\nMessage2=Two.\nMessagesBack=1\nMessageBack1=Again.\n");
    EnterAndOrbit(2);
    Ticks(1);
    ASSERT_EQ(shell.planetMessages.size(), 1u);
    // The caption used when the script gives none.
    EXPECT_EQ(shell.planetMessages[0].first, "Message from Planet:");
    Ticks(20);
    EXPECT_EQ(shell.planetMessages.size(), 1u);
    // A new orbit speaks again.
    LeaveOrbit(g);
    // Out of orbit the timer has nothing to say, even though the Back set is waiting.
    Ticks(3);
    EXPECT_EQ(shell.planetMessages.size(), 1u);
    OrbitPlanet(g);
    Ticks(1);
    ASSERT_EQ(shell.planetMessages.size(), 2u);
    EXPECT_EQ(shell.planetMessages[1].second, "Again.");
}

TEST_F(ScriptTest, APlanetWithoutMessagesNeverSpeaks) {
    Script(kSection + "Info=Quiet.\n");
    EnterAndOrbit(2);
    Ticks(10);
    EXPECT_FALSE(Spoke());
}

TEST_F(ScriptTest, AFailingConditionIsNeverChosen) {
    // Message1 has a condition that fails outright, and Message3 costs more torpedoes than the
    // ship carries. That leaves Message2 as the one eligible choice.
    Script(kSection + "Messages=3\nMessage1=%00Never.\nMessage2=Yes.\nMessage3=Nope.*-PT99\n");
    EnterAndOrbit(2);
    for (int i = 0; i < 40; ++i) {
        // Starts the timer again without leaving orbit, so the choice is made anew from the same
        // first-visit set. Forty repeats would expose a choice that ignored the conditions.
        ResetMessagePanel(g);
        Ticks(1);
    }
    ASSERT_EQ(shell.planetMessages.size(), 40u);
    for (const auto& m : shell.planetMessages) EXPECT_EQ(m.second, "Yes.");
    // With no eligible message the timer keeps trying, and nothing is shown.
    EXPECT_EQ(ChooseMessage(g, "Message", 1), 0);
}

TEST_F(ScriptTest, AMessageNeedingFivePhotonsIsOfferedOnlyWithFiveAboard) {
    OneMessage("Trade?*-PT5");
    g.st.Torpedoes = 4;
    // With no eligible message the timer keeps running, which is why the planet speaks at the
    // first tick after the fifth torpedo is aboard.
    Ticks(5);
    EXPECT_FALSE(Spoke());
    g.st.Torpedoes = 5;
    Ticks(1);
    EXPECT_TRUE(Spoke());
    EXPECT_EQ(g.st.Torpedoes, 0);  // shown, the code then takes them
}

// ---- Showing a message ---------------------------------------------------------------

TEST_F(ScriptTest, SubstitutionsNameThePeopleThePlayerAndTheRaces) {
    g.st.AssimilatorName = "Borrak";
    g.st.EnemyName = "Zoraki";
    OneMessage("$%an Council$Hail %RK %nm! Beware the %BG and the %ZL, %RK.");
    Ticks(1);
    ASSERT_TRUE(Spoke());
    // The caption is kept as written; each code is replaced once, at its first place.
    EXPECT_EQ(shell.planetMessages[0].first, "%an Council");
    // Codes are accepted in small letters too, as %nm shows. The second %RK stays as written
    // because a code is replaced at its first place alone.
    EXPECT_EQ(shell.planetMessages[0].second, "Hail Captain Tester! Beware the Borrak and the Zoraki, %RK.");
    EXPECT_EQ(M().ResponsePrefix, "");
    EXPECT_TRUE(M().RespondButton);
}

TEST_F(ScriptTest, TheCaptionBoxShowsTheMessageInABox) {
    // BOX in place of a caption is an instruction and not a title. The message goes to an ordinary
    // box, and the codes behind it are still carried out.
    OneMessage("$BOX$A box for %AN.*MNext");
    Ticks(1);
    EXPECT_FALSE(Spoke());
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text, "A box for " + g.tables.AlienNames[5] + ".");
    // The box carries -1 instead of a message number.
    EXPECT_EQ(shell.messages[0].number, -1);
    // The word BOX must not remain as the caption, so the default one is put back.
    EXPECT_EQ(M().MessageCaption, "Message from Planet:");
    EXPECT_EQ(M().MessagePrefix, "Next");
    EXPECT_FALSE(M().RespondButton);
}

struct GiftCase {
    const char* name;
    const char* gift;
    // Runs last, over the common state of upgrades allowed, tech level 5 and all counts at 1.
    std::function<void(Game&)> setUp;
    // What the game itself adds behind the planet's text, with its leading space; empty when the
    // gift adds nothing.
    const char* sentence;
    std::function<void(Game&)> check;
};
QV_PRINTS_CASE_NAME(GiftCase)

class PlanetGiftTest : public ScriptTest, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(PlanetGiftTest, InstallsAnUpgradeAndRefills) {
    const GiftCase& c = GetParam();
    g.st.UpgradesAllowed = kTrue;
    g.st.TechLevel = 5;
    // Starting from 1, a gift that was installed shows as a count of exactly 2.
    for (int k = 1; k <= 5; ++k) g.st.UpgradeCounts[k] = 1;
    OneMessage(std::string("Take this.") + c.gift);
    c.setUp(g);
    shell.answers.assign(5, kOK);
    Ticks(1);
    ASSERT_TRUE(Spoke());
    EXPECT_EQ(shell.planetMessages.back().second, std::string("Take this.") + c.sentence);
    c.check(g);
}

// A gift also fills what it improved. The photon case starts with 99 torpedoes, more than the bay
// may hold, to show that the stock is brought within the limit. The torpedo bay case needs the
// photon upgrade first, since that is what provides an extra bay.
INSTANTIATE_TEST_SUITE_P(Kinds, PlanetGiftTest,
                         ::testing::Values(GiftCase{"Energy", "^EN", [](Game&) {},
                                                    " We will fill your vorellium crystals to test their integrity.",
                                                    [](Game& g) {
                                                        EXPECT_EQ(g.st.UpgradeCounts[1], 2);
                                                        EXPECT_EQ(g.st.Energy, g.st.MaxEnergy);
                                                    }},
                                           GiftCase{"Photons", "^PT", [](Game& g) { g.st.Torpedoes = 99; },
                                                    " We will fill your photon bay to test new containment fields.",
                                                    [](Game& g) {
                                                        EXPECT_EQ(g.st.UpgradeCounts[3], 2);
                                                        EXPECT_EQ(g.st.Torpedoes2, g.st.MaxTorpedoes2);
                                                        // The 99 torpedoes aboard beforehand must have been
                                                        // cut down to the bay's size.
                                                        EXPECT_LE(g.st.Torpedoes, g.st.MaxTorpedoes);
                                                    }},
                                           GiftCase{"TorpedoBayFillsTheExtraBay", "^TB",
                                                    [](Game& g) { g.st.UpgradeCounts[3] = 2, g.st.Torpedoes2 = 0; },
                                                    " We will fill your extra photon bay to capacity for testing.",
                                                    [](Game& g) {
                                                        EXPECT_EQ(g.st.UpgradeCounts[5], 2);
                                                        EXPECT_EQ(g.st.MaxTorpedoes2, 10);
                                                        EXPECT_EQ(g.st.Torpedoes2, 10);
                                                    }},
                                           GiftCase{"Sensors", "^SN", [](Game&) {}, "",
                                                    [](Game& g) { EXPECT_EQ(g.st.UpgradeCounts[4], 2); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptTest, ATorpedoBayGiftWithoutAnExtraBayGivesClassOnePhotons) {
    g.st.UpgradesAllowed = kTrue;
    g.st.TechLevel = 5;
    // Photons stay at 1, unlike in the table case, so the ship has no extra bay and the gift must
    // fall back on class 1.
    for (int k = 1; k <= 5; ++k) g.st.UpgradeCounts[k] = 1;
    OneMessage("Here.^TB");
    g.st.Torpedoes = 2;
    Ticks(1);
    ASSERT_TRUE(Spoke());
    // A larger bay of class 1 photons only: nothing to fill in the extra bay.
    EXPECT_EQ(g.st.MaxTorpedoes2, 0);
    EXPECT_EQ(g.st.MaxTorpedoes, 60);
    EXPECT_EQ(shell.planetMessages.back().second, "Here. We will give you some Class 1 photons we had laying around.");
    // The number given is left open: the test asks for some gain and no more than the larger bay
    // holds.
    EXPECT_GT(g.st.Torpedoes, 2);
    EXPECT_LE(g.st.Torpedoes, 60);
}

// ---- Hail, beam and respond ------------------------------------------------------------

TEST_F(ScriptTest, HailOffersTheHailResponses) {
    // Hailing looks up the set named Hail. Its second response has a condition that fails, so it
    // must be missing from the window. The first switches to the set Greet, whose message answers
    // the player.
    Script(kSection +
           "ResponsesHail=2\nResponseHail1=Hello, %AN.*MGreet\nResponseHail2=%00Never shown.\n"
           "MessagesGreet=1\nMessageGreet1=$Sky$Greetings, %RK.\n");
    EnterAndOrbit(2);
    // The choice is queued beforehand, because HailPlanet opens the window and takes the answer
    // within the same call.
    shell.responses.push_back(1);
    HailPlanet(g);
    EXPECT_FALSE(M().Hail);
    ASSERT_EQ(shell.responseWindows.size(), 1u);
    EXPECT_EQ(shell.responseWindows[0], std::vector<std::string>{"Hello, " + g.tables.AlienNames[5] + "."});
    // The response has only switched the set so far; the greeting itself comes with the next tick.
    EXPECT_EQ(M().MessagePrefix, "Greet");
    Ticks(1);
    ASSERT_TRUE(Spoke());
    EXPECT_EQ(shell.planetMessages.back().second, "Greetings, Captain.");
}

// A script far larger than any real one is refused whole and the player hears why,
// once: the planet is silent instead of every look-up crawling through it.
TEST_F(ScriptTest, AnOversizedScriptIsRefusedWithAReasonOnce) {
    // The planet's own section is sound and would offer a hail and a message. The silence checked
    // below is therefore due to the size alone.
    std::string text = kSection + "ResponsesHail=1\nResponseHail1=Hello.\nMessages=1\nMessage1=Hi.\n";
    // The filler goes into a section of its own and leaves the planet's keys untouched.
    text += "[padding]\n";
    while (text.size() <= kProfileFileMost) text += "Filler=" + std::string(200, 'x') + "\n";
    Script(text);
    // Cleared before entering, so that a refusal reported at any point of the visit is counted.
    shell.messages.clear();
    EnterSolarSystem(g);
    PressDisplay(g, kPlanetInfo);
    ScrollToPlanet(g, 2);
    OrbitPlanet(g);
    HailPlanet(g);
    EXPECT_EQ(shell.messages.back().text, "You cannot hail this planet.");
    Ticks(3);
    EXPECT_FALSE(Spoke());
    int refusals = 0;
    // Hailing and the timer both look into the script again after the refusal, yet the reason may
    // appear just once.
    for (const auto& m : shell.messages)
        if (m.text.find("The planets' messages cannot be read:") != std::string::npos) {
            ++refusals;
            EXPECT_NE(m.text.find("is too large to be read"), std::string::npos) << m.text;
        }
    EXPECT_EQ(refusals, 1);
}

TEST_F(ScriptTest, APlanetWithoutHailResponsesCannotBeHailed) {
    Script(kSection + "Messages=1\nMessage1=Hi.\n");
    EnterAndOrbit(2);
    HailPlanet(g);
    EXPECT_EQ(shell.messages.back().text, "You cannot hail this planet.");
    // Without a set no window opens at all. A set whose responses are all hidden behaves
    // differently and opens an empty one.
    EXPECT_TRUE(shell.responseWindows.empty());
}

TEST_F(ScriptTest, BeamingDownUsesTheSetOfThePrefixOrThePlainOne) {
    // The count and the messages have different stems: BeamMessages counts Beam1, and
    // BeamBackMessages counts BeamBack1.
    Script(kSection + "BeamMessages=1\nBeam1=$Away Team$Plain.\nBeamBackMessages=1\nBeamBack1=$Away Team$Back.\n");
    EnterAndOrbit(2);
    BeamDown(g);
    // Beaming down switches its own button off, and the message is shown at once without waiting
    // for a tick.
    EXPECT_FALSE(M().Beam);
    ASSERT_TRUE(Spoke());
    EXPECT_EQ(shell.planetMessages.back().second, "Plain.");
    LeaveOrbit(g);
    // The new orbit selects the Back set, for beaming as well as for the timer's messages.
    OrbitPlanet(g);
    BeamDown(g);
    EXPECT_EQ(shell.planetMessages.back().second, "Back.");
    // No beam set bears this prefix, so the plain one is used instead of refusing the visit.
    M().MessagePrefix = "Returned";
    BeamDown(g);
    EXPECT_EQ(shell.planetMessages.back().second, "Plain.");
}

TEST_F(ScriptTest, APlanetWithoutBeamMessagesCannotBeVisited) {
    Script(kSection + "Info=x\n");
    EnterAndOrbit(2);
    BeamDown(g);
    EXPECT_EQ(shell.messages.back().text, "You cannot beam down to this planet.");
}

TEST_F(ScriptTest, RespondingSwitchesTheSetsAndCarriesOutTheCodes) {
    // Response2 asks for flag A, which is clear, so it is left out and the window closes up: "No."
    // is its second line although it is Response3. The first response carries two codes, and both
    // must take effect.
    Script(kSection +
           "Messages=1\nMessage1=$Sky$Trade?\nResponses=3\nResponse1=Yes, %NM wants to trade.*MTrade*+EN100\n"
           "Response2=%31Only with flag A.\nResponse3=No.*MBye\nMessagesTrade=1\nMessageTrade1=Deal.\n");
    EnterAndOrbit(2);
    Ticks(1);
    ASSERT_TRUE(Spoke());
    shell.responses.push_back(1);
    RespondToPlanet(g);
    ASSERT_EQ(shell.responseWindows.size(), 1u);
    EXPECT_EQ(shell.responseWindows[0], (std::vector<std::string>{"Yes, Tester wants to trade.", "No."}));
    EXPECT_EQ(g.st.Energy, 3100);
    EXPECT_EQ(M().MessagePrefix, "Trade");
    // Answering takes the old message down and starts the timer, which then brings the reply from
    // the new set.
    EXPECT_FALSE(M().MessagePanel);
    EXPECT_TRUE(M().MessageTimer);
    Ticks(1);
    EXPECT_EQ(shell.planetMessages.back().second, "Deal.");
    // A message from the set Trade is answered from the responses of the same name. The script has
    // none, hence the refusal that follows.
    EXPECT_EQ(M().ResponsePrefix, "Trade");
    RespondToPlanet(g);
    EXPECT_EQ(shell.messages.back().text, "No responses allowed");
}

TEST_F(ScriptTest, AnEmptiedResponseSetShowsAnEmptyWindowAndCloseChangesNothing) {
    // The set exists but its one response is hidden. No choice is queued, so the window is closed
    // without an answer and the hidden energy code must not run.
    Script(kSection + "Messages=1\nMessage1=Hi.\nResponses=1\nResponse1=%00Hidden.*+EN500\n");
    EnterAndOrbit(2);
    Ticks(1);
    RespondToPlanet(g);
    ASSERT_EQ(shell.responseWindows.size(), 1u);
    EXPECT_TRUE(shell.responseWindows[0].empty());
    EXPECT_EQ(g.st.Energy, 3000);
    EXPECT_EQ(M().MessagePrefix, "");
    EXPECT_TRUE(M().MessagePanel);  // the message stays up
}

TEST_F(ScriptTest, TwoTreatiesCountTwiceAndGrantTimeTwice) {
    Script(kSection + "Messages=1\nMessage1=Sign?\nResponses=1\nResponse1=We sign.*TREATY\n");
    EnterAndOrbit(2);
    Ticks(1);
    // One choice for each of the two calls below.
    shell.responses = {1, 1};
    RespondToPlanet(g);
    // Kept because BonusDays is a running total; the second grant is checked as the difference.
    const float afterOne = g.st.BonusDays;
    // Puts the plain set back, so that the same response is offered a second time.
    M().ResponsePrefix = "";
    RespondToPlanet(g);
    EXPECT_EQ(g.st.TreatiesFormed, 2);
    EXPECT_EQ(shell.messages.size(), 2u);
    EXPECT_GE(afterOne, 8);
    EXPECT_LE(afterOne, 14);
    EXPECT_GE(g.st.BonusDays - afterOne, 8);
    EXPECT_LE(g.st.BonusDays - afterOne, 14);
    // The treaty goes into the master record when the orbit ends.
    LeaveOrbit(g);
    EXPECT_NE(System().Planets[2].Flags & 128, 0);
}

// ---- Damaged scripts ---------------------------------------------------------------------

TEST_F(ScriptTest, AMissingScriptLeavesThePlanetSilent) {
    // No script is written in this test, so every look-up goes to a file that is not there.
    EnterAndOrbit(2);
    Ticks(5);
    HailPlanet(g);
    BeamDown(g);
    // The plain response set is asked for explicitly, to make sure the refusal does not come from
    // a leftover prefix.
    M().ResponsePrefix = "";
    RespondToPlanet(g);
    EXPECT_FALSE(Spoke());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"You cannot hail this planet.",
                                                    "You cannot beam down to this planet.", "No responses allowed"}));
}

// A damaged script never crashes a visit: the planet says what can still be read
// of it, or nothing, and the other buttons answer as for a planet without words.
struct DamagedScript {
    const char* name;
    std::string text;
    // An empty list means the planet stays silent, while one empty string means a message without
    // text was shown.
    std::vector<std::string> spoken;  // what the planet says, in order
};
QV_PRINTS_CASE_NAME(DamagedScript)

class DamagedScriptTest : public ScriptTest, public ::testing::WithParamInterface<DamagedScript> {};

TEST_P(DamagedScriptTest, NeverCrashesAVisit) {
    const DamagedScript& c = GetParam();
    Script(c.text);
    EnterAndOrbit(2);
    // Some of these scripts hold gifts or destructive codes; the answers cover any boxes they
    // bring up.
    shell.answers.assign(20, kOK);
    // Longer than a wait of one digit can last, so a message that is merely late is not mistaken
    // for a silent one.
    Ticks(12);
    HailPlanet(g);
    BeamDown(g);
    RespondToPlanet(g);
    ExitSolarSystem(g);
    std::vector<std::string> spoken;
    for (const auto& m : shell.planetMessages) spoken.push_back(m.second);
    // The whole list is compared, so neither an extra message nor one out of order passes.
    EXPECT_EQ(spoken, c.spoken);
    EXPECT_TRUE(Said("You cannot hail this planet."));
    EXPECT_TRUE(Said("No responses allowed"));
    // However the script was damaged, leaving the system must end the orbit.
    EXPECT_EQ(g.views.solar.OrbitPlanet, 0);
}

using namespace std::string_literals;
// A count is not taken at its word: 99999 still yields the one message present, and -4 counts as
// no responses. In BeamMessageOnly the text before the gift is empty, so the sentence starts with
// its space. The s suffix keeps the zero bytes in the text, where a plain literal would end at the
// first. With a byte order mark the section is not found and the planet is silent.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedScriptTest,
    ::testing::Values(
        DamagedScript{"Truncated", kSection + "Messages=3\nMessage1=Cut off mid", {"Cut off mid"}},
        DamagedScript{"LongerThanTheBuffer",
                      kSection + "Messages=1\nMessage1=" + std::string(300, 'w') + "*+EN5\n",
                      {std::string(254, 'w')}},
        DamagedScript{"LoneConditionMark", kSection + "Messages=1\nMessage1=%\n", {""}},
        DamagedScript{"WaitWithoutItsDigit", kSection + "Messages=1\nMessage1=%W\n", {""}},
        DamagedScript{"UnclosedCaption", kSection + "Messages=1\nMessage1=$Unclosed caption\n", {""}},
        DamagedScript{"OnlyCodes", kSection + "Messages=1\nMessage1=**-*+*R!S*DS99*D!S*FS-4*SF*CF*A*H^\n", {}},
        DamagedScript{"CountBeyondTheMessages", kSection + "Messages=99999\nMessage1=Hi.\nResponses=-4\n", {"Hi."}},
        DamagedScript{"BeamMessageOnly",
                      kSection + "Messages=1\nMessage1=^EN^\nBeamMessages=2\nBeam2=x\n",
                      {" We will fill your vorellium crystals to test their integrity.", "x"}},
        DamagedScript{"UnclosedSectionHeaderAndNuls", "[10 01 10\nMessages=1\n\0\0\nMessage1=Hi\n"s, {"Hi"}},
        DamagedScript{"NulsInASection", "[10 01 10]\nMessages=1\n\0\0\nMessage1=Hi\n"s, {"Hi"}},
        DamagedScript{"ByteOrderMark", "\xff\xfe[10 01 10]\r\nMessages=1\r\nMessage1=Hi\r\n"s, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptTest, AValueLongerThanTheBufferIsCutTo254Characters) {
    OneMessage(std::string(300, 'w') + "*+EN5");
    Ticks(1);
    ASSERT_TRUE(Spoke());
    EXPECT_EQ(shell.planetMessages.back().second, std::string(254, 'w'));
    EXPECT_EQ(g.st.Energy, 3000);  // the code was beyond the buffer
}

// ---- The shipped script ---------------------------------------------------------------------

TEST(ShippedScript, EverySectionIsThereAndNothingIsBrokenOrUnreachable) {
    // The sections needed are taken from the solar system file, so the message file is checked
    // against what planets there can ask for.
    const std::vector<std::string> sections = ScriptSectionsOf(std::string(QV_DATA_DIR) + "/SOLARSYS.TXT");
    EXPECT_EQ(sections.size(), 40u);
    const std::vector<std::string> faults = CheckMessageFile(std::string(QV_DATA_DIR) + "/MESSAGE.TXT", sections);
    // Reports each fault as its own failure, so one run lists them all.
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST(ShippedScript, TheCheckFindsWhatIsWrong) {
    TempHome home;
    const std::string path = home.Path("MESSAGE.TXT");
    // Several faults in one section: a second message counted but not written, a resource in small
    // letters, switches to sets that do not exist, a set nothing leads to and a value of 260
    // characters. The section 01 00 00, asked for below, is left out altogether.
    WriteFile(path,
              "[10 00 00]\nMessages=2\nMessage1=Hi.*+pt4*MNowhere\nMessagesOrphan=1\nMessageOrphan1=Lost.\n"
              "Info=" +
                  std::string(260, 'i') + "\nResponsesHail=1\nResponseHail1=Go.*RGone\n");
    const std::vector<std::string> faults = CheckMessageFile(path, {"10 00 00", "01 00 00"});
    // Looks for a part of the report in any fault, so order and exact wording around it do not
    // matter. Keys and set names are reported in capitals, however the script spells them.
    auto has = [&faults](const std::string& part) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& f) { return f.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("[01 00 00] is missing"));
    EXPECT_TRUE(has("MESSAGE2 is missing"));
    EXPECT_TRUE(has("the code +pt4 has no resource"));
    EXPECT_TRUE(has("the set MessagesORPHAN can never be reached"));
    EXPECT_TRUE(has("switches to the set NOWHERE, which does not exist"));
    EXPECT_TRUE(has("answers with the set GONE, which does not exist"));
    EXPECT_TRUE(has("INFO is longer than 254 characters"));
}

// Each kind of fault a writer makes, in a section that is otherwise sound: the check
// names it, and the same section without the fault passes.
TEST(ShippedScript, TheCheckFindsEachKindOfFaultInADamagedCopy) {
    // The wait comes first, the response leads to a set that exists, and the closing message ends
    // with a bare R because nobody can answer it. Added lines fall into this same section.
    const std::string sound =
        "[00 00 00]\nMessages=1\nMessage1=%W2Quiet.\nResponses=1\nResponse1=Carry on.*MLog\n"
        "MessagesLog=1\nMessageLog1=Logged.*R\n";
    struct Case {
        const char* fault;
        // Put behind the sound section, so whatever the check then finds comes from these lines.
        std::string extra;
        const char* found;
    };
    // Except where it is the fault itself, each addition keeps the other rules, which is why most
    // end in a bare R or switch to the set Log. The energy case contradicts itself because %20
    // asks for level 0 and %25 for level 2 or more.
    const std::vector<Case> cases = {
        {"a flag nothing sets", "MessagesBack=1\nMessageBack1=%31Only with flag A.*R\n",
         "MESSAGEBACK1 can never be chosen: flag A is never set in this section"},
        {"a treaty never formed", "MessagesBack=1\nMessageBack1=%45Old friends.*R\n",
         "MESSAGEBACK1 can never be chosen: no treaty is ever formed"},
        {"a flag asked set and clear", "MessagesBack=1\nMessageBack1=%31%38Never.*SFA*R\n",
         "MESSAGEBACK1 can never be chosen: it asks for flag A set and clear"},
        {"energy levels at odds", "MessagesBack=1\nMessageBack1=%20%25Never.*R\n",
         "MESSAGEBACK1 can never be chosen: its energy levels contradict each other"},
        {"a response never offered", "ResponsesHail=1\nResponseHail1=%45%46Never.*MLog\n",
         "RESPONSEHAIL1 can never be offered"},
        {"a set every way to it skips",
         "ResponsesHail=1\nResponseHail1=Hello.*MLog\nMessagesHail=1\nMessageHail1=Never.*R\n",
         "the set MessagesHAIL can never be reached"},
        {"a wait after a chance", "MessagesBack=1\nMessageBack1=%04%W4Late.*R\n",
         "MESSAGEBACK1: the wait %W4 comes after another code and is ignored"},
        {"a wait in a response", "ResponsesHail=1\nResponseHail1=%W2Hello.*MLog\n",
         "RESPONSEHAIL1: a response does not wait"},
        {"a response code lost", "ResponsesHail=1\nResponseHail1=Hello.*MLog*RElse\nResponsesElse=1\nResponseElse1=x\n",
         "RESPONSEHAIL1: the code RElse is lost"},
        {"a gift on every visit", "MessagesBack=1\nMessageBack1=Take it.*+EN1500*R\n",
         "MESSAGEBACK1 gives on every visit: a gift needs its once-only flag"},
        {"an upgrade on every visit", "BeamMessages=1\nBeam1=Found a crystal.*R^SN\n", "BEAM1 gives on every visit"},
        {"a trade not paid for", "ResponsesHail=1\nResponseHail1=%38Trade a probe.*-PO1*+EN600*SFA*MLog\n",
         "RESPONSEHAIL1 is a trade whose cost is not checked"},
        {"a trade that never runs dry", "MessagesBack=1\nMessageBack1=Sold.*-PO1*+EN600*R\n",
         "MESSAGEBACK1 is a trade that never runs dry and costs no time"},
        {"a second treaty", "MessagesBack=1\nMessageBack1=Sign here.*TREATY*R\n",
         "MESSAGEBACK1 forms a treaty without checking that none is in force"},
        {"a message nobody can answer", "MessagesBack=1\nMessageBack1=Hello.\n",
         "MESSAGEBACK1 shows the Respond button, but there is no set ResponsesBACK"},
    };
    TempHome home;
    const std::string path = home.Path("MESSAGE.TXT");
    WriteFile(path, sound);
    // The sound section has to pass first; otherwise the faults found below could not be put down
    // to the added lines.
    for (const std::string& f : CheckMessageFile(path, {"00 00 00"})) ADD_FAILURE() << "the sound section: " << f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        WriteFile(path, sound + c.extra);
        const std::vector<std::string> faults = CheckMessageFile(path, {"00 00 00"});
        std::string all;
        for (const std::string& f : faults) all += f + "\n";
        // Other reports may stand beside the expected one. If it is absent, the whole list is
        // printed to show what was found instead.
        EXPECT_NE(all.find(c.found), std::string::npos) << "found instead:\n" << all;
    }
}

}  // namespace
}  // namespace qv::test
