/*
 * Sets up quadrants by hand, calls the rules and compares game state, sounds, message boxes and
 * log with exact values. The fixture supplies a ship in quadrant 4,4 and the Add helpers; many
 * tests then write further fields directly. The rules meet in shared state: strengths of warships
 * and bases decide the condition, and the galaxy value of a quadrant steers sieges and recaptures.
 * The later tests chain moves, dockings and turn ends, so there the order of the calls is part of
 * what is checked.
 */
#include "tactical/StarbaseEvents.h"

#include "core/Messages.h"
#include "core/Random.h"
#include "core/Text.h"
#include "support/CaseName.h"
#include "support/ShipFixture.h"
#include "tactical/Docking.h"
#include "tactical/Movement.h"
#include "displays/StatusPanel.h"
#include "support/ShipFixture.h"
#include "systems/StarbaseInfo.h"
#include "tactical/Movement.h"
#include "tactical/Docking.h"
#include "turn/EndOfTurn.h"

namespace qv::test {
namespace {

class StarbaseEventsTest : public ShipTest {
protected:
    // The name is woven into the expected texts, in capitals in those of the fleet command.
    // TurnDone is set because the information strip is left alone while it is 0.
    StarbaseEventsTest() {
        g.st.EnemyName = "Zoraki";
        g.st.TurnDone = 1;
    }
    // Compares only the end of each recorded path, because a sound is stored with its folder in
    // front. The length is tested first: size() is unsigned, so subtracting from a shorter path
    // would wrap round to a huge offset and compare would throw.
    int Sounds(const std::string& name) const {
        int n = 0;
        for (const auto& s : shell.sounds)
            if (s.size() >= name.size() && s.compare(s.size() - name.size(), name.size(), name) == 0) ++n;
        return n;
    }
    // The whole text of a box must match, line breaks included, so a box of several lines is not
    // found by one of them.
    int BoxesWith(const std::string& text) const {
        int n = 0;
        for (const auto& m : shell.messages)
            if (m.text == text) ++n;
        return n;
    }
};

// --- The condition -------------------------------------------------------------

struct ConditionCase {
    // Becomes the last part of the test's name, so it must be unique in its suite and consist of
    // letters and digits.
    const char* name;
    bool docked;
    // 0 is not the same as -1: it adds a captured warship, which is no danger, while one with a
    // strength of 5 still turns the condition red.
    int enemyStrength;  // -1: no warship
    int cloaked;
    int enemyBase;  // 0 none, 1 enemy-held, 2 captured
    int32_t energy;
    int16_t shields;
    const char* condition;
    int16_t colour;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(ConditionCase)

class ConditionTest : public StarbaseEventsTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, TheConditionFollowsTheDanger) {
    const ConditionCase& c = GetParam();
    g.st.Docked = c.docked ? kTrue : kFalse;
    // The text is in place beforehand and must survive the update. In the Docked case 300 + 0 lies
    // below the yellow limit and the condition still stays DOCKED; a warship overrides it.
    if (c.docked) g.st.Condition = "DOCKED";
    if (c.enemyStrength >= 0) AddEnemy(7, 7, c.enemyStrength);
    for (int i = 0; i < c.cloaked; ++i) AddCloaked(1, 1 + i);
    // The strength is 2000 for both kinds of base, so ownership alone decides between red and
    // green.
    if (c.enemyBase > 0) AddEnemyBase(2, 7, 2000, c.enemyBase == 2);
    // The two amounts are added: 300 + 199 = 499 gives yellow, 300 + 200 = 500 is still green.
    // Danger comes before energy, so 100 + 0 with a warship present is red.
    g.st.Energy = c.energy;
    g.st.Shields = c.shields;
    UpdateCondition(g);
    EXPECT_EQ(g.st.Condition, c.condition);
    EXPECT_EQ(g.st.ConditionColour, c.colour);
}

// Full energy is 5000: yellow below 500 in the reserve and the shields together.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ConditionTest,
    ::testing::Values(ConditionCase{"Quiet", false, -1, 0, 0, 3000, 500, "GREEN", 2},
                      ConditionCase{"AWarship", false, 100, 0, 0, 3000, 500, "*RED*", 4},
                      ConditionCase{"ADisabledWarship", false, 5, 0, 0, 3000, 500, "*RED*", 4},
                      ConditionCase{"ACapturedWarship", false, 0, 0, 0, 3000, 500, "GREEN", 2},
                      ConditionCase{"ACloakedShip", false, -1, 1, 0, 3000, 500, "*RED*", 4},
                      ConditionCase{"TheEnemyStarbase", false, -1, 0, 1, 3000, 500, "*RED*", 4},
                      ConditionCase{"TheCapturedEnemyStarbase", false, -1, 0, 2, 3000, 500, "GREEN", 2},
                      ConditionCase{"LowEnergy", false, -1, 0, 0, 300, 199, "YELLOW", 14},
                      ConditionCase{"JustEnough", false, -1, 0, 0, 300, 200, "GREEN", 2},
                      ConditionCase{"Docked", true, -1, 0, 0, 300, 0, "DOCKED", 9},
                      ConditionCase{"DockedWithEnemiesPresent", true, 100, 0, 0, 3000, 0, "*RED*", 4},
                      ConditionCase{"LowEnergyUnderAttack", false, 100, 0, 0, 100, 0, "*RED*", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// Flag and text disagree at the start. The flag wins, and the old text gives way to what the
// quadrant calls for.
TEST_F(StarbaseEventsTest, AShipNoLongerDockedIsNoLongerShownDocked) {
    g.st.Condition = "DOCKED";
    g.st.Docked = kFalse;
    UpdateCondition(g);
    EXPECT_EQ(g.st.Condition, "GREEN");
}

// The red alarm sounds when red is entered, not at every update while it lasts.
TEST_F(StarbaseEventsTest, TheRedAlarmSoundsOncePerStretchOfRed) {
    const int slot = AddEnemy(7, 7);
    for (int i = 0; i < 4; ++i) UpdateCondition(g);
    EXPECT_EQ(Sounds("RED.WAV"), 1);
    g.st.QuadEnemyStrength[slot] = -1000;  // gone
    UpdateCondition(g);
    EXPECT_EQ(g.st.Condition, "GREEN");
    // A second update on green, so that the next alarm does not depend on green having just been
    // entered.
    UpdateCondition(g);
    g.st.QuadEnemyStrength[slot] = 100;  // another one
    UpdateCondition(g);
    UpdateCondition(g);
    EXPECT_EQ(Sounds("RED.WAV"), 2);
}

// Unlike the test above, there is a single update on green between the two warships, and it must
// be enough to arm the alarm again.
TEST_F(StarbaseEventsTest, RedRightAfterGreenStillSounds) {
    const int slot = AddEnemy(7, 7);
    UpdateCondition(g);
    g.st.QuadEnemyStrength[slot] = -1000;
    UpdateCondition(g);
    g.st.QuadEnemyStrength[slot] = 100;
    UpdateCondition(g);
    EXPECT_EQ(Sounds("RED.WAV"), 2);
}

// Yellow sounds once, and only that first entry lets the computer lower the shields.
TEST_F(StarbaseEventsTest, TheYellowAlarmSoundsOnceAndTheComputerLowersTheShields) {
    // 100 + 300 = 400 is below the limit of 500. Lowering the shields moves their 300 into the
    // reserve, so the sum stays 400 and the condition remains yellow.
    g.st.Energy = 100;
    g.st.Shields = 300;
    g.st.ShieldsManual = kFalse;
    UpdateCondition(g);
    EXPECT_EQ(g.st.Condition, "YELLOW");
    EXPECT_EQ(Sounds("YELLOW.WAV"), 1);
    EXPECT_EQ(TimesLogged("Shields have been lowered by the computer."), 1);
    EXPECT_EQ(g.st.Shields, 0);
    EXPECT_EQ(g.st.Energy, 400);
    // The same amounts again, but yellow is already showing. Nothing is entered anew, so neither
    // the sound nor the lowering may be repeated.
    g.st.Energy = 100;
    g.st.Shields = 300;  // raised again by hand
    UpdateCondition(g);
    EXPECT_EQ(Sounds("YELLOW.WAV"), 1);
    EXPECT_EQ(g.st.Shields, 300);
}

struct GreenShieldsCase {
    const char* name;
    bool manual;
    float computerDamage;
    // 500 is what the fixture starts with and means that the shields were left alone; 0 means that
    // the computer lowered them.
    int16_t shieldsAfter;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(GreenShieldsCase)

class GreenShieldsTest : public StarbaseEventsTest, public ::testing::WithParamInterface<GreenShieldsCase> {};

TEST_P(GreenShieldsTest, OnGreenTheComputerLowersShieldsThePlayerDidNotSet) {
    const GreenShieldsCase& c = GetParam();
    g.st.ShieldsManual = c.manual ? kTrue : kFalse;
    g.st.SystemDamage[8] = c.computerDamage;
    UpdateCondition(g);
    EXPECT_EQ(g.st.Condition, "GREEN");
    EXPECT_EQ(g.st.Shields, c.shieldsAfter);
    // The log line is expected exactly when the shields went down, so a silent change fails, and
    // so does a message without a change.
    EXPECT_EQ(Logged("Shields have been lowered by the computer."), c.shieldsAfter == 0);
}

INSTANTIATE_TEST_SUITE_P(GreenShields, GreenShieldsTest,
                         ::testing::Values(GreenShieldsCase{"ByTheComputer", false, 0, 0},
                                           GreenShieldsCase{"ByThePlayer", true, 0, 500},
                                           GreenShieldsCase{"ComputerDamaged", false, 1.0f, 500}),
                         [](const auto& info) { return std::string(info.param.name); });

// A move inside a quadrant of two warships turns the condition red; a move in an
// empty one lets the computer take down the shields it raised.
TEST_F(StarbaseEventsTest, AMoveWorksOutTheCondition) {
    AddEnemy(1, 1);
    AddEnemy(8, 8);
    // Course 1 runs towards higher columns. The capture test further down covers four columns with
    // 0.5, so 0.25 is two, and the ship stays in the quadrant with both warships.
    NavigateAccept(g, "1", "0.25", 8);
    EXPECT_EQ(g.st.Condition, "*RED*");
    EXPECT_EQ(Sounds("RED.WAV"), 1);
}

// UpdateCondition is not called here: the move itself has to work out the condition for the
// shields to drop.
TEST_F(StarbaseEventsTest, AMoveInAQuietQuadrantLowersTheComputersShields) {
    g.st.ShieldsManual = kFalse;
    NavigateAccept(g, "1", "0.25", 8);
    EXPECT_EQ(g.st.Condition, "GREEN");
    EXPECT_TRUE(Logged("Shields have been lowered by the computer."));
    EXPECT_EQ(g.st.Shields, 0);
}

// A starbase that called for help thanks the ship once the quadrant is no longer red.
TEST_F(StarbaseEventsTest, ASavedStarbaseThanksTheShip) {
    AddStarbase(2, 1, 1);
    // -1 marks a starbase that has called for help. The thanks put it back to 0, and that keeps
    // the second of the two updates below silent.
    g.st.StarbaseDistress[2] = -1;
    const int slot = AddEnemy(7, 7);
    UpdateCondition(g);
    // The warship keeps the quadrant red, so the call for help must stay open.
    EXPECT_FALSE(Logged("Starbase 2 thanks you for saving them."));
    EXPECT_EQ(g.st.StarbaseDistress[2], -1);
    g.st.QuadEnemyStrength[slot] = -1000;
    UpdateCondition(g);
    UpdateCondition(g);
    EXPECT_EQ(TimesLogged("Starbase 2 thanks you for saving them."), 1);
    EXPECT_EQ(BoxesWith("Starbase 2 thanks you for saving them."), 1);
    EXPECT_EQ(shell.messages.back().number, kMsgSavedStarbase);
    EXPECT_EQ(g.st.StarbasesSaved, 1);
    EXPECT_EQ(g.st.StarbaseDistress[2], 0);
}

TEST_F(StarbaseEventsTest, TheThanksSwitchedOffAreLoggedOnce) {
    // -1 under a message's number suppresses its box only; the text must still reach the log.
    g.st.MessageFlags[kMsgSavedStarbase] = -1;
    AddStarbase(1, 1, 1);
    g.st.StarbaseDistress[1] = -1;
    UpdateCondition(g);
    EXPECT_EQ(TimesLogged("Starbase 1 thanks you for saving them."), 1);
    EXPECT_EQ(BoxesWith("Starbase 1 thanks you for saving them."), 0);
}

// Entering the quadrant of a starbase under siege: no welcome, and the thanks only
// when its attackers are dealt with.
TEST_F(StarbaseEventsTest, AStarbaseUnderSiegeIsSavedAfterTheFight) {
    PlaceShip(4, 4, 4, 8);
    // Quadrant row, quadrant column and strength of starbase 3. The galaxy value has to agree with
    // them: in 330 the hundreds are three warships, the tens are the starbase's number and the
    // units are solar systems.
    g.st.StarbaseTable[3][1] = 4;
    g.st.StarbaseTable[3][2] = 5;
    g.st.StarbaseTable[3][3] = 20000;
    g.st.Galaxy[4][5] = 330;
    g.st.StarbaseDistress[3] = -1;
    // The warships are not added by hand; they come from the galaxy value when the ship enters, so
    // their slots are not known in advance.
    MoveShip(g, 4, 5, 4, 1);
    EXPECT_FALSE(Logged("Starbase 3 welcomes you to its quadrant."));
    EXPECT_EQ(g.st.Condition, "*RED*");
    EXPECT_FALSE(Logged("Starbase 3 thanks you for saving them."));
    // Looks through slots 1 to 10 for the warships that the arrival placed. Each one removed also
    // takes 100 off the galaxy value, 330 down to 30 for three; otherwise the two records would
    // disagree about the enemies present.
    for (int s = 1; s <= 10; ++s)
        if (g.st.QuadEnemyStrength[s] > 0) {
            g.st.QuadEnemyStrength[s] = -1000;
            g.st.Galaxy[4][5] -= 100;
        }
    UpdateCondition(g);
    EXPECT_EQ(TimesLogged("Starbase 3 thanks you for saving them."), 1);
}

// --- Captures and the information strip -----------------------------------------

TEST_F(StarbaseEventsTest, ACapturedShipStaysOnTheMapAndCountsOnce) {
    // Strength 0 is the state of a captured warship. The second capture below must find nothing
    // left to count: EnemiesLeft goes from 5 to 4 and no further.
    const int slot = AddEnemy(6, 6, 0);
    g.st.EnemiesLeft = 5;
    CaptureEnemy(g, slot);
    CaptureEnemy(g, slot);
    EXPECT_EQ(g.st.EnemiesCaptured, 1);
    EXPECT_EQ(g.st.EnemiesLeft, 4);
    // The captive no longer counts in the galaxy value but keeps its enemy cell on the map; the
    // icon is what tells it apart.
    EXPECT_EQ(g.st.Galaxy[4][4], 0);
    EXPECT_EQ(g.st.SectorMap[6][6], kEnemy);
    EXPECT_EQ(g.views.scan.Icon[6][6], kIconCaptured);
}

struct InfoCase {
    const char* name;
    int turnDone;
    int32_t starbase;   // -1: none
    int32_t enemyBase;  // -1: none
    const char* line;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(InfoCase)

class InfoLineTest : public StarbaseEventsTest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(InfoLineTest, TheStripShowsTheStarbasesStrength) {
    const InfoCase& c = GetParam();
    g.st.TurnDone = static_cast<int16_t>(c.turnDone);
    // A marker that shows whether the strip was rewritten. Before the first turn it must still be
    // there, even with a starbase present.
    g.views.info.StarbaseLine = "before";
    // The test is for 0 or more, because an empty starbase is still there and must show 0%. The
    // bases get opposite corners so that both fit into one case.
    if (c.starbase >= 0) AddStarbase(1, 1, 1, c.starbase);
    if (c.enemyBase >= 0) AddEnemyBase(8, 8, c.enemyBase);
    ShowStarbaseInfo(g);
    // Percentages are rounded to whole numbers, halves to the even side: 250 / 50000 is 0.5% and
    // shows 0, 750 / 50000 is 1.5% and shows 2. A starbase comes before the enemy's: 40000 gives
    // 80%, not the 25% of 1250 / 5000.
    EXPECT_EQ(g.views.info.StarbaseLine, c.line);
}

// Full strengths: 50000 for a starbase, 5000 for the enemy starbase.
INSTANTIATE_TEST_SUITE_P(InfoLines, InfoLineTest,
                         ::testing::Values(InfoCase{"BeforeTheFirstTurn", 0, 50000, -1, "before"},
                                           InfoCase{"FullStarbase", 1, 50000, -1, "Starbase at 100%"},
                                           InfoCase{"HalfStarbase", 1, 25000, -1, "Starbase at 50%"},
                                           InfoCase{"HalfAPercentRoundsToEven", 1, 250, -1, "Starbase at 0%"},
                                           InfoCase{"OneAndAHalfRoundsToEven", 1, 750, -1, "Starbase at 2%"},
                                           InfoCase{"EmptyStarbase", 1, 0, -1, "Starbase at 0%"},
                                           InfoCase{"EnemyStarbase", 1, -1, 1250, "Starbase at 25%"},
                                           InfoCase{"FriendlyComesFirst", 1, 40000, 1250, "Starbase at 80%"},
                                           InfoCase{"NoStarbase", 1, -1, -1, "Sector Clear"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The fall of starbases ----------------------------------------------------------

TEST_F(StarbaseEventsTest, TheQuadrantsStarbaseFalls) {
    // Starbase 3 stands in sector 4,5 with its strength already below zero; DestroyStarbase
    // carries out the consequences of the fall.
    AddStarbase(3, 4, 5, -20);
    g.st.StarbaseDistress[3] = -1;
    g.st.Docked = kTrue;
    g.st.SectorCol = 5;  // inside it
    DestroyStarbase(g);
    EXPECT_TRUE(SoundPlayed("SBDESTRD.WAV"));
    EXPECT_TRUE(Logged("Starbase 3 has been destroyed!"));
    EXPECT_EQ(BoxesWith("Starbase 3 has been destroyed!"), 1);
    EXPECT_EQ(g.st.Galaxy[4][4], 0);
    // The cell of the base passes to the ship that was inside it. Clearing it to empty would lose
    // the ship from the map.
    EXPECT_EQ(g.st.SectorMap[4][5], kShip);
    EXPECT_EQ(g.views.scan.Icon[4][5], kIconShip);
    EXPECT_EQ(g.st.Docked, kFalse);
    EXPECT_EQ(g.st.QuadStarbase, 0);
    EXPECT_EQ(g.st.StarbaseTable[3][1], 0);
    // The table entry loses its position but keeps a strength of -1000, the same mark that the
    // tests give a warship that is gone.
    EXPECT_EQ(g.st.StarbaseTable[3][3], -1000);
    EXPECT_EQ(g.st.StarbaseSectors[3][1], 0);
    EXPECT_EQ(g.st.StarbasesLost, 1);
    // Counted here as well as among the lost, because its call for help was still open when it
    // fell.
    EXPECT_EQ(g.st.StarbasesNotSaved, 1);
    EXPECT_EQ(g.st.StarbaseDistress[3], 0);
    EXPECT_TRUE(g.views.scan.Drawing.empty());  // the explosion is over
}

struct EnemyBaseFallCase {
    const char* name;
    bool captured;
    int16_t docked;
    int16_t enemiesLeftAfter;
    // The lines of the first box, each closed by a line break, and also the first entries of the
    // log.
    std::vector<std::string> box;
    std::vector<std::string> news;  // lines 3 to 6 of the fleet command's message
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(EnemyBaseFallCase)

class EnemyBaseFallTest : public StarbaseEventsTest, public ::testing::WithParamInterface<EnemyBaseFallCase> {};

// The base falls either in enemy hands, taking its docked ships with it, or after its capture,
// when the fleet command regrets the loss instead of offering congratulations.
TEST_P(EnemyBaseFallTest, TheEnemyStarbaseFalls) {
    const EnemyBaseFallCase& c = GetParam();
    AddEnemyBase(2, 2, -5, c.captured);
    g.st.DockedEnemies = c.docked;
    g.st.EnemiesLeft = 10;
    // Drawing from a copy leaves the game's generator where it was, so DestroyEnemyBase gets the
    // same numbers. The order is part of the rule: draws of 0.5 and 0.5 give channel Int(2.5) + 1
    // = 3 and Int(5.5) = 5 days, and an extra draw in between would shift the days.
    Random probe = g.rng;  // the channel, then the days granted
    const std::string channel = "Haldrane Command on channel" + Str(Int(probe.Next() * 5) + 1);
    const double days = static_cast<double>(Int(probe.Next() * 5 + 3));
    DestroyEnemyBase(g);
    // Ships docked in an enemy-held base die with it and leave the total: 10 - 4 = 6.
    EXPECT_EQ(g.st.EnemiesLeft, c.enemiesLeftAfter);
    EXPECT_EQ(g.st.DockedEnemies, 0);
    EXPECT_EQ(g.st.EnemyBaseDestroyed, kTrue);
    EXPECT_EQ(g.st.EnemyBase[5], -1000);
    // Slots 1 to 4 are the quadrant and the sector of the base, slot 5 is its strength.
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.st.EnemyBase[i], 0);
    EXPECT_EQ(g.st.SectorMap[2][2], kEmpty);
    std::string box;
    for (const auto& l : c.box) box += l + kNewLine;
    // Must stop the test on failure, because the first two boxes are read by index below.
    ASSERT_GE(shell.messages.size(), 2u);
    EXPECT_EQ(shell.messages[0].text, box);
    // One entry more than the box has lines: the log closes the report with an empty entry that
    // the box does not have.
    std::vector<std::string> logged(Log().begin(), Log().begin() + static_cast<long>(c.box.size()) + 1);
    std::vector<std::string> want = c.box;
    want.push_back("");
    EXPECT_EQ(logged, want);
    // Then the fleet command, in the log and in a box of option 11.
    const std::string& news = shell.messages[1].text;
    EXPECT_EQ(shell.messages[1].number, kMsgMoreTime);
    // Two line breaks in a row leave an empty line below the channel, where the log has an empty
    // entry.
    std::string text = channel + kNewLine + kNewLine;
    for (const auto& l : c.news) text += l + kNewLine;
    EXPECT_EQ(news, text);
    std::vector<std::string> lines = {channel, ""};
    lines.insert(lines.end(), c.news.begin(), c.news.end());
    // Counted back from the end, because the report of the fall comes first. Channel, empty entry
    // and four lines of news make six; a case with another number of lines would need another
    // count here.
    EXPECT_EQ(std::vector<std::string>(Log().end() - 6, Log().end()), lines);
    EXPECT_EQ(Sounds("MESSAGE.WAV"), 1);
    EXPECT_FLOAT_EQ(g.st.BonusDays, static_cast<float>(days));
}

// Texts are compared character by character, so spelling, double blanks and the blank at the end
// of a line all count. An enemy-held base reports its dead even when there are 0, while a captured
// one has no such line.
INSTANTIATE_TEST_SUITE_P(
    EnemyBaseFalls, EnemyBaseFallTest,
    ::testing::Values(EnemyBaseFallCase{"EnemyHeldWithFourDocked",
                                        false,
                                        4,
                                        6,
                                        {"Zoraki Starbase has been destroyed!", "(Killing 4 Zorakis)"},
                                        {"WE CONGRATULATE YOU, CORSAVEL, ", "ON THE DEATH OF THE ZORAKI STARBASE.",
                                         "THIS WILL ALLOW YOU MORE TIME TO", "COMPLETE YOUR MISSION."}},
                      EnemyBaseFallCase{"EnemyHeldEmpty",
                                        false,
                                        0,
                                        10,
                                        {"Zoraki Starbase has been destroyed!", "(Killing 0 Zorakis)"},
                                        {"WE CONGRATULATE YOU, CORSAVEL, ", "ON THE DEATH OF THE ZORAKI STARBASE.",
                                         "THIS WILL ALLOW YOU MORE TIME TO", "COMPLETE YOUR MISSION."}},
                      EnemyBaseFallCase{
                          "Captured",
                          true,
                          0,
                          10,
                          {"Zoraki Starbase has been destroyed!"},
                          {"WE AKNOLEDGE YOUR LOSS, CORSAVEL, ", "BUT THE DEATH OF THE ZORAKI STARBASE",
                           "MAY WORK OUT TO YOUR ADVANTAGE.  YOU", "HAVE MORE TIME TO COMPLETE YOUR MISSION."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StarbaseEventsTest, TheFleetCommandSwitchedOffIsOnlyLogged) {
    g.st.MessageFlags[kMsgMoreTime] = -1;
    AddEnemyBase(2, 2, -5);
    DestroyEnemyBase(g);
    // The one box left is the report of the fall itself.
    EXPECT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(TimesLogged("COMPLETE YOUR MISSION."), 1);
}

// --- The enemy starbase: disabled, captured, recaptured -----------------------------

class EnemyBaseCheckTest : public StarbaseEventsTest {
protected:
    // 5000 is the full strength behind the quarter rule: 1250 is not yet disabled, 1000 is.
    // EnemiesLeft starts at 10 so that a test can see whether docked ships were counted as kills.
    EnemyBaseCheckTest() {
        g.st.EnemyBaseMaxStrength = 5000;
        g.st.EnemiesLeft = 10;
    }
};

TEST_F(EnemyBaseCheckTest, AStrongEnemyStarbaseIsLeftAlone) {
    AddEnemyBase(2, 2, 1250);  // a quarter: not yet disabled
    CheckEnemyBase(g);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(g.st.EnemyBase[0], 0);
}

// A warship in the quadrant holds up the capture. The first check sets EnemyBaseAnnounced, and the
// second must then stay silent although the base is just as disabled.
TEST_F(EnemyBaseCheckTest, DisabledWithItsDefendersAroundItIsAnnouncedOncePerVisit) {
    AddEnemyBase(2, 2, 1000);
    AddEnemy(7, 7);
    CheckEnemyBase(g);
    CheckEnemyBase(g);
    const std::vector<std::string> lines = {"The Zoraki Starbase is disabled.", "Clear the quadrant of Zorakis to",
                                            "capture the Zoraki Starbase!"};
    EXPECT_EQ(Messages(), std::vector<std::string>{lines[0] + kNewLine + lines[1] + kNewLine + lines[2]});
    // The box carries the three lines as one text, while the log has an entry for each.
    for (const auto& l : lines) EXPECT_EQ(TimesLogged(l), 1) << l;
    EXPECT_EQ(g.st.EnemyBaseAnnounced, kTrue);
    EXPECT_EQ(g.st.EnemyBase[0], 0);
}

// The strength is that of the test above, but the quadrant holds no warship. Ships docked inside
// the base do not hold up the capture.
TEST_F(EnemyBaseCheckTest, ClearOfDefendersItIsCaptured) {
    AddEnemyBase(2, 2, 1000);
    g.st.DockedEnemies = 3;
    Random probe = g.rng;  // the channel, then the days granted
    const std::string channel = "Haldrane Command on channel" + Str(Int(probe.Next() * 5) + 1);
    const double days = static_cast<double>(Int(probe.Next() * 5 + 3));
    CheckEnemyBase(g);
    EXPECT_EQ(g.st.EnemyBase[0], -1);
    EXPECT_EQ(g.st.EnemyBasesCaptured, 1);
    EXPECT_EQ(g.st.DockedEnemies, 0);
    EXPECT_EQ(g.st.EnemiesLeft, 10);  // the suicides are no kills
    EXPECT_TRUE(SoundPlayed("CAPZSB.WAV"));
    const auto shown = Messages();
    // The order is fixed: the capture, the end of the docked ships, then the fleet command.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0],
              "The Zoraki Starbase has been captured." + kNewLine + "Extra crew members have transported to the base.");
    EXPECT_EQ(shown[1], "The Zorakis docked at the starbase committed" + kNewLine + "suicide to avoid being captured.");
    EXPECT_EQ(shown[2], channel + kNewLine + "WE RECOGNIZE YOUR VICTORY, CORSAVEL" + kNewLine +
                            "THE CAPTURING OF THE ZORAKI STARBASE WILL" + kNewLine +
                            "ALLOW YOU MORE TIME TO COMPLETE YOUR MISSION");
    EXPECT_TRUE(Logged(channel));
    EXPECT_TRUE(Logged("ALLOW YOU MORE TIME TO COMPLETE YOUR MISSION"));
    EXPECT_FLOAT_EQ(g.st.BonusDays, static_cast<float>(days));
    EXPECT_EQ(g.views.scan.Icon[2][2], kIconEnemyBaseCaptured);
    // Captured, it no longer turns the condition red and it welcomes the ship.
    UpdateCondition(g);
    EXPECT_EQ(g.st.Condition, "GREEN");
    // The base is already ours and its quadrant is clear, so this further check must not count it
    // a second time.
    CheckEnemyBase(g);
    EXPECT_EQ(g.st.EnemyBasesCaptured, 1);
}

TEST_F(EnemyBaseCheckTest, ItIsNotCapturedFromAnotherQuadrant) {
    // The base lies in quadrant 1,1 and the ship in 4,4. At 100 of 5000 the base is weak enough,
    // so the ship's absence is what prevents the capture.
    g.st.EnemyBase[1] = 1;
    g.st.EnemyBase[2] = 1;
    g.st.EnemyBase[3] = g.st.EnemyBase[4] = 5;
    g.st.EnemyBase[5] = 100;
    CheckEnemyBase(g);
    EXPECT_EQ(g.st.EnemyBase[0], 0);
    EXPECT_TRUE(shell.messages.empty());
}

struct RecaptureCase {
    const char* name;
    bool shipThere;
    int16_t quadrantValue;
    int32_t strength;
    bool recaptured;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(RecaptureCase)

class RecaptureTest : public EnemyBaseCheckTest, public ::testing::WithParamInterface<RecaptureCase> {};

// f is the strength over 5000; taken back when its quadrant's value passes f * 10 + 2,
// but with the ship there only by more than 599 + f * 2000.
TEST_P(RecaptureTest, EnoughEnemiesTakeItBack) {
    const RecaptureCase& c = GetParam();
    // The helper builds the base in the ship's own quadrant. For a base elsewhere the fields are
    // filled by hand: -1 for captured, quadrant 1,1 and sector 5,5.
    if (c.shipThere) {
        AddEnemyBase(2, 2, c.strength, true);
    } else {
        g.st.EnemyBase[0] = -1;
        g.st.EnemyBase[1] = g.st.EnemyBase[2] = 1;
        g.st.EnemyBase[3] = g.st.EnemyBase[4] = 5;
        g.st.EnemyBase[5] = c.strength;
    }
    // Read back from the base, so that the value lands in the right quadrant for either branch. It
    // is written last and replaces whatever the helper put there.
    const int qr = static_cast<int>(g.st.EnemyBase[1]), qc = static_cast<int>(g.st.EnemyBase[2]);
    g.st.Galaxy[qr][qc] = c.quadrantValue;
    CheckEnemyBase(g);
    EXPECT_EQ(g.st.EnemyBase[0] == 0, c.recaptured);
    EXPECT_EQ(SoundPlayed("LOSEZSB.WAV"), c.recaptured);
    if (!c.recaptured) return;
    const std::string text = "Message from Zoraki Starbase:" + kNewLine +
                             "WE'RE LOSING POWER!  CAPTAIN, WE'LL HAVE TO" + kNewLine + "ABANDON SHIP IMMEDIATELY." +
                             kNewLine + kNewLine + "The Zoraki Starbase has been recaptured by the Zorakis!";
    // Exactly one box: the base is weak and in enemy hands again, but the same check must not go
    // on to announce it as disabled.
    EXPECT_EQ(Messages(), std::vector<std::string>{text});
    EXPECT_TRUE(Logged("The Zoraki Starbase has been recaptured by the Zorakis!"));
    EXPECT_EQ(g.st.EnemyBaseAnnounced, kTrue);
}

// With the ship away, 500 / 5000 = 0.1 puts the limit at 3: 100 passes, 0 does not. A value of 3
// exceeds the 2.02 for strength 10 but contains no warship, so the base is kept. With the ship
// there, strength 0 gives 599, which 600 passes and 500 does not; 600 fails against 999, and 700
// passes 679. At 1250 the base is not disabled, so even 900 changes nothing.
INSTANTIATE_TEST_SUITE_P(Recaptures, RecaptureTest,
                         ::testing::Values(RecaptureCase{"OneShipWhileTheShipIsAway", false, 100, 500, true},
                                           RecaptureCase{"NoShipsWhileTheShipIsAway", false, 0, 500, false},
                                           RecaptureCase{"SolarSystemsAreNoCrew", false, 3, 10, false},
                                           RecaptureCase{"FiveShipsWithTheShipThere", true, 500, 0, false},
                                           RecaptureCase{"SixShipsWithTheShipThere", true, 600, 0, true},
                                           RecaptureCase{"SixShipsAgainstAStrongerBase", true, 600, 1000,
                                                         false},                                            // 599 + 400
                                           RecaptureCase{"AWeakerBaseFallsToSeven", true, 700, 200, true},  // 599 + 80
                                           RecaptureCase{"AQuarterStrongIsNotDisabled", false, 900, 1250, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PushCase {
    const char* name;
    int baseCol;
    int shipColAfter;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(PushCase)

class PushOutTest : public EnemyBaseCheckTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushOutTest, ADockedShipIsPushedOutOfTheRecapturedBase) {
    const PushCase& c = GetParam();
    AddEnemyBase(3, c.baseCol, 0, true);
    // The fixture's ship stood here. Its position is moved by hand, so the old cell has to be
    // emptied by hand too.
    g.st.SectorMap[4][4] = kEmpty;
    g.st.SectorRow = 3;
    g.st.SectorCol = static_cast<int16_t>(c.baseCol);
    g.st.Docked = kTrue;
    // Strength 0 puts the limit at 599 with the ship present, so 700 takes the base back.
    g.st.Galaxy[4][4] = 700;
    CheckEnemyBase(g);
    EXPECT_EQ(g.st.Docked, kFalse);
    EXPECT_EQ(g.st.SectorRow, 3);
    // The ship leaves along its row to the next higher column, 5 to 6. Column 8 is the last, so
    // from there it goes to 7 instead.
    EXPECT_EQ(g.st.SectorCol, c.shipColAfter);
    EXPECT_EQ(g.st.SectorMap[3][c.shipColAfter], kShip);
    // The base keeps its cell; only the ship moves out of it.
    EXPECT_EQ(g.st.SectorMap[3][c.baseCol], kEnemyBase);
}

INSTANTIATE_TEST_SUITE_P(PushOuts, PushOutTest,
                         ::testing::Values(PushCase{"ToTheRight", 5, 6}, PushCase{"LeftFromTheEdge", 8, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole road: the ship comes back to the disabled base's quadrant, the check of
// the status lights captures it, the ship docks there, and later, with the ship
// away, a returning warship takes it back.
TEST_F(EnemyBaseCheckTest, CaptureDockAndLoseItAgain) {
    g.st.MaxProbes = 10;
    g.st.BaseRechargeDays = 1e9f;
    PlaceShip(4, 4, 4, 2);
    // 1000 is below a quarter of 5000, so the base is disabled from the start and waits only for
    // the ship to arrive.
    AddEnemyBase(4, 7, 1000);
    NavigateAccept(g, "1", "0.5", 8);  // to (4,6), beside it
    // CheckEnemyBase has not been called: the move alone has to bring the capture about.
    EXPECT_EQ(g.st.EnemyBase[0], -1);
    EXPECT_EQ(g.st.EnemyBasesCaptured, 1);
    g.st.Docked = kFalse;
    g.st.DockRequested = kTrue;
    DockAtStarbase(g);
    EXPECT_EQ(g.st.Docked, kTrue);
    // The base had 1000 to give of the 1514 the ship lacked.
    EXPECT_EQ(g.st.Energy, 4486);
    EXPECT_TRUE(Logged("We stayed at the Zoraki starbase for 1.01 days."));
    // The ship leaves the quadrant; one enemy ship comes back to the base.
    NavigateAccept(g, "5", "1", 8);
    EXPECT_EQ(g.st.QuadCol, 3);
    // One warship. With the ship away the limit would be 0.2 * 10 + 2 = 4 even if the base still
    // had its 1000, so 100 is enough.
    g.st.Galaxy[4][4] = 100;
    CheckEnemyBase(g);
    EXPECT_EQ(g.st.EnemyBase[0], 0);
    EXPECT_TRUE(Logged("The Zoraki Starbase has been recaptured by the Zorakis!"));
}

// Every end of turn refreshes the lights and with them checks the enemy starbase, so
// a quadrant cleared without a move (phasers, torpedoes, waiting) gives the base up
// at the end of that same turn.
struct TurnEndCase {
    const char* name;
    bool captured;      // the base is ours before the turn
    bool shipThere;     // the base stands in the ship's quadrant
    int16_t enemies;    // enemy ships in its quadrant, counted in its galaxy value
    const char* shown;  // the message that opens, in full, among those of the turn
    bool capturedAfter;
};
// Named in the test list by its case name.
void PrintTo(const TurnEndCase& c, std::ostream* os) {
    *os << c.name;
}

class TurnEndBaseTest : public EnemyBaseCheckTest, public ::testing::WithParamInterface<TurnEndCase> {};

TEST_P(TurnEndBaseTest, TheEndOfTurnChecksTheEnemyStarbase) {
    const TurnEndCase& c = GetParam();
    if (c.shipThere) {
        // 1000 is below the quarter, so the outcome depends on ownership and on the warships
        // present.
        AddEnemyBase(2, 2, 1000, c.captured);
        for (int k = 0; k < c.enemies; ++k) AddEnemy(7, 3 + k);
    } else {
        g.st.EnemyBase[0] = c.captured ? -1 : 0;
        g.st.EnemyBase[1] = g.st.EnemyBase[2] = 1;
        g.st.EnemyBase[3] = g.st.EnemyBase[4] = 5;
        g.st.EnemyBase[5] = 1000;
        // For a distant quadrant the galaxy value stands for the ships: one becomes 100, which
        // passes 1000 / 5000 * 10 + 2 = 4.
        g.st.Galaxy[1][1] = static_cast<int16_t>(c.enemies * 100);
    }
    EndOfTurn(g);
    EXPECT_EQ(g.st.EnemyBase[0] != 0, c.capturedAfter);
    // Looked for among all the messages, since a turn may open others; on failure the whole list
    // is printed.
    EXPECT_TRUE(Said(c.shown)) << ::testing::PrintToString(Messages());
    // Status light 5 goes with possession of the base, so after the turn it must agree with slot
    // 0.
    EXPECT_EQ(StatusLightOn(g, 5), c.capturedAfter);
}

// The expected texts are literals because the field is a const char*. The line break is therefore
// spelled out and has to equal kNewLine.
INSTANTIATE_TEST_SUITE_P(
    Turns, TurnEndBaseTest,
    ::testing::Values(TurnEndCase{"TheLastDefenderGoneItIsCaptured", false, true, 0,
                                  "The Zoraki Starbase has been captured.\n\r"
                                  "Extra crew members have transported to the base.",
                                  true},
                      TurnEndCase{"WithDefendersItIsAnnouncedDisabled", false, true, 1,
                                  "The Zoraki Starbase is disabled.\n\rClear the quadrant of Zorakis to\n\r"
                                  "capture the Zoraki Starbase!",
                                  false},
                      TurnEndCase{"ReturningShipsTakeItBack", true, false, 1,
                                  "Message from Zoraki Starbase:\n\rWE'RE LOSING POWER!  CAPTAIN, WE'LL HAVE TO\n\r"
                                  "ABANDON SHIP IMMEDIATELY.\n\r\n\r"
                                  "The Zoraki Starbase has been recaptured by the Zorakis!",
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// A refused docking ends its turn without taking the base that refused it; the
// capture comes with the next turn's refresh.
TEST_F(EnemyBaseCheckTest, ARefusedDockingLeavesTheCaptureToTheNextTurn) {
    // The base stands beside the ship at 4,4, disabled and without defenders, so its capture is
    // already due. The docking must still end with the refusal as its only message.
    AddEnemyBase(4, 5, 1000);
    g.st.DockRequested = kTrue;
    DockAtStarbase(g);
    EXPECT_EQ(Messages(), std::vector<std::string>{"That starbase is not under our control!"});
    EXPECT_EQ(g.st.EnemyBase[0], 0);
    EndOfTurn(g);
    EXPECT_EQ(g.st.EnemyBase[0], -1);
    EXPECT_TRUE(Said("The Zoraki Starbase has been captured." + kNewLine +
                     "Extra crew members have transported to the base."));
}

// --- Sieges elsewhere ---------------------------------------------------------------

TEST_F(StarbaseEventsTest, AStarbaseCallsForHelp) {
    // Three warships around starbase 2. The call makes the quadrant known, so the same value must
    // turn up in KnownGalaxy.
    g.st.Galaxy[2][6] = 320;
    StarbaseCallsForHelp(g, 2, 2, 6);
    const std::vector<std::string> lines = {"Starbase 2 on secured channel",
                                            "in quadrant 2 , 6 :", "WE ARE IN NEED OF YOUR ASSISTANCE, CORSAVEL",
                                            "PLEASE RENDEZVOUS WITH US IN QUADRANT 2 , 6"};
    // The log sets the call between two empty entries; the box has the four lines alone.
    std::vector<std::string> logged = {""};
    logged.insert(logged.end(), lines.begin(), lines.end());
    logged.push_back("");
    EXPECT_EQ(Log(), logged);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{lines[0] + kNewLine + lines[1] + kNewLine + lines[2] + kNewLine + lines[3]});
    EXPECT_EQ(g.st.KnownGalaxy[2][6], 320);
    EXPECT_EQ(g.st.StarbaseDistress[2], -1);
    EXPECT_TRUE(SoundPlayed("MESSAGE.WAV"));
}

struct FallCase {
    const char* name;
    // -1 if the starbase had called for help before it fell, 0 if not.
    int16_t distress;
    int16_t notSavedAfter;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(FallCase)

class SiegeFallTest : public StarbaseEventsTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(SiegeFallTest, AStarbaseFallsElsewhere) {
    const FallCase& c = GetParam();
    // Four warships, starbase 3 and one solar system. The fall takes away only the tens, 431 - 30
    // = 401, and the known map is brought to the same value.
    g.st.Galaxy[7][1] = 431;
    g.st.StarbaseTable[3][1] = 7;
    g.st.StarbaseTable[3][2] = 1;
    g.st.StarbaseTable[3][3] = -50;
    g.st.StarbaseDistress[3] = c.distress;
    StarbaseFalls(g, 3, 7, 1);
    EXPECT_EQ(g.st.Galaxy[7][1], 401);
    EXPECT_EQ(g.st.KnownGalaxy[7][1], 401);
    const std::vector<std::string> lines = {
        "Starbase 3 on priority 1 channel", "in quadrant 7 , 1 :", "WE .. UNDER ..TACK BY EN..MY FOR.. IN ..",
        "AREA .. CA..OT HOLD OUT .. LONGER, NEED......", "*** COMMUNICATION TERMINATED ***"};
    std::vector<std::string> logged = lines;
    // Unlike the call for help, this report has an empty entry only at its end.
    logged.push_back("");
    EXPECT_EQ(Log(), logged);
    std::string box = lines[0];
    for (size_t i = 1; i < lines.size(); ++i) box += kNewLine + lines[i];
    EXPECT_EQ(Messages(), std::vector<std::string>{box});
    EXPECT_EQ(g.st.StarbaseTable[3][1], 0);
    EXPECT_EQ(g.st.StarbaseTable[3][2], 0);
    EXPECT_EQ(g.st.StarbasesLost, 1);
    // StarbasesLost rises in both cases, this count only when a call for help was open.
    EXPECT_EQ(g.st.StarbasesNotSaved, c.notSavedAfter);
    EXPECT_EQ(g.st.StarbaseDistress[3], 0);
}

INSTANTIATE_TEST_SUITE_P(SiegeFalls, SiegeFallTest,
                         ::testing::Values(FallCase{"AfterCallingForHelp", -1, 1}, FallCase{"Unannounced", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReliefCase {
    const char* name;
    // The quadrant's value with the destroyed attacker already taken off; KnownGalaxy must receive
    // it unchanged.
    int16_t valueAfter;
    const char* last;
    int16_t notSavedAfter, distressAfter;
};
// Named in the test list by its case name.
QV_PRINTS_CASE_NAME(ReliefCase)

class ReliefTest : public StarbaseEventsTest, public ::testing::WithParamInterface<ReliefCase> {};

TEST_P(ReliefTest, ABesiegedStarbaseDestroysAnAttacker) {
    const ReliefCase& c = GetParam();
    // The hundreds decide the last line of the report. 212 leaves two warships, so the call stays
    // open at -1; 12 leaves none, so it is closed at 0.
    g.st.Galaxy[1][8] = c.valueAfter;
    g.st.StarbaseDistress[1] = -1;
    StarbaseRelief(g, 1, 1, 8);
    const std::vector<std::string> lines = {"Starbase 1 on secured channel",
                                            "in quadrant 1 , 8 :", "ENEMY VESSEL DESTROYED", c.last};
    // Here the empty entry stands only in front of the report.
    std::vector<std::string> logged = {""};
    logged.insert(logged.end(), lines.begin(), lines.end());
    EXPECT_EQ(Log(), logged);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{lines[0] + kNewLine + lines[1] + kNewLine + lines[2] + kNewLine + lines[3]});
    EXPECT_EQ(g.st.KnownGalaxy[1][8], c.valueAfter);
    // A siege that the starbase ends by itself counts as not saved, since the call was answered by
    // no one.
    EXPECT_EQ(g.st.StarbasesNotSaved, c.notSavedAfter);
    EXPECT_EQ(g.st.StarbaseDistress[1], c.distressAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Reliefs, ReliefTest,
    ::testing::Values(ReliefCase{"StillWaiting", 212, "WE ARE STILL WAITING FOR YOUR HELP, CORSAVEL ", 0, -1},
                      ReliefCase{"StavedOff", 12, "WE HAVE STAVED OFF THE ATTACK, CORSAVEL ", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
