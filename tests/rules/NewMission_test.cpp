/*
 * Runs the start of a mission from the player's choice to the first log lines and checks the
 * state, texts and questions along the way. Expected briefings are rebuilt independently from the
 * finished game state, and random figures are checked against a copied or equally seeded generator
 * that repeats the same draws. Replies to questions are queued in the scripted shell before the
 * call that asks them, so their order matters. Later tests cover choosing again during a mission,
 * and starts with missing or damaged data and settings files.
 */
#include "mission/NewMission.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "MissionFixture.h"
#include "core/Constants.h"
#include "core/Errors.h"
#include "core/Fields.h"
#include "core/Queries.h"
#include "core/Random.h"
#include "core/Startup.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "mission/Briefing.h"
#include "persist/Names.h"
#include "persist/UserFolders.h"
#include "tactical/ScanCycle.h"

namespace qv {
namespace {

using test::Bridge;
using test::MissionTest;

std::string N(long long n) {
    return std::to_string(n);
}
// The %g format drops trailing zeros, so 25 prints as "25" and 37.5 as "37.5".
std::string Days(float d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(d));
    return buf;
}

// The normal briefing as the log must show it, written out line by line.
std::vector<std::string> ExpectedBriefing(const GameState& st) {
    const std::string p = st.PlayerName;
    std::vector<std::string> l = {"Quarvesk", ""};
    switch (st.MissionType) {
        case 0:
            l.push_back("Now Captain " + p + ", you must search this region and kill");
            l.push_back(N(st.KillTarget) + " of the Zorakis that menace the Tarsenate.");
            break;
        case 1:
            l.push_back("Now Captain " + p + ", you must search this region and kill");
            l.push_back("all of the Zorakis that menace the Tarsenate in this area.");
            l.push_back("There are currently " + N(st.EnemyTotal) + " Zorakis in the area.");
            break;
        case 2:
            l.push_back("Now Captain " + p + ", you must search this region and make");
            l.push_back("contact with " + N(st.SystemsTarget) + " of the inhabited systems.");
            break;
        case 3:
            l.push_back("Captain " + p + ", you are hereby granted leave to act at your");
            l.push_back("discretion.");
            break;
    }
    l.push_back("");
    // The count can be zero or, at skill 20, negative; the line is left out in both cases.
    if (st.StarbaseCount > 0)
        l.push_back("You have " + N(st.StarbaseCount) + " starbases in the region to assist you.");
    if (st.MissionType != 3) l.push_back("You have " + Days(st.DaysLeft) + " days.");
    l.insert(l.end(), {"", "Good luck, Captain, you will need it.", ""});
    return l;
}

// Tabs and spacing are part of the expectation, since the log is compared line by line as a whole.
const std::vector<std::string> kPlainSummary = {
    "Your ship has been given these upgrades:",
    "",
    "(1) Energy:  \t<none>",
    "(1) Shields: \t<none>",
    "(1) Torpedos:\t<none>",
    "(1) Sensors:  \t<none>",
    "",
};

TEST(NewMission, TheBriefingAndGreetingsForEachTypeAndSkill) {
    for (int type = 0; type <= 3; ++type)
        for (int skill : {1, 2, 4, 10}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " skill " << skill);
            // The sum gives each combination of type and skill its own seed, so a failure can be
            // repeated.
            Bridge b(static_cast<uint32_t>(100 + type * 10 + skill));
            b.g.opt.KeepTech = false;  // the bare fit, so the summary is known
            ASSERT_TRUE(b.Start("Tavish", type, skill));
            const GameState& st = b.g.st;
            std::vector<std::string> want = ExpectedBriefing(st);
            want.insert(want.end(), kPlainSummary.begin(), kPlainSummary.end());
            if (skill < 3) {
                // One of the three starbases greets the ship and shows where it is.
                const auto& log = b.g.log.Lines();
                ASSERT_GT(log.size(), want.size());
                // The greeting is the first line after the briefing and summary. Which base speaks
                // varies, so its number is read from the log before the expected line is built.
                const std::string& line = log[want.size()];
                ASSERT_EQ(line.rfind("Starbase ", 0), 0u) << line;
                // "Starbase " is nine characters long, so index 9 holds the digit.
                const int k = line[9] - '0';
                ASSERT_TRUE(k >= 1 && k <= 3) << line;
                want.push_back("Starbase " + N(k) + ": WE WISH YOU A SAFE JOURNEY, CORSAVEL.");
                EXPECT_TRUE(b.Said(want.back()));
                const int r = st.StarbaseTable[k][1], c = st.StarbaseTable[k][2];
                // The greeting also reveals the base: the quadrant's known value must now match
                // the real one.
                EXPECT_EQ(st.KnownGalaxy[r][c], st.Galaxy[r][c]);
            }
            if (skill >= 3 && skill <= 4) {
                want.push_back("Zoraki Starbase: WE SHALL RULE THIS AREA!  IT IS A GOOD DAY TO DIE!");
                EXPECT_TRUE(b.Said(want.back()));
                EXPECT_EQ(st.EnemyBaseKnown, kTrue);
                EXPECT_EQ(st.KnownGalaxy[st.EnemyBase[1]][st.EnemyBase[2]],
                          st.Galaxy[st.EnemyBase[1]][st.EnemyBase[2]]);
            }
            // Comparing the whole log also proves that skill 10 adds no greeting after the
            // summary.
            EXPECT_EQ(b.g.log.Lines(), want);
            EXPECT_EQ(st.GameInProgress, kTrue);
            // These steps agree with 3 - floor(skill / 3.33): skill 4 gives 3 - 1 = 2, and skill
            // 10 gives 0.
            EXPECT_EQ(st.StarbaseCount, skill <= 3 ? 3 : skill <= 6 ? 2 : skill <= 9 ? 1 : 0);
            EXPECT_GT(st.FirstScanQuadrants, 0);
            EXPECT_GE(st.KnownGalaxy[st.QuadRow][st.QuadCol], 0);
        }
}

TEST(NewMission, TheMissionTypesAdjustGoalAndTime) {
    test::ScriptedShell shell;
    Game g(shell, 9);
    // Each call starts from a fresh state, so one adjustment cannot build on another. The
    // generator is not reset and keeps advancing.
    auto base = [&](int type) {
        g.st = GameState{};
        g.st.MissionType = static_cast<int16_t>(type);
        g.st.SkillLevel = 6;
        g.st.KillTarget = g.st.EnemiesLeft = 20;
        g.st.EnemyTotal = 57;
        g.st.DaysTotal = g.st.DaysLeft = 25;
        g.st.InhabitedCount = 18;
        g.st.SystemCount = 50;
        g.st.GameLength = 2;
    };
    base(0);
    AdjustMission(g);
    EXPECT_EQ(g.st.KillTarget, 20);
    EXPECT_EQ(g.st.DaysLeft, 25);
    base(1);
    AdjustMission(g);
    // Type 1 asks for the whole enemy total instead of the drawn target, and the time grows by
    // half: 25 * 1.5 = 37.5.
    EXPECT_EQ(g.st.KillTarget, 57);
    EXPECT_EQ(g.st.EnemiesLeft, 57);
    EXPECT_EQ(g.st.DaysTotal, 37.5f);
    EXPECT_EQ(g.st.DaysLeft, 37.5f);
    base(2);
    // Copying the generator lets the test take the same draw as AdjustMission without moving the
    // game's own sequence.
    Random probe = g.rng;  // the draw the days are made of
    AdjustMission(g);
    EXPECT_EQ(g.st.SystemsTarget, 11);  // 18 * 6 / 10 = 10.8
    EXPECT_EQ(g.st.ContactMission, 1);
    // 11 * 1.6 + 0..7 + Int(6 / 1.5)
    EXPECT_EQ(g.st.DaysTotal, static_cast<float>(11 * 1.6 + Int(probe.Next() * 8) + 4));
    EXPECT_EQ(g.st.DaysLeft, g.st.DaysTotal);
    base(2);
    g.st.InhabitedCount = 0;
    AdjustMission(g);
    EXPECT_EQ(g.st.SystemsTarget, 1);  // never less than one
    base(3);
    AdjustMission(g);
    EXPECT_EQ(g.st.SystemsTarget, 0);
    EXPECT_EQ(g.st.KillTarget, 57);
    EXPECT_EQ(g.st.EnemiesLeft, 57);
    EXPECT_EQ(g.st.DaysTotal, 1);
    EXPECT_EQ(g.st.DaysLeft, 0);

    base(0);
    // The copy must be taken again, because the earlier adjustment for type 2 advanced the game's
    // generator.
    probe = g.rng;
    AdjustBonusMission(g);
    EXPECT_EQ(g.st.KillTarget, Int(2 * 25 * probe.Next()) + 150 + 25);  // 0..49 + 150 + 25
    EXPECT_EQ(g.st.EnemiesLeft, g.st.KillTarget);
    base(2);
    AdjustBonusMission(g);
    // The bonus mission asks for all 50 systems, where the normal one asked for a share of the 18
    // inhabited ones.
    EXPECT_EQ(g.st.SystemsTarget, 50);
    EXPECT_EQ(g.st.ContactMission, 0);
}

// The bonus briefing's scroll, written out from the captain's count c.
std::vector<std::string> ExpectedScroll(const GameState& st, int c) {
    // The count is the one stored before this mission starts. Counts 0 and 1 get the full story,
    // counts below 5 the longer wording, and from 5 on a short form.
    const bool first = c <= 1, early = c < 5;
    const std::string nl = "\n\r", d = Days(st.DaysTotal);
    // Rounds the enemy total to the nearest hundred, halves upwards: 230 becomes "over 200" and
    // 257 becomes "almost 300". An exact 300 is also worded "almost", because the comparison below
    // is strict.
    const long long m = (st.EnemyTotal / 100 + (st.EnemyTotal % 100 >= 50 ? 1 : 0)) * 100;
    const std::string w = m < st.EnemyTotal ? "over" : "almost";
    std::vector<std::string> l = {"Mission Background"};
    if (first)
        l.insert(l.end(),
                 {"Zorakis have overrun this part of the galaxy.", "All Tarsenate outposts have been destroyed.",
                  "Cloaked ships wander this part of the galaxy.", ""});
    if (st.MissionType == 0 || st.MissionType == 1) {
        const std::string kill = st.MissionType == 0 ? "kill " + N(st.KillTarget) : "kill all";
        // Goal and time share a single entry here, parted by line breaks, so it counts as one line
        // of the scroll.
        if (!early) l.push_back(w + " " + N(m) + nl + kill + nl + d + " days");
        if (first) l.push_back("You are our last chance to defeat the Zorakis.");
        if (early) {
            l.push_back("There are " + w + " " + N(m) + " Zorakis in the vacinity.");
            l.push_back("       If you could kill or capture " + (st.MissionType == 0 ? N(st.KillTarget) : "all") +
                        " of them, then we" + nl + "would have a good chance of winning this dreadful war.");
        }
    } else if (st.MissionType == 2) {
        if (!early) l.push_back(w + " " + N(m) + nl + "visit " + N(st.SystemCount) + nl + d + " days");
        if (first)
            l.push_back("You must contact every one of the " + N(st.SystemCount) + " solar systems in this area.");
    } else {
        l.push_back(c > 14 ? "You know how this works.  Go for it."
                           : "You are hereby granted leave to act at your discretion.");
    }
    if (early)
        l.insert(l.end(),
                 {"You have " + d + " days in which to do so.",
                  "    After that time, the Tarsenate will" + nl + "collapse and be ruled by the Zorakis!", ""});
    l.push_back("Good Luck, Captain " + st.PlayerName + ".");
    if (first)
        l.insert(l.end(), {"", "Your ship is the last of a great fleet.", "We have given it what upgrades we can.",
                           "It is all we have left."});
    if (early) l.push_back("You are the Tarsenate's last hope.");
    l.push_back("");  // the empty label that always ends the list
    return l;
}

TEST(NewMission, TheBonusBriefingForEachTypeAndCount) {
    for (int type = 0; type <= 3; ++type)
        for (int count : {0, 1, 2, 5, 15}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " count " << count);
            Bridge b(static_cast<uint32_t>(7 + type + count));
            // The name has to be set first, because the counter is stored in that captain's
            // section.
            b.g.st.PlayerName = "Tavish";
            WriteGoodPlayer(b.g, count);
            ASSERT_TRUE(b.Start("Tavish", type, 20, 2));
            const GameState& st = b.g.st;
            EXPECT_EQ(st.SkillLevel, 20);
            // Starting raises the stored counter by one, yet the scroll is still worded from the
            // old count.
            EXPECT_EQ(ReadGoodPlayer(b.g), count + 1);
            EXPECT_EQ(b.screens.Briefing.Lines, ExpectedScroll(st, count));
            // The stored figure is one less than the number of entries, which is the index of the
            // closing empty label.
            EXPECT_EQ(st.ScrollLineCount, static_cast<int>(b.screens.Briefing.Lines.size()) - 1);
            EXPECT_NE(std::find(b.shell.shownWindows.begin(), b.shell.shownWindows.end(), frmBackground),
                      b.shell.shownWindows.end());
            EXPECT_FALSE(b.screens.Briefing.Running);
            EXPECT_FALSE(b.screens.Briefing.BlackBackground);
            // The log: the heading, then the ship's summary; no starbase greets (none).
            const auto& log = b.g.log.Lines();
            ASSERT_GE(log.size(), 3u);
            EXPECT_EQ(log[0], "Quarvesk Bonus Level");
            EXPECT_EQ(log[1], "");
            EXPECT_EQ(log[2], "Your ship has been given these upgrades:");
            // Skill 20 gives 3 - floor(20 / 3.33) = 3 - 6 = -3.
            EXPECT_LT(st.StarbaseCount, 0);
            // Length 2 gives 200 days. Type 1 stretches that by half to 300, and type 3 sets the
            // total to 1.
            EXPECT_EQ(st.DaysTotal, type == 1 ? 300 : type == 3 ? 1 : 200);
        }
}

TEST(NewMission, UpgradesAtStartFollowTheTechnologyLevel) {
    Bridge b(21);
    b.g.opt.KeepTech = true;
    // With KeepTech on, the level left in the state before the start carries over into the new
    // mission.
    b.g.st.TechLevel = 3;
    b.g.st.UpgradeAllFlag = kTrue;
    ASSERT_TRUE(b.Start("Tavish", 0, 5));
    const GameState& st = b.g.st;
    EXPECT_EQ(st.TechLevel, 3);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(st.UpgradeCounts[k], 3);
    const std::vector<std::string> want = {
        "Your ship has been given these upgrades:",
        "",
        "(3) Energy:  \tCapacity now 15000 units.",
        "(3) Shields: \tCapacity now 4000 units.",
        "(3) Torpedos:\tMore destructive on impact.",
        "(3) \t\tLarger torpedo bay.",
        "(3) Sensors:  \tAble to track enemy ships better.",
        "\t\tLong Range Scanners improved.",
        "",
    };
    const auto& log = b.g.log.Lines();
    // The briefing comes first in the log, so the summary is found by its heading and compared
    // from there.
    auto at = std::find(log.begin(), log.end(), want[0]);
    ASSERT_NE(at, log.end());
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(want.size())), want);
    EXPECT_EQ(st.Torpedoes, 70);
    EXPECT_EQ(st.Torpedoes2, 20);
    EXPECT_EQ(st.Probes, 10);
    // Only the sum is fixed: the shields may have been lowered and their units given back to
    // energy, depending on the enemies in the start quadrant.
    EXPECT_EQ(st.Energy + st.Shields, 15000);
}

TEST(NewMission, WithoutKeepTechTheShipStartsWithTheStandardFit) {
    Bridge b(22);
    b.g.opt.KeepTech = false;  // the options window's box, put into effect by the new mission
    b.g.st.TechLevel = 7;
    b.g.st.UpgradeAllFlag = kTrue;
    ASSERT_TRUE(b.Start("Tavish", 0, 5));
    // The level of 7 falls back to 1 although UpgradeAllFlag is set, and the remembered level is
    // cleared too.
    EXPECT_EQ(b.g.st.TechLevel, 1);
    EXPECT_EQ(b.g.st.MaxEnergy, 5000);
    EXPECT_EQ(b.screens.Menu.RememberedTech, 0);
}

TEST(NewMission, TheShipFitOut) {
    Bridge b(23);
    // FitOutShip is called directly here, so the flag is set in the state itself and not through
    // the options.
    b.g.st.KeepTech = kFalse;
    for (int skill : {1, 4, 7, 10}) {
        b.g.st.SkillLevel = static_cast<int16_t>(skill);
        b.g.st.GameLength = 2;
        b.g.st.TechLevel = 1;
        FitOutShip(b.g);
        const GameState& st = b.g.st;
        EXPECT_LE(st.KillTarget, 64);
        // Length 2 gives 20, each full pair of skill levels adds 2, and an even skill adds 3:
        // skill 4 gives 20 + 4 + 3 = 27. The draw then adds 0 to 9.
        const int least = 20 + (skill / 2) * 2 + (skill % 2 == 0 ? 3 : 0);
        EXPECT_GE(st.KillTarget, least);
        EXPECT_LE(st.KillTarget, least + 9);
        // The days are a draw of 10 to 20 plus the kill target, less the skill.
        EXPECT_GE(st.DaysTotal, 10 + st.KillTarget - skill);
        EXPECT_LE(st.DaysTotal, 20 + st.KillTarget - skill);
        EXPECT_EQ(st.EnemiesLeft, st.KillTarget);
        EXPECT_EQ(st.DaysLeft, st.DaysTotal);
        // The 5000 units of the standard fit are split into 2000 for the shields and 3000 for
        // energy.
        EXPECT_EQ(st.Shields, 2000);
        EXPECT_EQ(st.Energy, 3000);
        EXPECT_EQ(st.Condition, "GREEN");
        EXPECT_EQ(st.BaseRechargeDays, skill * 5 + 45);
        EXPECT_EQ(st.EnemyBaseMaxStrength, skill * 5000);
        EXPECT_EQ(st.NeedTactical, kTrue);
        EXPECT_FLOAT_EQ(st.WarpFactor, 1.1f);
        EXPECT_EQ(st.Rank, "Captain");
    }
    b.g.st.SkillLevel = 20;
    b.g.st.GameLength = 3;
    FitOutShip(b.g);
    // Above skill 10 the target is length * 10 + 34, so length 3 reaches exactly the cap of 64.
    EXPECT_EQ(b.g.st.KillTarget, 64);
    EXPECT_EQ(b.g.st.DaysTotal, 300);
    EXPECT_EQ(b.g.st.StarbaseCount, -3);
}

TEST(NewMission, TheKillTargetAndTheDaysAreTheFirstTwoDraws) {
    // Replayed on a second generator: the kill target takes the first draw, the
    // days the second; the bonus level has fixed figures.
    struct Case {
        int skill, length;
    } cases[] = {{1, 1}, {2, 1}, {5, 2}, {8, 3}, {10, 3}, {20, 1}, {20, 3}};
    for (const auto& c : cases)
        for (uint32_t seed : {5u, 606u}) {
            SCOPED_TRACE(testing::Message() << "skill " << c.skill << " length " << c.length << " seed " << seed);
            Bridge b(seed);
            b.g.st.SkillLevel = static_cast<int16_t>(c.skill);
            b.g.st.GameLength = static_cast<int16_t>(c.length);
            b.g.st.TechLevel = 1;
            // Seeding again after the Bridge is built puts the game's generator at the same point
            // as the mirror, whatever was drawn during setup.
            b.g.rng.Seed(seed);
            Random mirror(seed);
            // The two declarations are evaluated from left to right, so r1 is the first draw and
            // r2 the second. Swapping them would compare the wrong figures.
            const float r1 = mirror.Next(), r2 = mirror.Next();
            // For skill 5 and length 2 this is 20 + 4 + 0 plus a draw of 0 to 9, so 24 to 33.
            int kills = static_cast<int>(r1 * 10.0f) + c.length * 10 + (c.skill / 2) * 2 + (c.skill % 2 == 0 ? 3 : 0);
            if (c.skill > 10) kills = c.length * 10 + 34;
            kills = std::min(kills, 64);
            // The days are worked out from the capped kill target, so this must follow the cap
            // above.
            const float days = c.skill > 10 ? static_cast<float>(c.length * 100)
                                            : static_cast<float>(static_cast<int>(r2 * 11.0f) + 10 + kills - c.skill);
            FitOutShip(b.g);
            EXPECT_EQ(b.g.st.KillTarget, kills);
            EXPECT_EQ(b.g.st.DaysTotal, days);
            EXPECT_EQ(b.g.st.StarbaseCount, 3 - static_cast<int>(std::floor(c.skill / 3.33)));
        }
}

TEST(NewMission, AStartQuadrantWithoutEnemiesLowersTheShields) {
    int lowered = 0, raised = 0;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        Bridge b(seed);
        // Odd seeds start at skill 1 and even ones at skill 6, to meet start quadrants both with
        // and without enemies.
        ASSERT_TRUE(b.Start("Tavish", 0, (seed % 2) ? 1 : 6));
        const GameState& st = b.g.st;
        // The start upgrades decide the capacities; the shields take what they can
        // hold of all but 100 units.
        const int32_t shields = std::min<int32_t>(st.MaxShields, st.MaxEnergy - 100);
        // A quadrant value below 100 stands for no enemies, and then the shields are down and all
        // units are in energy.
        if (st.Galaxy[st.QuadRow][st.QuadCol] < 100) {
            EXPECT_EQ(st.Shields, 0);
            EXPECT_EQ(st.Energy, st.MaxEnergy);
            ++lowered;
        } else {
            EXPECT_EQ(st.Shields, shields);
            EXPECT_EQ(st.Energy, st.MaxEnergy - shields);
            ++raised;
        }
    }
    // Without these two checks the test could pass while one of the branches above was not reached
    // at all.
    EXPECT_GT(lowered, 0);
    EXPECT_GT(raised, 0);
}

TEST_F(MissionTest, AnEmptyNameOrNoTypeStartsNothing) {
    // A name of blanks counts as empty. The name is refused before any state, log or goal has been
    // touched.
    EXPECT_FALSE(Start("   ", 0, 1));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Enter a Name."}));
    EXPECT_FALSE(Start("Tavish", -1, 1));
    EXPECT_EQ(Messages().back(), "Select a Mission Type");
    EXPECT_EQ(g.st.GameInProgress, kFalse);
    EXPECT_EQ(g.log.Size(), 0u);
    EXPECT_EQ(g.st.KillTarget, 0);
}

TEST_F(MissionTest, TheClearOutputQuestion) {
    PrintOutput(g, "an old line");
    // Cancel at this question drops the start: no mission is running and the old line stays in the
    // log.
    shell.answers.push_back(kCancel);
    EXPECT_FALSE(Start("Tavish", 0, 5));
    EXPECT_EQ(g.st.GameInProgress, kFalse);
    EXPECT_EQ(g.log.Lines(), (std::vector<std::string>{"an old line"}));
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].number, 16);
    EXPECT_EQ(shell.messages[0].text, "Do you want to clear the output window?");

    shell.answers.push_back(kNo);
    // No mission is running after the cancelled start, so the clear question is the one that takes
    // this answer. Keeping the log makes the new mission begin below a separator.
    ASSERT_TRUE(Start("Tavish", 0, 5));
    const auto& log = g.log.Lines();
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5),
              (std::vector<std::string>{"an old line", "", "*** New Game ***", "", "Quarvesk"}));
}

TEST_F(MissionTest, TheClearOutputQuestionSwitchedOffClears) {
    PrintOutput(g, "an old line");
    // The flag's index is the question's message number, 16. With the question switched off the
    // start behaves as if the answer were yes, so the old line is gone.
    g.st.MessageFlags[16] = -1;
    ASSERT_TRUE(Start("Tavish", 0, 5));
    EXPECT_EQ(g.log.Lines().front(), "Quarvesk");
    for (const auto& m : shell.messages) EXPECT_NE(m.number, 16);
}

TEST_F(MissionTest, DuringAMissionTheDifficultyWindowChoosesAgain) {
    ASSERT_TRUE(Start("Tavish", 0, 5));
    // Unsaved changes bring up the save question, which comes before the one about clearing the
    // log.
    g.st.UnsavedChanges = kTrue;
    shell.answers.push_back(kCancel);  // the save question
    EXPECT_FALSE(Start("Odile", 2, 8));
    EXPECT_EQ(g.st.SkillLevel, 5);
    EXPECT_EQ(g.st.PlayerName, "Tavish");

    shell.answers.push_back(kYes);  // save, but there is no way to save: nothing starts
    EXPECT_FALSE(Start("Odile", 2, 8));
    EXPECT_TRUE(Said("The mission could not be saved."));
    EXPECT_EQ(g.st.PlayerName, "Tavish");

    // Answers are used in the order they were queued, so the reply about saving must precede the
    // reply about clearing.
    shell.answers.push_back(kNo);   // no save
    shell.answers.push_back(kYes);  // clear the log
    // Emptied so that the window found below must have been shown by this start and not by an
    // earlier one.
    shell.shownWindows.clear();
    ASSERT_TRUE(Start("Odile", 2, 8, 3, false));
    EXPECT_NE(std::find(shell.shownWindows.begin(), shell.shownWindows.end(), frmDifficulty), shell.shownWindows.end());
    EXPECT_EQ(g.st.PlayerName, "Odile");
    EXPECT_EQ(g.st.MissionType, 2);
    EXPECT_EQ(g.st.SkillLevel, 8);
    EXPECT_EQ(g.st.GameLength, 3);
    EXPECT_EQ(g.st.UpgradesAllowed, kFalse);
    EXPECT_EQ(screens.Names.Menu, (std::vector<std::string>{"Tavish", "Odile"}));
}

// During a mission the difficulty window holds what the player picks there; the
// running mission stays as it is until the last question has been answered.
class DifficultyChoiceTest : public MissionTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start("Tavish", 0, 5));
        g.st.UnsavedChanges = kFalse;  // no save question
        ASSERT_GT(g.log.Size(), 0u);   // so the clear question is asked
        shell.messages.clear();
    }
    // The player picks in the window's controls and presses "OK".
    void PickInWindow(const std::string& name, int type, int skill, int length, bool upgrades) {
        // The shell runs this hook while a modal window is open. The picks are captured by copy,
        // because the hook runs after this helper has returned.
        shell.whileModal = [=, this](int id) {
            if (id != frmDifficulty) return;
            DifficultyControls c;
            c.Name = name;
            c.MissionType = type;
            c.SkillBar = SkillBarFor(skill);
            c.LengthBar = LengthBarFor(length, screens.Menu.LengthMax);
            c.Upgrades = upgrades;
            DifficultyControlsChanged(screens, c);
            // ASSERT_TRUE leaves only the hook when it fails, so each test must still check the
            // outcome of the start itself.
            ASSERT_TRUE(DifficultyOkPressed(g, screens));
        };
    }
    // Hands the menu the running mission's own values, so differing values in the new mission must
    // come from the window.
    NewGameChoice MenuControls() const { return CurrentChoice(g.st); }
    bool AskedToClear() const {
        for (const auto& m : shell.messages)
            if (m.text == "Do you want to clear the output window?") return true;
        return false;
    }
};

TEST_F(DifficultyChoiceTest, TheMissionStartedIsTheOneChosenInTheWindow) {
    PickInWindow("Odile", 1, 6, 2, false);
    shell.answers.push_back(kYes);  // clear the log
    ASSERT_TRUE(NewGameFromMenu(g, screens, MenuControls()));
    EXPECT_EQ(g.st.PlayerName, "Odile");
    EXPECT_EQ(g.st.MissionType, 1);
    EXPECT_EQ(g.st.SkillLevel, 6);
    EXPECT_EQ(g.st.GameLength, 2);
    EXPECT_EQ(g.st.UpgradesAllowed, kFalse);
    EXPECT_EQ(g.st.GameInProgress, kTrue);
    EXPECT_EQ(screens.Names.Menu, (std::vector<std::string>{"Tavish", "Odile"}));
}

TEST_F(DifficultyChoiceTest, CancelAtTheClearQuestionLeavesTheRunningMissionAsItWas) {
    struct Case {
        const char* how;
        bool console;
    } cases[] = {{"window", false}, {"console", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // A dump of the complete state catches a change to a field that a list of single checks
        // would miss.
        const std::string before = DumpJson(g.st);
        const CaptainNames names = screens.Names;
        const size_t lines = g.log.Size();
        shell.answers.push_back(kCancel);
        bool started = false;
        // The console route passes the new choice directly, while the window route passes the old
        // values and lets the hook pick.
        if (c.console) {
            NewGameChoice chosen{"Odile", 1, 4, 2, false};
            started = Start(chosen.Name, chosen.MissionType, chosen.Skill, chosen.Length, chosen.Upgrades);
        } else {
            PickInWindow("Odile", 1, 4, 2, false);
            started = NewGameFromMenu(g, screens, MenuControls());
        }
        EXPECT_FALSE(started);
        // Shows that the start got as far as the last question and did not stop at an earlier
        // refusal.
        EXPECT_TRUE(AskedToClear());
        EXPECT_EQ(DumpJson(g.st), before);
        EXPECT_EQ(screens.Names.Menu, names.Menu);
        EXPECT_EQ(g.log.Size(), lines);
        // A hook left in place could act in the console round, and old messages would make
        // AskedToClear true too early.
        shell.whileModal = nullptr;
        shell.messages.clear();
    }
}

TEST_F(DifficultyChoiceTest, TheWindowOpensOnTheMissionAndRefusesAnEmptyName) {
    shell.whileModal = [this](int id) {
        if (id != frmDifficulty) return;
        const DifficultyLook opened = DifficultyOpened(screens);
        EXPECT_EQ(opened.Controls.Name, "Tavish");
        EXPECT_EQ(opened.Controls.MissionType, 0);
        // The skill bar runs the opposite way to the skill: position 6 is skill 5 and position 1
        // is skill 10, so position and skill add up to 11.
        EXPECT_EQ(opened.Controls.SkillBar, 6);
        EXPECT_EQ(opened.SkillLabel, "5");
        EXPECT_EQ(opened.LengthLabel, "1");
        DifficultyControls c = opened.Controls;
        c.Name = "   ";
        c.SkillBar = 1;
        const DifficultyLook changed = DifficultyControlsChanged(screens, c);
        EXPECT_EQ(changed.SkillLabel, "10");
        EXPECT_EQ(g.st.SkillLevel, 5);  // only the window's choice moved
        // A refused OK leaves the window's choice standing. After the name is restored the bar is
        // still at 1, which is why the mission starts at skill 10.
        EXPECT_FALSE(DifficultyOkPressed(g, screens));
        EXPECT_EQ(shell.messages.back().text, "Enter a Name.");
        c.Name = "Tavish";
        DifficultyControlsChanged(screens, c);
        EXPECT_TRUE(DifficultyOkPressed(g, screens));
    };
    shell.answers.push_back(kNo);  // keep the log
    ASSERT_TRUE(NewGameFromMenu(g, screens, MenuControls()));
    EXPECT_EQ(g.st.SkillLevel, 10);
}

TEST_F(DifficultyChoiceTest, ANewMissionForgetsTheOldScanAndRecord) {
    // Marks the whole record and plants an enemy icon, so leftovers from the old mission would
    // show up below.
    for (auto& row : g.views.record.GalaxyBack)
        for (auto& cell : row) cell = CellBack::Highlight;
    g.views.scan.Icon[1][1] = kIconEnemy;
    shell.answers.push_back(kYes);
    ASSERT_TRUE(NewGameFromMenu(g, screens, MenuControls()));
    const int range = g.st.SensorRange;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            // The first scan covers a square around the start quadrant, cut off at the edges. With
            // range 1 from quadrant 1,1 it holds four quadrants, and the others must be back to
            // normal.
            const bool scanned = std::abs(r - g.st.QuadRow) <= range && std::abs(c - g.st.QuadCol) <= range;
            EXPECT_EQ(g.views.record.GalaxyBack[r][c] != CellBack::Normal, scanned) << r << "," << c;
        }
    EXPECT_EQ(g.views.scan.Icon[1][1], kIconEmpty);
}

TEST(NewMissionFiles, AMissingOrDamagedSolarFileStillGivesAPlayableMission) {
    struct Case {
        const char* what;
        const char* contents;  // nullptr: no file at all
        const char* error;
    } cases[] = {
        {"missing", nullptr, "Error: File not found"},
        {"damaged", "\"Fine\",0,1\n100,1,0,32768,9,0\n\"Broken\",2,two\n", "Error: Type mismatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bridge b(5);
        b.g.ProgramFolder = b.home.Path("prog");
        std::filesystem::create_directories(b.g.ProgramFolder);
        if (c.contents) test::WriteFile(b.home.Path("prog/SOLARSYS.TXT"), c.contents);
        // Answers the error report that loading the solar file brings up, so that the start can go
        // on.
        b.shell.answers.push_back(kIgnore);
        ASSERT_TRUE(b.Start("Tavish", 2, 5));
        std::vector<std::string> reports;
        for (const auto& m : b.shell.messages)
            if (m.text.rfind("An error has occurred.", 0) == 0) reports.push_back(m.text);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find(c.error), std::string::npos) << reports[0];
        EXPECT_NE(reports[0].find("Procedure: QVMAIN : SetupSolarSystems"), std::string::npos);
        const GameState& st = b.g.st;
        EXPECT_EQ(st.GameInProgress, kTrue);
        // The system read before the broken line is kept, so the damaged file leaves one inhabited
        // system and the missing file none.
        EXPECT_EQ(st.InhabitedCount, c.contents ? 1 : 0);
        // The target is held at one or more, so the mission has a goal even with no inhabited
        // system.
        EXPECT_EQ(st.SystemsTarget, 1);
        SRS(b.g);
        // The ship's own sector must hold a ship or star system code, which shows that the short
        // range scan drew a usable map.
        const int code = st.SectorMap[st.SectorRow][st.SectorCol];
        EXPECT_TRUE(code == kShip || code == kStarSystem) << code;
        EXPECT_EQ(st.NeedTactical, kFalse);
    }
}

TEST(NewMissionFiles, AGarbledAlienListStillGivesAPlayableMission) {
    test::TempHome home;
    std::filesystem::create_directories(home.Path("prog"));
    // A good solar file is copied in, so the alien list is the one bad input.
    std::filesystem::copy_file(std::string(QV_DATA_DIR) + "/SOLARSYS.TXT", home.Path("prog/SOLARSYS.TXT"));
    std::string junk;
    // Over 300 lines the leading character runs through all 256 byte values, including zero,
    // quotes and line breaks, and then begins again.
    for (int i = 0; i < 300; ++i) junk += std::string(1, static_cast<char>(i % 256)) + "x,\"y\r\n";
    test::WriteFile(home.Path("prog/aliens.txt"), junk);
    test::ScriptedShell shell;
    Game g(shell, 3);
    g.ProgramFolder = home.Path("prog");
    StartupInputs in;
    in.seed = 3;
    in.waveDevices = 1;
    StartupRules(g, in);
    EXPECT_TRUE(shell.messages.empty());
    // Names count from 1, so entry 2 comes from the second line, where i was 1. The stray quote
    // and comma are kept as plain text.
    EXPECT_EQ(g.tables.AlienNames[2], std::string(1, '\x01') + "x,\"y");
    MissionScreens& screens = g.views.screens;
    NewGameChoice c;
    c.Name = "Tavish";
    c.MissionType = 2;
    ASSERT_TRUE(NewGamePressed(g, screens, c));
    EXPECT_EQ(g.st.GameInProgress, kTrue);
}

TEST(NewMissionFiles, AMissingAlienListStillGivesAPlayableMission) {
    test::TempHome home;
    std::filesystem::create_directories(home.Path("prog"));
    std::filesystem::copy_file(std::string(QV_DATA_DIR) + "/SOLARSYS.TXT", home.Path("prog/SOLARSYS.TXT"));
    test::ScriptedShell shell;
    Game g(shell, 3);
    g.ProgramFolder = home.Path("prog");
    // Queued before StartupRules, which reports the missing list while it loads.
    shell.answers.push_back(kIgnore);
    StartupInputs in;
    in.seed = 3;
    in.waveDevices = 1;
    StartupRules(g, in);
    StartupDefaults(g);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].text.find("Procedure: QVMAIN : LoadArrayConsts"), std::string::npos);
    EXPECT_NE(shell.messages[0].text.find("Additional Information: " + home.Path("prog/aliens.txt") + " 0"),
              std::string::npos);
    MissionScreens& screens = g.views.screens;
    NewGameChoice c;
    c.Name = "Tavish";
    c.MissionType = 2;
    ASSERT_TRUE(NewGamePressed(g, screens, c));
    EXPECT_EQ(g.st.GameInProgress, kTrue);
    // The solar systems load on their own, so the failed alien list leaves them complete and the
    // names merely empty.
    EXPECT_GT(g.st.SystemCount, 40);
    EXPECT_EQ(g.tables.AlienNames[1], "");
}

TEST_F(MissionTest, ADamagedSettingsFileIsNeitherFatalNorLost) {
    std::string junk = "\x01\x02[[[\n==\nNumber\n\xff\xfe garbage";
    test::WriteFile(SettingsFile(), junk);
    // Skill 20 starts a bonus mission, which both reads and writes the captain's counter in the
    // damaged file.
    ASSERT_TRUE(Start("Tavish", 0, 20));
    EXPECT_EQ(g.st.GameInProgress, kTrue);
    // The bonus counter read as none: the full first briefing.
    EXPECT_EQ(screens.Briefing.Lines[1], "Zorakis have overrun this part of the galaxy.");
    const std::string after = test::ReadFile(SettingsFile());
    // The old bytes must still open the file unchanged, with new sections written after them.
    EXPECT_EQ(after.substr(0, junk.size()), junk);
    // The counter was taken as 0, raised to 1 and stored, and it can be read back despite the
    // garbage before it.
    EXPECT_EQ(ReadGoodPlayer(g), 1);
    CaptainNames names;
    LoadCaptainNames(g, names);
    EXPECT_EQ(names.Menu, (std::vector<std::string>{"Tavish"}));
}

}  // namespace
}  // namespace qv
