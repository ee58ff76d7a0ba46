/*
 * Checks how shield energy is chosen, moved and judged. A minimum level is worked out from the
 * threats around the ship; the automatic shields, the shield window and the battle odds all build
 * on it. Shields and Energy share one supply, so raising one lowers the other and most checks
 * watch their sum. The window is used in a fixed order: open, then accept or cancel, then close,
 * and between opening and the decision it holds all the energy. The fixture starts with 3000
 * energy and 500 shields.
 */
#include "systems/Shields.h"

#include <ostream>
#include "core/Messages.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "support/ShipFixture.h"
#include "systems/BattleOdds.h"

namespace qv::test {
namespace {

class ShieldsTest : public ShipTest {
protected:
    // A level set by hand keeps the automatic shields from acting, so the tests start without that
    // mark.
    ShieldsTest() { g.st.ShieldsManual = kFalse; }
    // Setting shields moves energy and neither makes nor uses it, so this sum must stay the same
    // across a change.
    int32_t Total() const { return g.st.Energy + g.st.Shields; }
};

TEST_F(ShieldsTest, ABadShieldTextGetsAClearWord) {
    g.st.MaxShields = 2000;
    EXPECT_EQ(ShieldTextWord(g.st, "abc"),
              "The shield level is a number of energy units (0 to 2000); \"abc\" is not one.");
    EXPECT_EQ(ShieldTextWord(g.st, "-5"), "Shields cannot be set below 0; the level is now 0.");
    // "2500" is above the maximum and still gets no complaint, because accepting a level lowers it
    // to the maximum.
    for (const char* usable : {"0", "750", "2000", "2500"}) EXPECT_EQ(ShieldTextWord(g.st, usable), "") << usable;
    SayWhyShieldTextWasNotTaken(g, "750");
    EXPECT_TRUE(shell.messages.empty());
    SayWhyShieldTextWasNotTaken(g, "x");
    ASSERT_EQ(shell.messages.size(), 1u);
}

// 100 is the base added to every threat sum, so it is what remains when there is no threat.
TEST_F(ShieldsTest, MinimumWithNothingAroundIsAHundred) { EXPECT_EQ(MinimumShields(g.st), 100); }

// One fresh enemy three sectors away: 10 + Int(5 * 59) = 305, down to 300, plus 100.
TEST_F(ShieldsTest, MinimumForOneEnemyAtThree) {
    AddEnemy(4, 7);
    EXPECT_EQ(MinimumShields(g.st), 400);
}

TEST_F(ShieldsTest, MinimumCountsShipsCloakedShipsAndAWeakOrLonelyEnemyStarbase) {
    // Enemy (5,6): distance 2.236, 10 + Int(5 * 70.28) = 361, down to 350.
    AddEnemy(5, 6);
    // The sum is rounded down to a multiple of 50 before the 100 is added: 361 gives 350, then
    // 450.
    EXPECT_EQ(MinimumShields(g.st), 450);
    AddEnemy(8, 8, 40);  // distance 5.657: 10 + Int(2 * 28.86) = 67; 428 in all
    EXPECT_EQ(MinimumShields(g.st), 500);
    AddCloaked(4, 1);  // distance 3: 10 + Int(100/18 * 59) = 337; 765
    // Rounding happens once, on the whole sum: 361 + 67 + 337 = 765 gives 750 and so 850. Rounded
    // one by one they would be 350 + 50 + 300 = 700 and the level 800.
    EXPECT_EQ(MinimumShields(g.st), 850);
    AddEnemy(1, 1, 0);  // captured: no threat
    EXPECT_EQ(MinimumShields(g.st), 850);
}

TEST_F(ShieldsTest, EnemyStarbaseCountsWhenWeakOrLightlyGuarded) {
    // At full strength the base counts because no warships guard it: 720 goes down to 700, plus
    // 100. Guards or strength decide, and being captured overrides both, as the steps below show
    // in turn.
    AddEnemyBase(4, 6, 5000);  // distance 2: 8 * Int(55 + 35) = 720
    EXPECT_EQ(MinimumShields(g.st), 800);
    g.st.Galaxy[4][4] = 400;  // four warships guard it and it is at full strength
    EXPECT_EQ(MinimumShields(g.st), 100);
    g.st.EnemyBase[5] = 2499;  // below half of 5000
    EXPECT_EQ(MinimumShields(g.st), 800);
    g.st.EnemyBase[0] = 1;  // captured
    EXPECT_EQ(MinimumShields(g.st), 100);
}

struct Level {
    // One case: the option, the energy at hand with shields at 0, the energy to hold back, and the
    // shield level expected.
    ShieldLevelOption option;
    int32_t total;
    int reserve;
    int enemies;  // fresh enemies adjacent to the ship
    int16_t shields;
};
// Names the case in test listings.
void PrintTo(const Level& c, std::ostream* os) { *os << "option " << static_cast<int>(c.option) << " total " << c.total << " reserve " << c.reserve << " enemies " << c.enemies; }


// ShieldsTest already derives from the GoogleTest base class, so the parameter comes through
// WithParamInterface; TestWithParam would bring in that base a second time.
class AutoLevelTest : public ShieldsTest, public ::testing::WithParamInterface<Level> {};

// Maximum and Minimum take what is left above the reserve when their level cannot be paid: 1500 -
// 100 = 1400, and 550 - 100 = 450 in place of 550. With 50 energy nothing is above the reserve, so
// the level is 0. EnergySaver takes its level whole or not at all: 1100 - 100 just pays 1000,
// while 1000 - 100 = 900 does not and gives 0.
TEST_P(AutoLevelTest, LevelByTheDefaultShieldLevelOptionKeepingTheReserve) {
    const Level& l = GetParam();
    // The four cells next to the ship at (4, 4), each at distance 1, so a case can ask for up to
    // four enemies.
    const int cells[][2] = {{4, 5}, {4, 3}, {3, 4}, {5, 4}};
    for (int k = 0; k < l.enemies; ++k) AddEnemy(cells[k][0], cells[k][1]);
    g.opt.SheLevel = l.option;
    g.opt.SheEnergyReserve = l.reserve;
    g.st.Shields = 0;
    g.st.Energy = l.total;
    AutoShieldLevel(g);
    EXPECT_EQ(g.st.Shields, l.shields);
    EXPECT_EQ(Total(), l.total);
}

// One adjacent enemy: 10 + Int(5 * 91) = 465, minimum 550; two: 930, minimum 1000.
INSTANTIATE_TEST_SUITE_P(
    Options, AutoLevelTest,
    ::testing::Values(Level{ShieldLevelOption::Maximum, 3500, 100, 1, 2000},
                      Level{ShieldLevelOption::Maximum, 1500, 100, 1, 1400},
                      Level{ShieldLevelOption::Minimum, 3500, 100, 1, 550},
                      Level{ShieldLevelOption::Minimum, 550, 100, 1, 450},
                      Level{ShieldLevelOption::Minimum, 50, 100, 1, 0},
                      Level{ShieldLevelOption::EnergySaver, 3500, 100, 2, 1000},
                      // Energy saver with 1000 energy and reserve 100 cannot keep 1000: no shields.
                      Level{ShieldLevelOption::EnergySaver, 1000, 100, 2, 0},
                      Level{ShieldLevelOption::EnergySaver, 1100, 100, 2, 1000},
                      Level{ShieldLevelOption::Minimum, 1000, 100, 2, 900}));

TEST_F(ShieldsTest, AutomaticLevelIsRefusedInsideAStarbase) {
    // Being docked is checked before the level is worked out, so the shields stay at 0 and the
    // player is told why.
    g.st.Docked = kTrue;
    g.st.Shields = 0;
    AutoShieldLevel(g);
    EXPECT_EQ(g.st.Shields, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Shields can not be raised inside the starbase!"});
}

TEST_F(ShieldsTest, AutomaticShieldsRaiseAndLowerToTheMinimum) {
    AddEnemy(4, 7);
    g.st.Shields = 0;
    // The second argument is 1 when the ship has just entered a quadrant and 0 otherwise.
    AutoShields(g, 0);
    EXPECT_EQ(g.st.Shields, 400);
    // Shields were set to 0 without giving their 500 back to Energy, so the sum here is 3000 and
    // not 3500.
    EXPECT_EQ(Total(), 3000);
    EXPECT_EQ(Log(), (std::vector<std::string>{"", "* Shields raised to 400 *"}));
    EXPECT_TRUE(SoundPlayed("SHIELDUP.WAV"));
    g.st.Shields = 900;
    AutoShields(g, 0);
    EXPECT_EQ(g.st.Shields, 400);
    EXPECT_EQ(g.log.Last(), "* Shields lowered to 400 *");
    EXPECT_TRUE(SoundPlayed("SHIELDDN.WAV"));
    const size_t lines = Log().size();
    AutoShields(g, 0);  // unchanged: nothing said
    EXPECT_EQ(Log().size(), lines);
}

TEST_F(ShieldsTest, NoThreatsKeepTheLevel) {
    g.st.Shields = 700;
    AutoShields(g, 0);
    // Without a threat the level stays at 700 and is not lowered to the minimum of 100.
    EXPECT_EQ(g.st.Shields, 700);
    EXPECT_EQ(g.st.Energy, 3000);
    EXPECT_TRUE(Log().empty());
}

TEST_F(ShieldsTest, CloakedShipsAloneCountForTheAutomaticShields) {
    AddCloaked(4, 7);
    g.st.Shields = 0;
    AutoShields(g, 0);
    EXPECT_EQ(g.st.Shields, MinimumShields(g.st));
    // The cloaked ship adds 337, rounded down to 300, so the level is 400. Had it not counted as a
    // threat, the shields would have stayed at 0.
    EXPECT_GT(g.st.Shields, 100);
}

struct Gate {
    // The first four fields after the frequency are conditions: the computer's box, a level set by
    // hand, being docked, and entering a quadrant. The last says whether AutoShields is expected
    // to act.
    ShieldFrequency frequency;
    bool box;
    bool manual;
    bool docked;
    int entering;
    bool acts;
};
// Names the case in test listings.
void PrintTo(const Gate& c, std::ostream* os) { *os << "frequency " << static_cast<int>(c.frequency) << (c.box ? " box" : "") << (c.manual ? " manual" : "") << (c.docked ? " docked" : "") << " entering " << c.entering; }


class AutoGateTest : public ShieldsTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(AutoGateTest, OptionsAndStateDecideWhetherTheComputerActs) {
    const Gate& c = GetParam();
    AddEnemy(4, 7);
    g.st.Shields = 0;
    g.opt.SheFrequency = c.frequency;
    g.opt.ComputerSHE = c.box;
    g.st.ShieldsManual = c.manual ? kTrue : kFalse;
    g.st.Docked = c.docked ? kTrue : kFalse;
    AutoShields(g, c.entering);
    // 400 is the minimum for one fresh enemy at distance 3; when the computer does not act, the
    // shields stay at 0.
    EXPECT_EQ(g.st.Shields, c.acts ? 400 : 0);
    EXPECT_EQ(Total(), 3000);
}

// Constantly acts with or without an entrance, OnEntrance needs one, and NoAutomatic refuses even
// then. The last three cases take a setting that acts and spoil one condition each: the box off, a
// level set by hand, the ship docked.
INSTANTIATE_TEST_SUITE_P(Gates, AutoGateTest,
                         ::testing::Values(Gate{ShieldFrequency::Constantly, true, false, false, 0, true},
                                           Gate{ShieldFrequency::Constantly, true, false, false, 1, true},
                                           Gate{ShieldFrequency::OnEntrance, true, false, false, 1, true},
                                           Gate{ShieldFrequency::OnEntrance, true, false, false, 0, false},
                                           Gate{ShieldFrequency::NoAutomatic, true, false, false, 1, false},
                                           Gate{ShieldFrequency::Constantly, false, false, false, 1, false},
                                           Gate{ShieldFrequency::Constantly, true, true, false, 0, false},
                                           Gate{ShieldFrequency::Constantly, true, false, true, 0, false}));

TEST_F(ShieldsTest, DamagedComputerIsHeardOnceUntilItWorksOrANewQuadrant) {
    AddEnemy(4, 7);
    g.st.Shields = 0;
    g.st.AutoShieldsArmed = kTrue;
    // Entry 6 is the computer. While it is damaged the shields are not raised, and the first call
    // uses up the armed notice, so the second call is silent.
    g.st.SystemDamage[6] = 1;
    AutoShields(g, 0);
    AutoShields(g, 0);
    // Sounds are listed with what stands before the file name, so the comparison looks at the end
    // of the text.
    EXPECT_EQ(std::count_if(shell.sounds.begin(), shell.sounds.end(),
                            [](const std::string& s) { return s.ends_with("NOTRESP.WAV"); }),
              1);
    EXPECT_EQ(g.st.Shields, 0);
    g.st.LastQuadCol = 3;  // the ship has just entered a quadrant the enemies have not attacked from
    AutoShields(g, 1);
    EXPECT_EQ(std::count_if(shell.sounds.begin(), shell.sounds.end(),
                            [](const std::string& s) { return s.ends_with("NOTRESP.WAV"); }),
              2);
}

TEST_F(ShieldsTest, ComputerLowersTheShieldsWhenItCan) {
    DropShields(g);
    EXPECT_EQ(g.st.Shields, 0);
    // The 500 units of shields went back to the reserve: 3000 + 500.
    EXPECT_EQ(g.st.Energy, 3500);
    EXPECT_EQ(Log(), std::vector<std::string>{"Shields have been lowered by the computer."});
    EXPECT_TRUE(SoundPlayed("SHIELDDN.WAV"));
    g.log.Clear();
    DropShields(g);  // nothing left to lower
    EXPECT_TRUE(Log().empty());
    g.st.Shields = 300;
    // Damage of a fraction is enough to stop the computer: any value above 0 in entry 8 leaves the
    // shields as they are.
    g.st.SystemDamage[8] = 0.3f;
    DropShields(g);
    EXPECT_EQ(g.st.Shields, 300);
}

class ShieldWindowTest : public ShieldsTest {
protected:
    // The shield command with the window answered by Accept of a level.
    void SetTo(const std::string& level) {
        // A failed ASSERT in a helper leaves just the helper, so the calling test would go on with
        // its own checks.
        ASSERT_TRUE(ShieldControlOpen(g, 0));
        ShieldControlAccept(g, level);
        ShieldControlClose(g);
    }
};

TEST_F(ShieldWindowTest, AcceptWithoutChangeIsNotAManualSetting) {
    SetTo("500");
    EXPECT_EQ(Log(), (std::vector<std::string>{"", "* Shields unchanged *"}));
    // Accepting the level already set leaves the automatic shields free to act; a real change sets
    // the mark, as ShieldSettingTest checks.
    EXPECT_EQ(g.st.ShieldsManual, kFalse);
    EXPECT_EQ(g.st.Shields, 500);
    EXPECT_EQ(g.st.Energy, 3000);
    EXPECT_TRUE(shell.sounds.empty());
}

struct Setting {
    // The text as typed, then the level it should give, the last log line and the sound.
    const char* text;
    int16_t shields;
    const char* line;
    const char* sound;
};
// Names the case in test listings.
void PrintTo(const Setting& c, std::ostream* os) { *os << "level " << c.text; }


class ShieldSettingTest : public ShieldWindowTest, public ::testing::WithParamInterface<Setting> {};

TEST_P(ShieldSettingTest, AcceptedLevelIsTakenFromTheReserve) {
    const Setting& s = GetParam();
    SetTo(s.text);
    EXPECT_EQ(g.st.Shields, s.shields);
    EXPECT_EQ(Total(), 3500);
    EXPECT_EQ(g.log.Last(), s.line);
    // 500 is the level the fixture starts with, so any other result counts as set by hand.
    EXPECT_EQ(g.st.ShieldsManual, s.shields != 500 ? kTrue : kFalse);
    EXPECT_TRUE(SoundPlayed(s.sound));
}

// Levels outside the range go to its nearest end: 2500 to 2000 and -40 to 0. Halves round to the
// even number, so 800.5 gives 800 and 801.5 gives 802.
INSTANTIATE_TEST_SUITE_P(Levels, ShieldSettingTest,
                         ::testing::Values(Setting{"800", 800, "* Shields raised to 800 *", "SHIELDUP.WAV"},
                                           Setting{"0", 0, "* Shields lowered to 0 *", "SHIELDDN.WAV"},
                                           Setting{"2500", 2000, "* Shields raised to 2000 *", "SHIELDUP.WAV"},
                                           Setting{"-40", 0, "* Shields lowered to 0 *", "SHIELDDN.WAV"},
                                           Setting{"800.5", 800, "* Shields raised to 800 *", "SHIELDUP.WAV"},
                                           Setting{"801.5", 802, "* Shields raised to 802 *", "SHIELDUP.WAV"}));

TEST_F(ShieldWindowTest, LevelTheReserveCannotPayKeepsTheOld) {
    // With the maximum at 5000 the energy is the limit: 3600 is more than the 3500 at hand. Such a
    // level is refused and not cut down to what could be paid.
    g.st.MaxShields = 5000;
    ASSERT_TRUE(ShieldControlOpen(g, 0));
    EXPECT_EQ(ShieldControlAccept(g, "3600"), ShieldAccept::Refused);
    ShieldControlClose(g);
    EXPECT_EQ(g.st.Shields, 500);
    EXPECT_EQ(g.st.Energy, 3000);
    EXPECT_EQ(g.log.Last(), "* Shields unchanged *");
}

TEST_F(ShieldWindowTest, TextThatIsNoNumberChangesNothing) {
    ASSERT_TRUE(ShieldControlOpen(g, 0));
    // A text that is no number leaves the window open for another try. Once a level is accepted
    // the choice is made, and later calls answer NotOpen both before and after closing.
    EXPECT_EQ(ShieldControlAccept(g, "high"), ShieldAccept::NotANumber);
    EXPECT_TRUE(g.views.shields.Open);
    EXPECT_EQ(ShieldControlAccept(g, "600"), ShieldAccept::Done);
    EXPECT_EQ(ShieldControlAccept(g, "700"), ShieldAccept::NotOpen);  // decided already
    ShieldControlClose(g);
    EXPECT_EQ(g.st.Shields, 600);
    EXPECT_EQ(ShieldControlAccept(g, "900"), ShieldAccept::NotOpen);
    EXPECT_EQ(g.st.Shields, 600);
}

TEST_F(ShieldWindowTest, CancelGivesTheOldLevelBack) {
    ASSERT_TRUE(ShieldControlOpen(g, 0));
    // Opening had moved the shields into the reserve, so cancelling must take the 500 out again.
    ShieldControlCancel(g);
    ShieldControlClose(g);
    EXPECT_EQ(g.st.Shields, 500);
    EXPECT_EQ(Total(), 3500);
}

TEST_F(ShieldWindowTest, WhileOpenTheWindowHoldsAllTheEnergy) {
    AddEnemy(4, 7);
    ASSERT_TRUE(ShieldControlOpen(g, 0));
    EXPECT_EQ(g.st.Energy, 3500);
    EXPECT_EQ(g.st.Shields, 0);
    // Shields read 0 now, so the old level offered in the text has to be remembered elsewhere when
    // the window opens.
    EXPECT_EQ(ShieldInitialText(g.st), "500");
    EXPECT_TRUE(ShieldMinimumOffered(g.st));
    EXPECT_EQ(ShieldMaximumText(g.st), "2000");
    EXPECT_EQ(ShieldHalfText(g.st), "1000");
    EXPECT_EQ(WorkOutMinimumShields(g), "400");
    EXPECT_EQ(WorkOutMinimumShields(g), "400");  // pressing it twice takes nothing twice
    EXPECT_EQ(g.st.Energy, 3500);
    // 100 units are held back from the most that can be set: 1101 - 100 = 1001, which is below the
    // 2000 maximum. With 60 the result would be negative and is shown as 0.
    g.st.Energy = 1101;
    EXPECT_EQ(ShieldMaximumText(g.st), "1001");
    EXPECT_EQ(ShieldHalfText(g.st), "500");  // 500.5 rounds to even
    g.st.Energy = 60;
    EXPECT_EQ(ShieldMaximumText(g.st), "0");
}

TEST_F(ShieldWindowTest, MinimumIsNotOfferedWithoutThreatsBeforeBattleOrBlind) {
    struct {
        int mode;
        bool enemy;
        int blind;  // a damaged system, 0 for none
        // The minimum is offered when an enemy is present, the mode is 0 and neither entry 2 nor
        // entry 8 is damaged. Damage to entry 6, the computer, does not matter.
        bool offered;
    } cases[] = {{0, true, 0, true}, {0, false, 0, false}, {1, true, 0, false}, {0, true, 2, false}, {0, true, 8, false},
                 {0, true, 6, true}};
    for (const auto& c : cases) {
        // All ten places are written each round, so no enemy is left over from the case before; -1
        // marks an empty place.
        for (int s = 1; s <= 10; ++s) g.st.QuadEnemyStrength[s] = c.enemy && s == 1 ? 100 : -1;
        for (int s = 1; s <= 8; ++s) g.st.SystemDamage[s] = s == c.blind ? 1 : 0;
        ASSERT_TRUE(ShieldControlOpen(g, c.mode));
        EXPECT_EQ(ShieldMinimumOffered(g.st), c.offered) << c.mode << c.enemy << c.blind;
        // Each round must give the energy back, or the next opening would start from a window
        // still holding it.
        ShieldControlCancel(g);
        ShieldControlClose(g);
    }
}

TEST_F(ShieldWindowTest, NotInsideAStarbaseExceptBeforeBattle) {
    g.st.Docked = kTrue;
    EXPECT_FALSE(ShieldControlOpen(g, 0));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Shields can not be raised inside the starbase!"});
    // A refused opening must not have moved the shields into the reserve yet.
    EXPECT_EQ(g.st.Energy, 3000);
    EXPECT_TRUE(ShieldControlOpen(g, 1));
    ShieldControlCancel(g);
    ShieldControlClose(g);
}

TEST_F(ShieldWindowTest, AWindowLeftWithoutAChoiceKeepsTheLevel) {
    ShieldControl(g, 0);  // the test shell shows no window
    EXPECT_EQ(std::count(shell.shownWindows.begin(), shell.shownWindows.end(), frmSHE), 1);
    EXPECT_EQ(g.st.Shields, 500);
    EXPECT_EQ(g.st.Energy, 3000);
    EXPECT_FALSE(g.views.shields.Open);
}

TEST_F(ShieldWindowTest, BarAndDragLine) {
    EXPECT_DOUBLE_EQ(ShieldBarPercent(g.st, 500), 25);
    // Level 0 lies 140 above the bottom at 1515 and the full 2000 lies 1335 higher, at 40. A lower
    // top means a higher level.
    EXPECT_EQ(ShieldDragLineTop(g.st, 0, 1515), 1515 - 140);
    EXPECT_EQ(ShieldDragLineTop(g.st, 2000, 1515), 1515 - (1335 + 140));
    // A drop at the very top gives more than 2000. If it did not, the text would be "x", which is
    // handed back unchanged, and the check would fail.
    EXPECT_EQ(ShieldTextCorrected(g.st, ShieldLevelAtDrop(g.st, 0, 1515) > 2000 ? "2001" : "x"), "2000");
    EXPECT_LT(ShieldLevelAtDrop(g.st, 1515, 1515), 0);  // the bottom corrects to "0"
    EXPECT_EQ(ShieldTextCorrected(g.st, "-185"), "0");
    EXPECT_EQ(ShieldTextCorrected(g.st, "1500"), "1500");
    EXPECT_EQ(ShieldTextCorrected(g.st, "abc"), "abc");
}

TEST_F(ShieldsTest, OddsOfAnEmptySector) { EXPECT_EQ(BattleOdds(g.st), "Sector Clear"); }

// One fresh enemy three sectors away (minimum 400), 3000 + 500 energy, 30 torpedoes:
// 3500 - 400 = 3100, less 10 for the enemy, less 80: 3010.
TEST_F(ShieldsTest, OddsMarginCountsEnergyTorpedoesAndDamage) {
    AddEnemy(4, 7);
    EXPECT_EQ(BattleOddsMargin(g.st), 3010);
    EXPECT_EQ(BattleOdds(g.st), "EXCELLENT");
    g.st.LastQuadCol = 3;  // the enemies have not yet attacked: weight 1.5
    // The weight applies to the shield need and to the enemy's own share: 400 becomes 600 and 10
    // becomes 15, while the 80 stays.
    EXPECT_EQ(BattleOddsMargin(g.st), 3500 - 600 - 15 - 80);
    g.st.LastQuadCol = 4;
    g.st.Torpedoes = 0;  // only the first class counts
    g.st.Torpedoes2 = 10;
    // Running out of the first class costs 200, and ten of the second class win none of it back.
    EXPECT_EQ(BattleOddsMargin(g.st), 3010 - 200);
    g.st.SystemDamage[1] = 3;
    g.st.SystemDamage[2] = 1;
    // Half of each damage is taken off, rounded to even for each system by itself.
    EXPECT_EQ(BattleOddsMargin(g.st), 2810 - 2 - 0);  // 1.5 rounds to 2, then 0.5 to 0
}

TEST_F(ShieldsTest, OddsWordsByMargin) {
    // MaxEnergy 5000, MaxShields 2000.
    const std::pair<long long, const char*> cases[] = {
        {4001, "CAN'T LOSE"}, {4000, "EXCELLENT"}, {2001, "EXCELLENT"}, {2000, "GREAT"}, {1001, "GREAT"},
        {1000, "GOOD"},       {501, "GOOD"},       {500, "FAIR"},       {0, "FAIR"},     {-1, "CHANCY"},
        {-499, "CHANCY"},     {-500, "DISMAL"},    {-2499, "DISMAL"},   {-2500, "DEATH KNOCKS"}};
    for (const auto& [m, word] : cases) EXPECT_EQ(BattleOddsWord(g.st, m), word) << m;
}

TEST_F(ShieldsTest, EnergySaverWarnsUnlessTheOptionsAreBeingRead) {
    ChooseShieldLevel(g, ShieldLevelOption::Maximum);
    EXPECT_TRUE(shell.messages.empty());
    ChooseShieldLevel(g, ShieldLevelOption::EnergySaver);
    EXPECT_EQ(g.opt.SheLevel, ShieldLevelOption::EnergySaver);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Warning: This option will DROP shields when" + kNewLine +
                                                "there is not enough energy to raise shields" + kNewLine +
                                                "and maintain energy reserve."});
    // This value marks that the options are being read. The choice is made again, but the count of
    // messages stays at one.
    g.st.ShieldSettings[2] = -1;
    ChooseShieldLevel(g, ShieldLevelOption::EnergySaver);
    EXPECT_EQ(shell.messages.size(), 1u);
}

TEST_F(ShieldsTest, FrequencyOptionDisablesAndRestoresTheSheBox) {
    ClickComputerSHE(g.opt, true);
    // Choosing no automatic shields clears and disables the box but remembers how it stood, and
    // another frequency brings that back. A box the player had cleared therefore stays clear at
    // the end.
    ChooseShieldFrequency(g.opt, ShieldFrequency::NoAutomatic);
    EXPECT_FALSE(g.opt.ComputerSHEEnabled);
    EXPECT_FALSE(g.opt.ComputerSHE);
    ChooseShieldFrequency(g.opt, ShieldFrequency::OnEntrance);
    EXPECT_TRUE(g.opt.ComputerSHE);
    ClickComputerSHE(g.opt, false);
    ChooseShieldFrequency(g.opt, ShieldFrequency::NoAutomatic);
    ChooseShieldFrequency(g.opt, ShieldFrequency::Constantly);
    EXPECT_FALSE(g.opt.ComputerSHE);
}

}  // namespace
}  // namespace qv::test
