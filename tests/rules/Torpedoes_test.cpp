/*
 * Drives torpedo fire from marking sectors to the damage done. Presses mark sectors on the scan
 * view, TorpedoActivate turns the marks into a sorted list, and TorpedoAccept checks the list
 * against the stock, fires and charges the turn. TorpedoSalvo is the flight itself, and many tests
 * hand it targets directly to bypass the window. The stock is kept in two counters, Torpedoes for
 * class 1 and Torpedoes2 for the better class named by TorpedoClass.
 */
#include "tactical/Torpedoes.h"

#include <cmath>

#include "core/Messages.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "support/CaseName.h"
#include "support/ShipFixture.h"
#include "tactical/ScanCycle.h"
#include "tactical/ScanView.h"
#include "tactical/TorpedoTargets.h"

namespace qv::test {
namespace {

class TorpedoTest : public ShipTest {
protected:
    TorpedoTest() {
        g.st.Torpedoes = 20;
        g.st.Torpedoes2 = 5;
        g.st.TorpedoClass = 2;
        g.st.EnemiesLeft = 10;
    }
    // The distance is worked out from sector (4,4), so a target is only right while the ship
    // stands there.
    TorpedoTarget At(int row, int col, int cls = 1) {
        TorpedoTarget t;
        t.Row = static_cast<int16_t>(row);
        t.Col = static_cast<int16_t>(col);
        t.Class = static_cast<int16_t>(cls);
        t.Dist = std::sqrt(static_cast<float>((row - 4) * (row - 4) + (col - 4) * (col - 4)));
        return t;
    }
    bool PicturesClear() const {
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c)
                if (g.views.scan.TorpedoCount[r][c] != 0) return false;
        return true;
    }
    const std::string& Z() const { return g.st.EnemyName; }
};

TEST_F(TorpedoTest, ATorpedoFliesPastAnEmptyMarkedSectorToWhatLiesBehind) {
    // Strength 60 is below the least direct hit of 81, so the kill does not depend on the random
    // numbers. The marked sector only gives the direction.
    const int slot = AddEnemy(4, 8, 60);
    ASSERT_TRUE(TorpedoSalvo(g, {At(4, 6)}));
    EXPECT_TRUE(Logged("*** Firing Torpedoes ***"));
    EXPECT_TRUE(Logged("The " + Z() + " in sector 4 , 8 has been destroyed!"));
    EXPECT_EQ(g.st.QuadEnemies[slot][1], 0);
    EXPECT_EQ(g.st.Torpedoes, 19);
    EXPECT_EQ(g.st.Energy, 2990);
    EXPECT_TRUE(PicturesClear());
    EXPECT_TRUE(SoundPlayed("TORPEDO.WAV"));
}

TEST_F(TorpedoTest, ATorpedoThatMeetsNothingLeavesTheQuadrantAndIsSpent) {
    ASSERT_TRUE(TorpedoSalvo(g, {At(2, 2)}));
    EXPECT_EQ(g.st.Torpedoes, 19);
    EXPECT_EQ(Log(), std::vector<std::string>{"*** Firing Torpedoes ***"});
    EXPECT_TRUE(PicturesClear());
}

TEST_F(TorpedoTest, TwoTorpedoesAtOneSectorFlyTheSameLine) {
    AddEnemy(4, 6, 60);
    const int behind = AddEnemy(4, 8, 60);
    ASSERT_TRUE(TorpedoSalvo(g, {At(4, 6), At(4, 6)}));
    EXPECT_TRUE(Logged("The " + Z() + " in sector 4 , 6 has been destroyed!"));
    // The second one passes through the sector the first has just emptied.
    EXPECT_TRUE(Logged("The " + Z() + " in sector 4 , 8 has been destroyed!"));
    EXPECT_EQ(g.st.QuadEnemies[behind][1], 0);
    EXPECT_EQ(g.st.Torpedoes, 18);
}

// A direct class-1 hit takes 81 to 140; a strong enemy deflects about three in ten.
TEST_F(TorpedoTest, DirectHitsAndDeflectionsOverManySeeds) {
    const int slot = AddEnemy(4, 6, 100);
    const int trials = 3000;
    int deflected = 0, weakDeflected = 0, disabled = 0, captured = 0;
    for (int seed = 1; seed <= trials; ++seed) {
        for (int strength : {100, 70}) {
            // Each shot starts from its own seed and a reset, because a hit changes the slot, the
            // map and the stock, and the last log line must come from this shot.
            g.rng.Seed(static_cast<uint32_t>(seed));
            ClearOutput(g);
            g.st.QuadEnemies[slot][1] = 4;
            g.st.QuadEnemies[slot][2] = 6;
            g.st.QuadEnemyStrength[slot] = static_cast<int16_t>(strength);
            g.st.QuadEnemyCaptured[slot] = 0;
            g.st.SectorMap[4][6] = kEnemy;
            g.st.Torpedoes = 20;
            TorpedoSalvo(g, {At(4, 6)});
            const std::string line = Log().back();
            const int after = g.st.QuadEnemyStrength[slot];
            if (line == "The " + Z() + " in sector 4 , 6 deflected the torpedo.") {
                (strength == 100 ? deflected : weakDeflected)++;
                // A deflected torpedo still takes 6 to 20. The bounds are written for 100, as the
                // weak enemy of 70 must not deflect at all.
                EXPECT_GE(after, 100 - 20);
                EXPECT_LE(after, 100 - 6);
                continue;
            }
            // A destroyed enemy has row 0 or a negative strength and is left out. Strength 70
            // minus at least 81 is below zero, so the survivors here come from 100, with 0 to 19
            // left.
            if (g.st.QuadEnemies[slot][1] != 0 && after >= 0) {
                EXPECT_GE(after, strength - 140);
                EXPECT_LE(after, strength - 81);
            }
            if (strength == 100 && after >= 1 && after <= 19) ++disabled;
            if (strength == 100 && after == 0 && g.st.QuadEnemyCaptured[slot] == 1) ++captured;
        }
    }
    EXPECT_EQ(weakDeflected, 0);
    const double p = static_cast<double>(deflected) / trials;
    // Four standard deviations: 4 x sqrt(0.3 x 0.7 / 3000) is about 0.033, so a share of about
    // 0.27 to 0.33 passes.
    EXPECT_NEAR(p, 0.3, 4 * std::sqrt(0.3 * 0.7 / trials));
    EXPECT_GT(disabled, 0);  // a fresh enemy can survive with 19 or less
    EXPECT_GT(captured, 0);  // or be left at exactly 0
}

TEST_F(TorpedoTest, AClassTwoShockWaveNextToTheShipHitsTheShip) {
    AddEnemy(4, 5, 60);
    ASSERT_TRUE(TorpedoSalvo(g, {At(4, 5, 2)}));
    EXPECT_TRUE(Logged("Your ship was hit by the shock wave!"));
    // 1500..2999 over the shock factor 3: 500..1000 against 500 in the shields.
    EXPECT_EQ(g.st.Shields, 0);
    EXPECT_EQ(g.st.Torpedoes2, 4);
    EXPECT_TRUE(g.views.scan.Drawing.empty());
}

TEST_F(TorpedoTest, AShockWaveSparesADockedShip) {
    AddEnemy(4, 5, 60);
    g.st.Docked = kTrue;
    ASSERT_TRUE(TorpedoSalvo(g, {At(4, 5, 2)}));
    EXPECT_FALSE(Logged("Your ship was hit by the shock wave!"));
    EXPECT_EQ(g.st.Shields, 500);
}

// A class-2 hit next to a friendly starbase costs it a third or so of a direct
// hit and a court-martial request; class 1 never makes a wave.
struct WaveCase {
    int cls;
    bool waveReachesBase;
};
// Has to live in the namespace of WaveCase, where GoogleTest finds it by argument-dependent
// lookup; without it a failure would print raw bytes.
void PrintTo(const WaveCase& c, std::ostream* os) {
    *os << "Class" << c.cls;
}

class TorpedoStarbaseWaveTest : public TorpedoTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(TorpedoStarbaseWaveTest, AStarbaseBesideTheImpact) {
    AddEnemy(4, 7, 60);
    AddStarbase(1, 4, 8, 20000);
    ASSERT_TRUE(TorpedoSalvo(g, {At(4, 7, GetParam().cls)}));
    // Column 3 of the table is the starbase's energy. The enemy in (4,7) takes the direct hit and
    // the base in (4,8) only the wave, so the loss measures the wave alone.
    const int32_t lost = 20000 - g.st.StarbaseTable[1][3];
    if (GetParam().waveReachesBase) {
        EXPECT_GE(lost, 500);
        EXPECT_LE(lost, 1000);
        EXPECT_EQ(g.st.TimesShotStarbase, 1);
        EXPECT_TRUE(Logged("Starbase 1 is sending a message to Haldrane Command"));
        EXPECT_TRUE(Logged("requesting your court martial for shooting high-powered weaponry"));
        EXPECT_TRUE(Logged("around a starbase!"));
    } else {
        EXPECT_EQ(lost, 0);
        EXPECT_EQ(g.st.TimesShotStarbase, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Torpedoes, TorpedoStarbaseWaveTest, ::testing::Values(WaveCase{1, false}, WaveCase{2, true}),
                         [](const auto& info) { return "Class" + std::to_string(info.param.cls); });

TEST_F(TorpedoTest, ADirectHitOnAStarbaseIsACourtMartial) {
    AddStarbase(2, 4, 6, 20000);
    ASSERT_TRUE(TorpedoSalvo(g, {At(4, 6)}));
    EXPECT_TRUE(Logged("Starbase 2 is sending a message to Haldrane Command"));
    EXPECT_TRUE(Logged("involving your court martial!"));
    EXPECT_EQ(g.st.TimesShotStarbase, 1);
    EXPECT_LE(g.st.StarbaseTable[2][3], 20000 - 1500);
}

TEST_F(TorpedoTest, AStaleSectorStopsTheTorpedoWithoutAKill) {
    // The map says enemy, but no slot matches. The torpedo stops there and never reaches the real
    // enemy in (4,8), which keeps its 60, and neither count of enemies may move.
    g.st.SectorMap[4][6] = kEnemy;  // no slot stands there
    AddEnemy(4, 8, 60);
    ASSERT_TRUE(TorpedoSalvo(g, {At(4, 8)}));
    EXPECT_EQ(g.st.EnemiesLeft, 10);
    EXPECT_EQ(g.st.EnemiesCaptured, 0);
    EXPECT_EQ(g.st.QuadEnemyStrength[1], 60);
    EXPECT_EQ(Log().size(), 2u);
}

TEST_F(TorpedoTest, DestroyingTheVesselEndsTheSalvoAtOnce) {
    g.st.AssimilatorName = "BadGuy";
    // Elements 1 and 2 are the quadrant, 3 and 4 the sector.
    g.st.AssimilatorPos[1] = g.st.AssimilatorPos[2] = 4;
    g.st.AssimilatorPos[3] = 4;
    g.st.AssimilatorPos[4] = 6;
    g.st.SectorMap[4][6] = kAssimilator;
    g.st.AssimilatorStrength = 100;
    // The torpedoes fly together, one sector at a time: the first needs two steps to (4,6), and
    // when it arrives the second has made only one of its own two, to (3,4).
    AddEnemy(2, 4, 60);
    // False tells the caller that the salvo was cut short. Both launches are paid before the
    // flight ends, hence 18 torpedoes left although the second never arrived.
    EXPECT_FALSE(TorpedoSalvo(g, {At(4, 6), At(2, 4)}));
    EXPECT_EQ(g.st.AssimilatorsDestroyed, 1);
    EXPECT_EQ(g.st.QuadEnemyStrength[1], 60);  // the second torpedo never arrived
    EXPECT_EQ(g.st.Torpedoes, 18);
    // Its picture stays where it stopped until the next scan redraws the view.
    EXPECT_EQ(g.views.scan.TorpedoCount[3][4], 1);
    SRS(g);
    EXPECT_TRUE(PicturesClear());
}

TEST_F(TorpedoTest, TheShieldsPayALaunchTheReserveCannot) {
    // Two launches at 10 energy each need 20. The reserve gives its 15 and the shields the missing
    // 5, so 500 becomes 495, with a single message.
    g.st.Energy = 15;
    ASSERT_TRUE(TorpedoSalvo(g, {At(2, 2), At(2, 3)}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Power from shields to complete operation."});
    EXPECT_EQ(g.st.Energy, 0);
    EXPECT_EQ(g.st.Shields, 495);
}

TEST_F(TorpedoTest, TheListSortsTheBetterClassFirstThenByDistance) {
    // Class comes before distance: the class-2 torpedo at sqrt(18) = 4.24 is listed ahead of the
    // class-1 torpedo at 1.00. The *2* in front of an entry is its class, and class 1 shows none.
    std::vector<TorpedoTarget> list = {At(8, 8), At(4, 6), At(1, 1, 2), At(4, 5), At(3, 4, 2)};
    SortTorpedoes(list);
    std::vector<std::string> lines;
    for (const auto& t : list) lines.push_back(TorpedoEntryText(t));
    EXPECT_EQ(lines, (std::vector<std::string>{"*2*Dist: 1.00   Sector: 3,4", "*2*Dist: 4.24   Sector: 1,1",
                                               "Dist: 1.00   Sector: 4,5", "Dist: 2.00   Sector: 4,6",
                                               "Dist: 5.66   Sector: 8,8"}));
}

TEST_F(TorpedoTest, EightShiftPressesFillTheListAndTheNinthTorpedoIsRefused) {
    TorpedoOpen(g);
    TorpedoAdd(g);
    EXPECT_EQ(Messages().back(),
              "Click on up to 8 sectors in the SRS window and then click on the Torpedo Fire window." + kNewLine +
                  "Use the SHIFT key to fire more than one torpedo to one sector." + kNewLine +
                  "Use the CTRL key to switch torpedo class.");
    EXPECT_EQ(g.st.SelectingSectors, -3);
    g.st.SkipActivate = 0;
    // Each press with SHIFT adds another torpedo to the sector. Eight on (2,2) use up the list,
    // and the ninth mark, on (6,6), is dropped with a message that names it.
    for (int i = 0; i < 8; ++i) PressWhileSelecting(g, 2, 2, kShiftKey);
    PressWhileSelecting(g, 6, 6, 0);
    TorpedoActivate(g);
    EXPECT_EQ(shell.messages.back().number, kMsgTooManySectors);
    EXPECT_EQ(shell.messages.back().text, "Too many sectors selected." + kNewLine + "Did not target #9: Sector 6,6");
    ASSERT_EQ(g.views.torpedoes.List.size(), 8u);
    for (const auto& t : g.views.torpedoes.List) EXPECT_EQ(t.Row * 10 + t.Col, 22);
    EXPECT_TRUE(g.views.torpedoes.SwitchClassVisible);
    EXPECT_FALSE(g.views.scan.Marked[2][2]);
}

TEST_F(TorpedoTest, CtrlMarksTheBetterClassAndEditPutsTheListBack) {
    g.st.SelectingSectors = -3;
    PressWhileSelecting(g, 2, 2, kShiftKey);
    PressWhileSelecting(g, 2, 2, kShiftKey);
    // CTRL changes the class of the torpedoes already marked here and adds none, so the list ends
    // up with 2 + 1 = 3.
    PressWhileSelecting(g, 2, 2, kCtrlKey);
    PressWhileSelecting(g, 5, 5, 0);
    TorpedoActivate(g);
    ASSERT_EQ(g.views.torpedoes.List.size(), 3u);
    EXPECT_EQ(TorpedoEntryText(g.views.torpedoes.List[0]), "*2*Dist: 2.83   Sector: 2,2");
    EXPECT_EQ(TorpedoEntryText(g.views.torpedoes.List[2]), "Dist: 1.41   Sector: 5,5");
    TorpedoEdit(g);
    EXPECT_TRUE(g.views.torpedoes.List.empty());
    EXPECT_EQ(g.st.SelectingSectors, -3);
    // The marks carry both count and class, the class as a colour, so going back to editing loses
    // nothing.
    EXPECT_EQ(TorpedoesMarked(g.views.scan, 2, 2), 2);
    EXPECT_EQ(g.views.scan.MarkColour[2][2], kMarkColourSecond);
    EXPECT_EQ(TorpedoesMarked(g.views.scan, 5, 5), 1);
    EXPECT_EQ(g.views.scan.MarkColour[5][5], kMarkColourFirst);
}

TEST_F(TorpedoTest, SwitchClassTogglesTheSelected) {
    g.views.torpedoes.List = {At(4, 5), At(4, 6, 2)};
    for (auto& t : g.views.torpedoes.List) t.Selected = true;
    TorpedoSwitchClass(g);
    EXPECT_EQ(TorpedoEntryText(g.views.torpedoes.List[0]), "*2*Dist: 1.00   Sector: 4,5");
    EXPECT_EQ(TorpedoEntryText(g.views.torpedoes.List[1]), "Dist: 2.00   Sector: 4,6");
}

// Failures: the message, and nothing spent.
struct RefusalCase {
    const char* name;
    int16_t first, second;  // aboard
    int listFirst, listSecond;
    const char* message;
};
QV_PRINTS_CASE_NAME(RefusalCase)

class TorpedoRefusalTest : public TorpedoTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(TorpedoRefusalTest, RefusedWithItsMessageAndNoChange) {
    const RefusalCase& c = GetParam();
    g.st.Torpedoes = c.first;
    g.st.Torpedoes2 = c.second;
    g.ui.ShowWindow(frmTOR, false);
    for (int i = 0; i < c.listFirst; ++i) g.views.torpedoes.List.push_back(At(2, 2));
    for (int i = 0; i < c.listSecond; ++i) g.views.torpedoes.List.push_back(At(2, 2, 2));
    const GameState before = g.st;
    // The case's numbers choose the entry point: nothing aboard is refused on opening, an empty
    // list on firing, and a list longer than the stock on accepting.
    if (c.listFirst + c.listSecond == 0 && c.first + c.second == 0) {
        TorpedoOpen(g);
        EXPECT_EQ(shell.messages.back().number, kMsgOutOfTorpedoes);
    } else if (c.listFirst + c.listSecond == 0) {
        FireTorpedoes(g);
    } else {
        EXPECT_NE(TorpedoAccept(g), TorpedoAcceptResult::Fired);
        EXPECT_TRUE(shell.IsVisible(frmTOR));
        EXPECT_EQ(g.views.torpedoes.List.size(), static_cast<size_t>(c.listFirst + c.listSecond));
    }
    EXPECT_EQ(Messages().back(), c.message);
    EXPECT_EQ(g.st.Energy, before.Energy);
    EXPECT_EQ(g.st.Torpedoes, before.Torpedoes);
    EXPECT_EQ(g.st.Torpedoes2, before.Torpedoes2);
    EXPECT_EQ(g.st.DaysLeft, before.DaysLeft);
    EXPECT_TRUE(Log().empty());
}

// The classes are counted apart: 3 of class 1 against 2 aboard is refused although 7 torpedoes are
// aboard in all.
INSTANTIATE_TEST_SUITE_P(
    Torpedoes, TorpedoRefusalTest,
    ::testing::Values(RefusalCase{"NoPhotons", 0, 0, 0, 0, "No Photons!"},
                      RefusalCase{"EmptyList", 5, 0, 0, 0, "No torpedos targeted."},
                      RefusalCase{"TooManyFirstClass", 2, 5, 3, 0, "You do not have that many Class 1 torpedos."},
                      RefusalCase{"TooManySecondClass", 5, 1, 1, 2, "You do not have that many Class 2 torpedos."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TorpedoTest, FullCapacityRefusesMoreMarks) {
    g.st.Torpedoes = 3;
    g.st.Torpedoes2 = 0;
    // Three listed with three aboard leaves nothing to mark, so the wait for clicks is not started
    // and the field stays 0.
    g.views.torpedoes.List = {At(2, 2), At(2, 2), At(2, 2)};
    TorpedoAdd(g);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot target any more sectors."});
    EXPECT_EQ(g.st.SelectingSectors, 0);
}

TEST_F(TorpedoTest, ASalvoIsOneTurn) {
    // The star in (1,1) lies on the diagonal through (4,4) and (2,2), so it is in the torpedo's
    // path beyond the marked sector.
    AddStarSystem(1, 1);
    g.views.torpedoes.List = {At(2, 2)};
    const float days = g.st.DaysLeft;
    EXPECT_EQ(TorpedoAccept(g), TorpedoAcceptResult::Fired);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, days - 0.2f);
    EXPECT_EQ(g.views.torpedoes.Previous.size(), 1u);
    EXPECT_EQ(g.views.torpedoes.List.size(), 1u);
}

TEST_F(TorpedoTest, ShockWaveReachByClass) {
    // Class 3 reaches all eight neighbours; the corner ones at factor 2.83.
    for (int r = 3; r <= 5; ++r)
        for (int c = 5; c <= 7; ++c)
            if (!(r == 4 && c == 6) && !(r == 4 && c == 5)) AddEnemy(r, c, 10);
    // Sector (4,5) is left empty: it lies on the line from the ship to (4,6), and an enemy there
    // would stop the torpedo. That leaves seven enemies round the target, eight with it.
    AddEnemy(4, 6, 10);
    g.st.Torpedoes2 = 1;
    g.st.TorpedoClass = 3;
    ASSERT_TRUE(TorpedoSalvo(g, {At(4, 6, 3)}));
    int gone = 0;
    // A strength of -1000 marks a destroyed enemy's slot.
    for (int s = 1; s <= 10; ++s)
        if (g.st.QuadEnemyStrength[s] == -1000) ++gone;
    EXPECT_EQ(gone, 8);  // the hit ship and the seven warships round it
    EXPECT_TRUE(Logged("The " + Z() + " in sector 3 , 5 has been destroyed by the shock wave!"));
    EXPECT_FALSE(Logged("Your ship was hit by the shock wave!"));  // two sectors off: out of reach
}

}  // namespace
}  // namespace qv::test
