// The status lights, the gauges and the galactic record as the player reads them:
// colours on and off, fills at their bounds, the codes of the enemy starbase, the
// blink that runs only while it has something to show.
#include "displays/Displays.h"

#include <gtest/gtest.h>

#include "core/Text.h"
#include "core/Windows.h"
#include "displays/GalacticRecord.h"
#include "displays/Gauges.h"
#include "displays/StatusPanel.h"
#include "support/CaseName.h"
#include "mission/Evaluation.h"
#include "support/ShipFixture.h"

namespace qv {
namespace {

using test::ShipTest;

// A light by number, its state, and the background and caption colours expected for it.
struct LightCase {
    int light;
    bool on;
    unsigned back, fore;
};
// Named in the test list by its light and state.
void PrintTo(const LightCase& c, std::ostream* os) {
    *os << "Light" << c.light << (c.on ? "On" : "Off");
}

class LightColourTest : public ::testing::TestWithParam<LightCase> {};

TEST_P(LightColourTest, BackAndCaptionColours) {
    const LightCase& c = GetParam();
    // Needs no game: the colours follow from the number and the state alone.
    const LightColours got = StatusLightColours(c.light, c.on);
    EXPECT_EQ(got.back, c.back);
    EXPECT_EQ(got.fore, c.fore);
}

// Lights 4 and 5 share one pair of backgrounds and the other four another pair. Light 2 is checked
// only when on and light 3 only when off. The caption colour depends on the state, not on the
// light.
INSTANTIATE_TEST_SUITE_P(
    Lights, LightColourTest,
    ::testing::Values(LightCase{1, true, 0xFF0000, 0xFFFFFF}, LightCase{1, false, 0x800000, 0xC0C0C0},
                      LightCase{2, true, 0xFF0000, 0xFFFFFF}, LightCase{3, false, 0x800000, 0xC0C0C0},
                      LightCase{4, true, 0x00C000, 0xFFFFFF}, LightCase{4, false, 0x004000, 0xC0C0C0},
                      LightCase{5, true, 0x00C000, 0xFFFFFF}, LightCase{5, false, 0x004000, 0xC0C0C0},
                      LightCase{6, true, 0xFF0000, 0xFFFFFF}, LightCase{6, false, 0x800000, 0xC0C0C0}),
    [](const auto& info) { return "Light" + std::to_string(info.param.light) + (info.param.on ? "On" : "Off"); });

class StatusPanelTest : public ShipTest {
protected:
    // The caption of light 2 is built from this name.
    StatusPanelTest() { g.st.EnemyName = "Zoraki"; }
    // Everything that lights a light at once.
    void LightEveryLight() {
        // One cause for each light, in order: a starbase calling for help for 1, an enemy for 2, a
        // damaged system for 3, docking for 4, a captured enemy base for 5, and the days running
        // out for 6.
        GameState& st = g.st;
        AddStarbase(1, 2, 2);
        // The index is the starbase's number, the first argument of AddStarbase above.
        st.StarbaseDistress[1] = -1;
        AddEnemy(5, 5);
        st.SystemDamage[4] = 0.5f;
        st.Docked = kTrue;
        AddEnemyBase(6, 6, 100, true);
        st.MissionType = 0;
        st.DaysLeft = 6;
    }
};

TEST_F(StatusPanelTest, EachLightFollowsItsState) {
    // The bare fixture gives no reason for a light, so a light that is on here would make the
    // checks below worthless.
    UpdateStatusPanel(g);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(StatusLightOn(g, n)) << n;
    AddStarbase(1, 2, 2);
    g.st.StarbaseDistress[1] = -1;
    AddEnemy(5, 5);
    g.st.SystemDamage[4] = 0.5f;
    g.st.Docked = kTrue;
    AddEnemyBase(6, 6, 100, true);
    g.st.MissionType = 0;
    g.st.DaysLeft = 6;  // exactly a fifth of 30
    UpdateStatusPanel(g);
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(StatusLightOn(g, n)) << n;
    // The caption holds the enemy's name in capitals and in the plural, after a leading space.
    EXPECT_EQ(StatusLightCaption(g, 2), " ZORAKIS PRESENT");
}

TEST_F(StatusPanelTest, TimeLightOnlyAtAFifthOrLessAndNeverInPractice) {
    g.st.MissionType = 0;
    // A hair above the limit of 6, a fifth of 30 days. The comparison includes the limit itself,
    // as the next step shows.
    g.st.DaysLeft = 6.01f;
    UpdateStatusPanel(g);
    EXPECT_FALSE(StatusLightOn(g, 6));
    g.st.DaysLeft = 6;
    UpdateStatusPanel(g);
    EXPECT_TRUE(StatusLightOn(g, 6));
    // In mission type 3 the time light stays dark even with no days left.
    g.st.MissionType = 3;
    g.st.DaysLeft = 0;
    UpdateStatusPanel(g);
    EXPECT_FALSE(StatusLightOn(g, 6));
}

TEST_F(StatusPanelTest, DestroyedStarbaseCallingForHelpDoesNotLightTheAttackLight) {
    // The strength of -1000 marks the starbase as destroyed. Its call for help is still set, so
    // the light has to look at both.
    AddStarbase(2, 2, 2, -1000);
    g.st.StarbaseDistress[2] = -1;
    UpdateStatusPanel(g);
    EXPECT_FALSE(StatusLightOn(g, 1));
}

TEST_F(StatusPanelTest, CloakedShipsChangeTheCaptionAndBlinkItOnce) {
    AddCloaked(2, 2);
    UpdateStatusPanel(g);
    EXPECT_EQ(StatusLightCaption(g, 2), " CLOAKED SHIPS");
    EXPECT_TRUE(StatusLightOn(g, 2));
    ASSERT_EQ(g.views.status.BlinkPanel, 2);
    // Thirteen ticks: the light alternates, then comes back as it was and the timer stops.
    std::vector<bool> shown;
    int ticks = 0;
    // The tick that ends the blink returns false and is not counted inside the loop, hence 12
    // counted ticks and the 1 added below. The limit of 20 stops a blink that never ends.
    while (StatusBlinkTick(g)) {
        shown.push_back(StatusLightOn(g, 2));
        ASSERT_LT(++ticks, 20);
    }
    EXPECT_EQ(ticks + 1, 13);
    EXPECT_EQ(shown[0], true);
    EXPECT_EQ(shown[1], false);
    EXPECT_EQ(shown[2], true);
    EXPECT_TRUE(StatusLightOn(g, 2));
    // While the caption stays, it does not blink again.
    UpdateStatusPanel(g);
    // The blink is started by a change of the caption, and a second update finds it unchanged.
    EXPECT_EQ(g.views.status.BlinkPanel, 0);
}

TEST_F(StatusPanelTest, TheEnemyStarbaseCheckRunsBetweenDockedAndCaptured) {
    std::vector<bool> dockedSeen;
    // The hook notes whether the docked light is already on when it is called, then captures the
    // base. Light 5 can come on in the same update only if the base is read after the hook.
    g.above.CheckEnemyBase = [&](Game& game) {
        dockedSeen.push_back(StatusLightOn(game, 4));
        game.st.EnemyBase[0] = -1;  // the check captures the base
    };
    AddEnemyBase(6, 6, 100);
    g.st.Docked = kTrue;
    UpdateStatusPanel(g);
    ASSERT_EQ(dockedSeen.size(), 1u);
    EXPECT_TRUE(dockedSeen[0]);
    EXPECT_TRUE(StatusLightOn(g, 5));
}

// The record keeps the ended mission's figures, but no light reads them: cleared at
// the end, they stay off through every later repaint and refresh.
TEST_F(StatusPanelTest, LightsStayOffBetweenMissions) {
    LightEveryLight();
    UpdateStatusPanel(g);
    // Set before the displays are cleared, in the order in which a mission ends.
    g.st.GameInProgress = kFalse;
    ClearDisplays(g);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(StatusLightOn(g, n)) << n;
    // The causes from LightEveryLight are still in the game state, so a repaint that did not ask
    // whether a mission is under way would light them again.
    FillStatusLights(g);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(StatusLightOn(g, n)) << "repaint " << n;
    UpdateStatusPanel(g);
    for (int n = 1; n <= 6; ++n) EXPECT_FALSE(StatusLightOn(g, n)) << "refresh " << n;
    // What the clearing left standing lights again once a mission is under way.
    g.st.GameInProgress = kTrue;
    FillStatusLights(g);
    for (int n : {1, 2, 4, 5}) EXPECT_TRUE(StatusLightOn(g, n)) << "next mission " << n;
}

// A blink under way when the mission ends is over at its next tick, the light dark.
TEST_F(StatusPanelTest, ABlinkEndsWithTheMission) {
    AddCloaked(2, 2);
    UpdateStatusPanel(g);
    ASSERT_EQ(g.views.status.BlinkPanel, 2);
    // The blink is running properly at this point, so the false below comes from the end of the
    // mission and not from its last tick.
    EXPECT_TRUE(StatusBlinkTick(g));
    g.st.GameInProgress = kFalse;
    ClearDisplays(g);
    EXPECT_FALSE(StatusBlinkTick(g));
    EXPECT_EQ(g.views.status.BlinkPanel, 0);
    EXPECT_FALSE(StatusLightOn(g, 2));
}

// The captured light asks only whether the base is ours, not what it has left.
TEST_F(StatusPanelTest, TheCapturedLightFollowsTheCapturedFlagAlone) {
    // Replaced by an empty hook so that nothing but the test itself changes the captured flag.
    g.above.CheckEnemyBase = [](Game&) {};
    // From strong through empty to destroyed: the light must stay on for each of them.
    for (int32_t strength : {2000, 0, -1000}) {
        AddEnemyBase(6, 6, strength, true);
        UpdateStatusPanel(g);
        EXPECT_TRUE(StatusLightOn(g, 5)) << strength;
        // Only the flag is cleared and the strength stays, so the flag alone turns the light off.
        g.st.EnemyBase[0] = 0;
        UpdateStatusPanel(g);
        EXPECT_FALSE(StatusLightOn(g, 5)) << strength;
    }
}

TEST_F(StatusPanelTest, LightsOutsideOneToSixDoNothing) {
    SetStatusLight(g, 7, true);
    SetStatusLight(g, 0, true);
    EXPECT_FALSE(StatusLightOn(g, 7));
    EXPECT_FALSE(StatusLightOn(g, 0));
    // A valid number to finish with: it shows that setting does work and that the checks above do
    // not pass for want of any effect.
    SetStatusLight(g, 3, true);
    EXPECT_TRUE(StatusLightOn(g, 3));
}

TEST_F(StatusPanelTest, ClickingALightOpensItsReport) {
    // Six clicks leave just four windows in the list, so not each light opens a window of its own.
    StatusLightClick(g, 1);
    StatusLightClick(g, 2);
    StatusLightClick(g, 3);
    StatusLightClick(g, 4);
    StatusLightClick(g, 5);
    StatusLightClick(g, 6);
    EXPECT_EQ(shell.shownWindows,
              (std::vector<int>{frmBaseReport, frmZorakiReport, frmDamageReport, frmGeneralReport}));
}

// A fill level as a fraction of the maximum and the colour expected for it.
struct ColourCase {
    const char* name;
    double fraction;
    int colour;
};
QV_PRINTS_CASE_NAME(ColourCase)

class GaugeColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(GaugeColourTest, LevelColour) {
    EXPECT_EQ(GaugeLevelColour(GetParam().fraction), GetParam().colour);
}

// The limits belong to the lower colour: exactly a third is still 12 and exactly two thirds still
// 14. Zero has a colour of its own, 0, and a level above 1 is treated like a full one.
INSTANTIATE_TEST_SUITE_P(Levels, GaugeColourTest,
                         ::testing::Values(ColourCase{"Empty", 0.0, 0}, ColourCase{"AHair", 0.0001, 12},
                                           ColourCase{"ExactlyAThird", 1.0 / 3, 12},
                                           ColourCase{"JustAboveAThird", 1.0 / 3 + 0.001, 14},
                                           ColourCase{"ExactlyTwoThirds", 2.0 / 3, 14},
                                           ColourCase{"JustAboveTwoThirds", 2.0 / 3 + 0.001, 2},
                                           ColourCase{"Full", 1.0, 2}, ColourCase{"Overfull", 1.7, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

class GaugesTest : public ShipTest {};

TEST_F(GaugesTest, FillsAtTheBounds) {
    // Mission type 0 gives the last two bars the labels TI and MI. The practice test below gets
    // others.
    g.st.MissionType = 0;
    g.st.KillTarget = 9;
    g.st.EnemiesLeft = 3;
    g.st.Energy = 6000;  // above the maximum: the bar is full, not more
    g.st.Shields = 0;
    g.st.Torpedoes = 10;  // exactly a third
    // Half of the 30 days, so 50 percent and the middle colour.
    g.st.DaysLeft = 15;
    UpdateGauges(g);
    const GaugesModel& m = g.views.gauges;
    ASSERT_TRUE(m.Set);
    EXPECT_EQ(m.Bars[0].Percent, 100);
    EXPECT_EQ(m.Bars[0].Colour, 2);
    EXPECT_EQ(m.Bars[1].Percent, 0);
    EXPECT_EQ(m.Bars[1].Colour, 0);
    // A third is 33.3 percent and is shown as 33, while its colour is still that of the lowest
    // level.
    EXPECT_EQ(m.Bars[2].Percent, 33);
    EXPECT_EQ(m.Bars[2].Colour, 12);
    EXPECT_EQ(m.Bars[3].Percent, 50);
    EXPECT_EQ(m.Bars[3].Colour, 14);
    EXPECT_EQ(m.Bars[4].Percent, 33);
    EXPECT_EQ(m.Bars[4].Colour, 3);
    // Each of the last two lines shows the other's level.
    EXPECT_EQ(m.Bars[3].LineTop, GaugeLineTop(1.0 / 3));
    EXPECT_EQ(m.Bars[4].LineTop, GaugeLineTop(0.5));
    EXPECT_EQ(m.Bars[0].LineTop, 60);  // total energy above the maximum stays at the top
    EXPECT_EQ(m.Bars[3].Label, "TI");
    EXPECT_EQ(m.Bars[4].Label, "MI");
}

TEST_F(GaugesTest, PracticeBarsShowSystemsAndKillsWithoutLines) {
    // One of four systems visited makes 25 percent. Further down, ten enemies with eight left make
    // two kills out of ten, or 20 percent.
    g.st.SystemCount = 4;
    g.st.SystemsVisited = 1;
    g.st.EnemyTotal = 10;
    g.st.KillTarget = 10;
    g.st.EnemiesLeft = 8;
    UpdateGauges(g);
    const GaugesModel& m = g.views.gauges;
    EXPECT_EQ(m.Bars[3].Label, "SS");
    EXPECT_EQ(m.Bars[4].Label, "ZL");
    EXPECT_EQ(m.Bars[3].Percent, 25);
    EXPECT_EQ(m.Bars[4].Percent, 20);
    EXPECT_EQ(m.Bars[3].Colour, 3);
    EXPECT_FALSE(m.Bars[3].LineVisible);
    EXPECT_FALSE(m.Bars[4].LineVisible);
}

TEST_F(GaugesTest, NoMaximumsMeanEmptyBarsNotDivisionsByZero) {
    g.st.MissionType = 0;
    // Sets the maximums of the last three bars to zero, each of which would otherwise be a
    // divisor.
    g.st.KillTarget = 0;
    g.st.MaxTorpedoes = 0;
    g.st.Torpedoes = 0;
    g.st.DaysTotal = 0;
    UpdateGauges(g);
    EXPECT_EQ(g.views.gauges.Bars[2].Percent, 0);
    EXPECT_EQ(g.views.gauges.Bars[3].Percent, 0);
    EXPECT_EQ(g.views.gauges.Bars[4].Percent, 0);
    // The explanation works out a percentage as well and needs the same care as the bars.
    EXPECT_NE(GaugeExplanation(g, 2).find("0\t0\t0%"), std::string::npos);
}

TEST_F(GaugesTest, NothingBeforeAMissionSetsTheShipUp) {
    // A maximum energy of 0 is the sign that no ship has been set up, and the update then stops
    // before it writes anything.
    g.st.MaxEnergy = 0;
    // An odd value that the update would not produce by chance, so an overwritten interval shows.
    g.views.scan.ShieldTimerInterval = 777;
    UpdateGauges(g);
    EXPECT_FALSE(g.views.gauges.Set);
    EXPECT_EQ(g.views.scan.ShieldTimerInterval, 777);
}

TEST_F(GaugesTest, ShieldRingTurnsFasterTheWeakerTheShields) {
    g.st.Shields = 500;  // MaxShields 2000: k = 2
    UpdateGauges(g);
    EXPECT_EQ(g.views.scan.ShieldTimerInterval, 250);
    // Shields below zero must not give a negative interval. The ring's timer gets 0 instead.
    g.st.Shields = -5;
    UpdateGauges(g);
    EXPECT_EQ(g.views.scan.ShieldTimerInterval, 0);
    EXPECT_EQ(g.views.general.TotalEnergy.Value, "2995");
}

TEST_F(GaugesTest, MinimumShieldsLineGoesWithTheLibraryComputer) {
    UpdateGauges(g);
    EXPECT_TRUE(g.views.gauges.Bars[1].LineVisible);
    g.st.SystemDamage[8] = 1;
    // Only the buttons are repainted, without a new update of the gauges, and still the line must
    // go.
    RepaintCommandButtons(g);
    EXPECT_FALSE(g.views.gauges.Bars[1].LineVisible);
}

TEST_F(GaugesTest, EnergyExplanation) {
    // Half of the maximum of 5000, which the table in the text has to show as 50 percent.
    g.st.Energy = 2500;
    EXPECT_EQ(GaugeExplanation(g, 0),
              JoinLines({"This gauge shows how much energy", "you have left.  The color is green for",
                         "67%-100%, yellow for 34%-67%, and", "red for 0%-33%.", "", "Current\tMax\tPercent",
                         "2500\t5000\t50%", "", "The black line indicates your total", "energy (including shields)."}));
    ShowGaugeExplanation(g, 0);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].number, -1);
}

TEST_F(GaugesTest, PracticeKillsExplanationNamesTheEnemy) {
    g.st.EnemyName = "Zoraki";
    // Four enemies with one left make three kills, shown as 3 of 4 and 75 percent.
    g.st.EnemyTotal = 4;
    g.st.EnemiesLeft = 1;
    g.st.KillTarget = 4;
    const std::string t = GaugeExplanation(g, 4);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with these words.
    EXPECT_EQ(t.rfind("This gauge shows how many Zorakis" + kNewLine + "you have killed or captured out of", 0), 0u);
    EXPECT_NE(t.find("3\t4\t75%"), std::string::npos);
}

class GalacticRecordTest : public ShipTest {};

TEST_F(GalacticRecordTest, NeverScannedShowsNothingWhateverTheTab) {
    // Only the true value is set. The record shows what the player knows, and this quadrant has
    // not been scanned.
    g.st.Galaxy[1][1] = 305;
    for (RecordTab tab : {RecordTab::Starbase, RecordTab::Zoraki, RecordTab::Stars, RecordTab::Off}) {
        g.views.record.Tab = tab;
        RefreshGalacticRecord(g);
        EXPECT_EQ(g.views.record.Code[1][1], "");
    }
}

TEST_F(GalacticRecordTest, ShipQuadrantShowsItsTrueValueSunken) {
    g.st.Galaxy[4][4] = 203;
    // A highlight left over in another quadrant, which the refresh has to remove.
    g.views.record.GalaxyBack[2][2] = CellBack::Highlight;
    RefreshGalacticRecord(g);
    // The refresh copies the true value of the ship's own quadrant into the known galaxy, without
    // a scan by the player.
    EXPECT_EQ(g.st.KnownGalaxy[4][4], 203);
    EXPECT_EQ(g.views.record.Code[4][4], "203");
    EXPECT_TRUE(g.views.record.Sunken[4][4]);
    EXPECT_FALSE(g.views.record.Sunken[4][5]);
    EXPECT_EQ(g.views.record.GalaxyBack[2][2], CellBack::Normal);
    // One refresh asks for one redraw, however many cells it changes.
    EXPECT_EQ(shell.galaxyRedraws, 1);
}

// The known value of the enemy base's quadrant, whether the base is captured, and the code to
// show. A known value of -1 means never scanned.
struct BaseCodeCase {
    const char* name;
    int known;
    bool captured;
    const char* code;
};
QV_PRINTS_CASE_NAME(BaseCodeCase)

class EnemyBaseCodeTest : public ShipTest, public ::testing::WithParamInterface<BaseCodeCase> {};

TEST_P(EnemyBaseCodeTest, Code) {
    const BaseCodeCase& c = GetParam();
    GameState& st = g.st;
    // Slot 0 is the captured flag, slots 1 and 2 place the base in quadrant 2, 6, and slot 5 is
    // its strength.
    st.EnemyBase[0] = c.captured ? -1 : 0;
    st.EnemyBase[1] = 2;
    st.EnemyBase[2] = 6;
    st.EnemyBase[5] = 3000;
    st.KnownGalaxy[2][6] = static_cast<int16_t>(c.known);
    EXPECT_EQ(QuadrantCode(st, 2, 6), c.code);
}

// The hundreds digit counts enemies and the last one stars, with Z in the middle for the enemy
// base. While the base is held, the 4 of 403 is hidden behind a question mark and gives "?Z3".
// Once it is captured, 102 reads "1Z2".
INSTANTIATE_TEST_SUITE_P(Codes, EnemyBaseCodeTest,
                         ::testing::Values(BaseCodeCase{"HeldHidesTheEnemies", 403, false, "?Z3"},
                                           BaseCodeCase{"HeldWithoutStars", 100, false, "?Z0"},
                                           BaseCodeCase{"CapturedShowsZForTens", 102, true, "1Z2"},
                                           BaseCodeCase{"CapturedEmpty", 0, true, "0Z0"},
                                           BaseCodeCase{"NeverScanned", -1, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalacticRecordTest, DestroyedEnemyBaseLeavesTheNormalCode) {
    g.st.EnemyBase[1] = 2;
    g.st.EnemyBase[2] = 6;
    // A strength of -1000 means the base is gone, so the quadrant gets its three plain digits
    // back.
    g.st.EnemyBase[5] = -1000;
    g.st.KnownGalaxy[2][6] = 102;
    EXPECT_EQ(QuadrantCode(g.st, 2, 6), "102");
}

TEST_F(GalacticRecordTest, TabsColourTheCodes) {
    GameState& st = g.st;
    // Reads as two enemies, starbase 1 and no stars.
    st.KnownGalaxy[1][1] = st.Galaxy[1][1] = 210;  // starbase 1 under attack
    st.StarbaseTable[1][1] = 1;
    st.StarbaseTable[1][2] = 1;
    st.StarbaseTable[1][3] = 40000;
    st.KnownGalaxy[1][2] = st.Galaxy[1][2] = 2;  // two systems, one visited
    // The first index is the number of the system within the quadrant, the other two are the
    // quadrant.
    st.SolarSystems[1][1][2].Visited = 500;
    st.KnownGalaxy[1][3] = st.Galaxy[1][3] = 1;  // one system, not visited
    RecordModel& m = g.views.record;
    m.Tab = RecordTab::Starbase;
    FillGalacticRecord(g);
    EXPECT_EQ(m.CodeColour[1][1], 12);
    // Only the true value changes and the known one stays at 210, yet the colour turns from 12 to
    // 10: on this tab the attack is judged by the true galaxy.
    st.Galaxy[1][1] = 10;
    FillGalacticRecord(g);
    EXPECT_EQ(m.CodeColour[1][1], 10);
    m.Tab = RecordTab::Zoraki;
    // The opposite case: the true value has no enemies any more, but this tab goes by the known
    // value and still shows 12.
    st.KnownGalaxy[1][1] = 110;
    FillGalacticRecord(g);
    EXPECT_EQ(m.CodeColour[1][1], 12);
    EXPECT_EQ(m.CodeColour[1][2], 0);
    m.Tab = RecordTab::Stars;
    FillGalacticRecord(g);
    EXPECT_EQ(m.CodeColour[1][2], 11);
    EXPECT_EQ(m.CodeColour[1][3], 14);
    // With the second system visited too, the colour moves on: 14 for none visited, 11 for some,
    // 10 for all of them.
    st.SolarSystems[2][1][2].Visited = 300;
    FillGalacticRecord(g);
    EXPECT_EQ(m.CodeColour[1][2], 10);
    m.Tab = RecordTab::Off;
    FillGalacticRecord(g);
    EXPECT_EQ(m.CodeColour[1][2], 0);
}

TEST_F(GalacticRecordTest, BlinkRunsOnlyWhileAStarbaseCallsForHelp) {
    // Without a starbase in distress the end of a turn must not start the timer.
    AfterTurnDisplays(g);
    EXPECT_FALSE(g.views.record.Blinking);
    AddStarbase(2, 1, 1, 30000);
    // The starbase stands in the ship's quadrant, and its code has to be known before there is
    // anything to blink.
    g.st.KnownGalaxy[4][4] = g.st.Galaxy[4][4];
    g.st.StarbaseDistress[2] = -1;
    AfterTurnDisplays(g);
    ASSERT_TRUE(g.views.record.Blinking);
    // Successive ticks switch between colours 4 and 12, and the return value says whether the
    // blink goes on.
    EXPECT_TRUE(GalaxyBlinkTick(g));
    EXPECT_EQ(g.views.record.CodeColour[4][4], 4);
    EXPECT_TRUE(GalaxyBlinkTick(g));
    EXPECT_EQ(g.views.record.CodeColour[4][4], 12);  // light red between, not the tab's own colour
    g.views.record.Tab = RecordTab::Off;
    EXPECT_TRUE(GalaxyBlinkTick(g));
    EXPECT_EQ(g.views.record.CodeColour[4][4], 4);
    EXPECT_TRUE(GalaxyBlinkTick(g));
    EXPECT_EQ(g.views.record.CodeColour[4][4], 12);  // on every tab
    // The tick looks at the call for help itself, so the blink stops without waiting for the next
    // turn.
    g.st.StarbaseDistress[2] = 0;
    EXPECT_FALSE(GalaxyBlinkTick(g));
}

TEST_F(GalacticRecordTest, CodeExplanation) {
    g.st.EnemyName = "Zoraki";
    // One enemy, starbase 2 and no stars: each digit gets its own line, tied to its place in the
    // code by the drawn strokes.
    const std::string t = QuadrantCodeExplanation(g.st, "120");
    EXPECT_NE(t.find(std::string(14, ' ') + "120\t1 Zorakis"), std::string::npos);
    EXPECT_NE(t.find("              | | |\t2 Starbase 2 is here"), std::string::npos);
    EXPECT_NE(t.find("             /  |  \\\t0 Stars"), std::string::npos);
    EXPECT_NE(QuadrantCodeExplanation(g.st, "?Z3").find("\tZ Zoraki starbase is here"), std::string::npos);
    EXPECT_NE(QuadrantCodeExplanation(g.st, "305").find("\t0 No starbase"), std::string::npos);
}

TEST_F(GalacticRecordTest, ClickPicksAQuadrantWhileTheCalculatorWaitsForOne) {
    g.st.KnownGalaxy[2][3] = 100;
    g.st.SelectingQuadrant = kTrue;
    // The click counts quadrants from 0, row by row, eight to a row: 8 + 2 is row 2, column 3.
    ClickQuadrant(g, 8 + 2);
    // Stored as index plus one, 10 + 1, because 0 already means that nobody is waiting for a
    // choice.
    EXPECT_EQ(g.st.SelectingQuadrant, 11);
    EXPECT_TRUE(g.views.record.Selected[2][3]);
    EXPECT_TRUE(shell.messages.empty());
    // With nobody waiting, the same click explains the code in a message instead of choosing the
    // quadrant.
    g.st.SelectingQuadrant = 0;
    ClickQuadrant(g, 8 + 2);
    ASSERT_EQ(shell.messages.size(), 1u);
    ClickQuadrant(g, 0);  // never scanned: no code to click
    EXPECT_EQ(shell.messages.size(), 1u);
}

}  // namespace
}  // namespace qv
