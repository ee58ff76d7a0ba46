/*
 * Checks phaser fire from the energy rules up to the handling of the window's list. Most tests put
 * ships, bases or a star into the fixture's game state, hand PhaserVolley some entries, and read
 * the result from the log, the energy and the state. A volley takes its entries in order, so
 * energy spent by one is gone for the next. The window tests work on the shared phaser list
 * instead: marks in the scan view become entries, selected entries get new energies, and Total has
 * to follow. Number entry comes last.
 */
#include "tactical/Phasers.h"

#include <cmath>

#include "core/Messages.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "support/CaseName.h"
#include "support/ShipFixture.h"
#include "systems/NumberEntry.h"
#include "tactical/PhaserTargets.h"
#include "tactical/ScanView.h"
#include "turn/Commands.h"

namespace qv::test {
namespace {

class PhaserTest : public ShipTest {
protected:
    // Builds a list entry by hand, without marking a sector first. Fields not set here, such as
    // Selected, keep the defaults of PhaserTarget, so a test that needs a selection sets it
    // itself.
    PhaserTarget Entry(int row, int col, const std::string& code, int32_t energy) {
        PhaserTarget t;
        t.Row = static_cast<int16_t>(row);
        t.Col = static_cast<int16_t>(col);
        t.Code = code;
        t.Energy = energy;
        return t;
    }
    const std::string& Z() const { return g.st.EnemyName; }
    // Gives an empty string for an empty log, so a volley that reported nothing shows up as a
    // failed comparison and not as a call of back() on an empty vector.
    std::string LastLine() const { return Log().empty() ? "" : Log().back(); }
};

// Kill and disable energies: S/2 x d rounded up past the next multiple of 5, and
// that scaled to leave about 18.
struct EnergyCase {
    int strength, row, col;  // the enemy, seen from the ship at (4,4)
    // The disable figures fit kill x (S - 18) / S: 155 x 82/100 = 127.1 gives 127, 105 x 82/100 =
    // 86.1 gives 86, and 30 x 32/50 = 19.2 gives 19. At strength 0 there is nothing to divide by,
    // and both energies are 5.
    int32_t kill, disable;
};
// GoogleTest finds this by argument type and uses it to print a failing case; without it the
// parameter would appear as raw bytes.
void PrintTo(const EnergyCase& c, std::ostream* os) {
    *os << "Strength" << c.strength << "At" << c.row << "_" << c.col;
}

class PhaserEnergyTest : public PhaserTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(PhaserEnergyTest, KillAndDisableEnergies) {
    const EnergyCase& c = GetParam();
    const int slot = AddEnemy(c.row, c.col, c.strength);
    EXPECT_EQ(KillEnergy(g.st, slot), c.kill);
    EXPECT_EQ(DisableEnergy(g.st, slot), c.disable);
}

INSTANTIATE_TEST_SUITE_P(Phasers, PhaserEnergyTest,
                         ::testing::Values(EnergyCase{100, 4, 7, 155, 127},  // distance 3
                                           EnergyCase{100, 4, 6, 105, 86},   // S/2 x d = 100 gives 105
                                           EnergyCase{50, 4, 5, 30, 19},     // 25 gives 30
                                           EnergyCase{0, 4, 6, 5, 5}),       // a captured ship: nothing to scale
                         [](const auto& info) {
                             // Test names must be unique within the suite and hold only letters,
                             // digits and underscores. Strength 100 occurs twice, so the position
                             // has to be part of the name.
                             return "Strength" + std::to_string(info.param.strength) + "At" +
                                    std::to_string(info.param.row) + "_" + std::to_string(info.param.col);
                         });

// What one shot does to a fresh enemy three sectors away.
struct ShotCase {
    const char* name;
    int32_t energy;
    // A negative value marks a ship that is gone: the test then checks the emptied slot and map
    // cell. The -1000 itself is not compared with anything.
    int strength;         // afterwards
    const char* outcome;  // the end of the line
    int captured;         // EnemiesCaptured afterwards
};
QV_PRINTS_CASE_NAME(ShotCase)

class PhaserShotTest : public PhaserTest, public ::testing::WithParamInterface<ShotCase> {};

// The cases fit a loss of energy x 2 / distance, rounded, from a strength of 100. At distance 3,
// 127 units take 84.67, rounded to 85, and leave 15; 150 take exactly 100 and leave 0, a capture;
// 155 take 103 and go below 0, which destroys the ship; 60 take 40 and leave 60.
TEST_P(PhaserShotTest, OutcomeByEnergy) {
    const ShotCase& c = GetParam();
    const int slot = AddEnemy(4, 7);
    g.st.EnemiesLeft = 5;
    ASSERT_TRUE(PhaserVolley(g, {Entry(4, 7, "Z" + std::to_string(slot), c.energy)}));
    EXPECT_EQ(LastLine(), "Fire 1 -> The " + Z() + " in sector 4 , 7 has been " + c.outcome);
    EXPECT_EQ(g.st.Energy, 3000 - c.energy);
    EXPECT_EQ(g.st.EnemiesCaptured, c.captured);
    if (c.strength >= 0) {
        EXPECT_EQ(g.st.QuadEnemyStrength[slot], c.strength);
        EXPECT_EQ(g.st.SectorMap[4][7], kEnemy);
        // A capture counts against the enemies left just as a kill does, 5 - 1 = 4, but the ship
        // keeps its slot and its place on the map.
        EXPECT_EQ(g.st.EnemiesLeft, 5 - c.captured);
    } else {
        // A zero in element 1 marks the slot as free. The quadrant's galaxy entry must drop to 0
        // as well, because this was the only thing in it.
        EXPECT_EQ(g.st.QuadEnemies[slot][1], 0);
        EXPECT_EQ(g.st.SectorMap[4][7], kEmpty);
        EXPECT_EQ(g.st.EnemiesLeft, 4);
        EXPECT_EQ(g.st.Galaxy[4][4], 0);
        EXPECT_TRUE(SoundPlayed("EXPLODE.WAV"));
    }
}

INSTANTIATE_TEST_SUITE_P(Phasers, PhaserShotTest,
                         ::testing::Values(ShotCase{"Disable127", 127, 15, "disabled.", 0},
                                           ShotCase{"Kill155", 155, -1000, "destroyed!", 0},
                                           ShotCase{"Exactly150Captures", 150, 0, "captured!", 1},
                                           ShotCase{"Sixty", 60, 60, "damaged.", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhaserTest, FiringAgainAtACapturedShipDestroysItWithoutAKill) {
    const int slot = AddEnemy(4, 7);
    g.st.EnemiesLeft = 5;
    ASSERT_TRUE(PhaserVolley(g, {Entry(4, 7, "Z1", 150)}));
    ASSERT_EQ(g.st.EnemiesCaptured, 1);
    ASSERT_EQ(g.st.EnemiesLeft, 4);
    // The captured ship is at strength 0, so even 10 units push it below zero. EnemiesLeft went
    // from 5 to 4 at the capture and must stay there, or the same ship would be counted twice; the
    // capture itself is taken back.
    ASSERT_TRUE(PhaserVolley(g, {Entry(4, 7, "Z1", 10)}));
    EXPECT_EQ(LastLine(), "Fire 1 -> The " + Z() + " in sector 4 , 7 has been destroyed!");
    EXPECT_EQ(g.st.EnemiesCaptured, 0);
    EXPECT_EQ(g.st.EnemiesLeft, 4);
    EXPECT_EQ(g.st.QuadEnemyCaptured[slot], 0);
    EXPECT_EQ(g.st.QuadEnemies[slot][1], 0);
}

// The lock on a ship that moved since it was listed, over many seeds.
struct LockCase {
    const char* name;
    int sensors;
    float scannerDamage;
    int movedRows, movedCols;
    double chance;
};
QV_PRINTS_CASE_NAME(LockCase)

class PhaserLockTest : public PhaserTest, public ::testing::WithParamInterface<LockCase> {};

// Fires one unit at a ship in (6,6) from an entry that lists it some sectors away, once for each
// of 4000 fixed seeds, and compares the share of held locks with the expected chance. The seeds
// are fixed, so a run gives the same share each time.
TEST_P(PhaserLockTest, ChanceOfKeepingTheLock) {
    const LockCase& c = GetParam();
    g.st.SensorRange = static_cast<int16_t>(c.sensors);
    g.st.SystemDamage[2] = c.scannerDamage;
    const int slot = AddEnemy(6, 6, 100);
    const int trials = 4000;
    int held = 0;
    for (int seed = 1; seed <= trials; ++seed) {
        g.rng.Seed(static_cast<uint32_t>(seed));
        // Energy and strength are put back before each trial. Otherwise the held shots would wear
        // the ship down, and the outcome text and the energy check would depend on earlier trials.
        g.st.Energy = 3000;
        g.st.QuadEnemyStrength[slot] = 100;
        ClearOutput(g);
        // The entry gives the sector where the ship was listed, while the ship itself stands at
        // (6,6). The code Z1 is what ties the entry to it after the move.
        PhaserVolley(g, {Entry(6 - c.movedRows, 6 - c.movedCols, "Z1", 1)});
        const std::string line = LastLine();
        if (line == "Fire 1 -> Target lock-on lost.") {
            EXPECT_EQ(g.st.Energy, 3000) << "a lost lock gives the energy back";
        } else {
            ++held;
            EXPECT_EQ(line, "Fire 1 -> The " + Z() + " in sector 6 , 6 has been damaged.");
        }
    }
    const double p = static_cast<double>(held) / trials;
    // Four standard deviations of a share taken over 4000 trials: for a chance of 0.4 that is 4 x
    // sqrt(0.24 / 4000), about 0.031. For a chance of 1 the root is 0, and the small constant
    // leaves room for rounding alone.
    const double bound = 4 * std::sqrt(c.chance * (1 - c.chance) / trials) + 1e-9;
    EXPECT_NEAR(p, c.chance, bound);
}

// A move of one row and one column is judged on each axis first. With standard sensors both axes
// hold at 0.5 x 0.5 = 0.25, and the other 0.75 still hold at 0.4, giving 0.55. With class 3, 0.7 x
// 0.7 = 0.49 leaves 0.51, of which a fifth is lost, giving 0.898. A move of two sectors gets only
// the second chance, 0.4 or 0.8.
INSTANTIATE_TEST_SUITE_P(Phasers, PhaserLockTest,
                         ::testing::Values(LockCase{"StandardSensorsStill", 1, 0, 0, 0, 1.0},
                                           LockCase{"StandardSensorsOneRowOneCol", 1, 0, 1, 1, 0.25 + 0.75 * 0.4},
                                           LockCase{"StandardSensorsTwoSectors", 1, 0, 2, 0, 0.4},
                                           LockCase{"SensorClass3TwoSectors", 3, 0, 0, 2, 0.8},
                                           LockCase{"SensorClass3OneRowOneCol", 3, 0, 1, 1, 1 - 0.51 * 0.2},
                                           LockCase{"DamagedScannersTwoSectors", 1, 1, 2, 2, 0.2},
                                           LockCase{"WreckedScannersOneRow", 1, 8, 1, 0, 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhaserTest, LockChancesBySensorsAndScanners) {
    LockChances c = PhaserLock(g.st);
    EXPECT_NEAR(c.o, 0.6, 1e-9);
    EXPECT_NEAR(c.t, 0.5, 1e-9);
    g.st.SensorRange = 3;
    c = PhaserLock(g.st);
    EXPECT_NEAR(c.o, 0.2, 1e-9);
    EXPECT_NEAR(c.t, 0.3, 1e-9);
    // The sensors go back to class 1 before the scanners are damaged, so the last pair of figures
    // shows the effect of the damage alone.
    g.st.SensorRange = 1;
    g.st.SystemDamage[2] = 7;
    c = PhaserLock(g.st);
    EXPECT_NEAR(c.o, 1.0, 1e-9);
    EXPECT_NEAR(c.t, 0.7, 1e-9);
}

TEST_F(PhaserTest, ShotsAtThingsThatAreNotWarships) {
    AddStarbase(1, 2, 2, 20000);
    AddEnemyBase(6, 6, 5000);
    // The order matters, since each entry sees the energy left by those before it. After 40, 40
    // and 100 units 2820 remain, so the 5000 of the last entry cannot be paid, and an entry of 0
    // units gets the same answer.
    ASSERT_TRUE(PhaserVolley(g, {Entry(1, 8, "--", 40), Entry(4, 4, "--", 30), Entry(2, 2, "--", 40),
                                 Entry(6, 6, "ZB", 100), Entry(7, 7, "--", 0), Entry(7, 7, "--", 5000)}));
    const std::vector<std::string> expected = {
        "Fire 1 -> 40 units of power fired on empty space.",
        "Fire 2 -> Targeted to our ship - not fired.",
        "Fire 3 -> Starbase 1 notes your incompetance!",
        "Fire 4 -> " + Z() + " Starbase is damaged!",
        "Fire 5 -> No energy!",
        "Fire 6 -> No energy!",
    };
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(g.st.StarbaseTable[1][3], 20000 - 20);  // skill 1: 40 x 1/2
    EXPECT_EQ(g.st.TimesShotStarbase, 1);
    EXPECT_EQ(g.st.EnemyBase[5], 5000 - 500);
    // Only the shots at empty space, the starbase and the enemy base are charged. The entry aimed
    // at the ship's own sector costs nothing.
    EXPECT_EQ(g.st.Energy, 3000 - 40 - 40 - 100);
}

// The loss grows with the skill level: 40 x 5/2 = 100 here, against 40 x 1/2 = 20 at skill 1.
TEST_F(PhaserTest, FortyUnitsAtAStarbaseAtSkillFiveCostItAHundred) {
    g.st.SkillLevel = 5;
    AddStarbase(1, 2, 2, 20000);
    ASSERT_TRUE(PhaserVolley(g, {Entry(2, 2, "--", 40)}));
    EXPECT_EQ(g.st.StarbaseTable[1][3], 20000 - 100);
    EXPECT_EQ(g.st.TimesShotStarbase, 1);
}

TEST_F(PhaserTest, TheEnemyStarbaseFallsBelowNothing) {
    // A hundred units take 500 from this base, as the mixed volley shows, so 400 ends at -100 and
    // the base is lost.
    AddEnemyBase(6, 6, 400);
    ASSERT_TRUE(PhaserVolley(g, {Entry(6, 6, "ZB", 100)}));
    EXPECT_EQ(LastLine(), "Fire 1 -> " + Z() + " Starbase's hull penertrated!");
    EXPECT_TRUE(g.st.EnemyBaseDestroyed);
}

TEST_F(PhaserTest, AStaleEnemyCodeOnTheMapSpendsTheShot) {
    // Only the map cell is set and no enemy slot is filled, so the volley finds the mark but no
    // ship. The 50 units are spent all the same.
    g.st.SectorMap[2][2] = kEnemy;
    ASSERT_TRUE(PhaserVolley(g, {Entry(2, 2, "--", 50)}));
    EXPECT_EQ(LastLine(), "Fire 1 -> " + Z() + " is supposed to be here!");
    EXPECT_EQ(g.st.Energy, 2950);
}

TEST_F(PhaserTest, CloakedShipsAreDamagedDisabledAndDestroyedButNeverCaptured) {
    const int c = AddCloaked(4, 6);  // distance 2: needed 100
    g.st.EnemiesLeft = 3;
    ASSERT_TRUE(PhaserVolley(g, {Entry(4, 6, "--", 85)}));  // round(15) = 15
    EXPECT_EQ(g.st.QuadCloakedStrength[c], 15);
    // The size is checked before the log is indexed from its end; with fewer than two lines,
    // size() - 2 would wrap round to a huge index. The disabled line comes second to last because
    // the de-cloaking report follows it.
    ASSERT_GE(Log().size(), 2u);
    EXPECT_EQ(Log()[Log().size() - 2], "Fire 1 -> The cloaked " + Z() + " in sector 4 , 6 has been disabled.");
    EXPECT_EQ(LastLine(), Z() + " de-cloaking in sector  4 , 6");
    EXPECT_EQ(g.views.scan.Icon[4][6], kIconDecloaked);
    // 15 needs round(15) = 15 more to reach 0, which for a cloaked ship is destroyed.
    ASSERT_TRUE(PhaserVolley(g, {Entry(4, 6, "--", 15)}));
    EXPECT_EQ(LastLine(), "Fire 1 -> The cloaked " + Z() + " in sector 4 , 6 has been destroyed!");
    EXPECT_EQ(g.st.EnemiesLeft, 2);
    EXPECT_EQ(g.st.QuadCloaked[c][1], 0);
    EXPECT_EQ(g.st.CloakedShips[4][4], 1);
}

TEST_F(PhaserTest, AVesselEntryFollowsTheVesselAndItsDestructionEndsTheVolley) {
    g.st.AssimilatorName = "BadGuy";
    // Elements 1 and 2 hold the vessel's quadrant, here the ship's own, and elements 3 and 4 its
    // sector. After its destruction element 1 reads 0.
    g.st.AssimilatorPos[1] = g.st.AssimilatorPos[2] = 4;
    g.st.AssimilatorPos[3] = 2;
    g.st.AssimilatorPos[4] = 2;
    g.st.SectorMap[2][2] = kAssimilator;
    g.st.AssimilatorStrength = 1000000;
    // Listed at (1,1); the vessel has moved to (2,2) since.
    ASSERT_TRUE(PhaserVolley(g, {Entry(1, 1, "BG", 2000)}));
    EXPECT_EQ(LastLine(), "Fire 1 -> The BadGuy ship is damaged!");
    // Each unit takes 5 from the vessel, so 2000 units take 10000. Below, 100 units would take 500
    // from a strength of 100, which destroys it.
    EXPECT_EQ(g.st.AssimilatorStrength, 1000000 - 10000);
    g.st.AssimilatorStrength = 100;
    ClearOutput(g);
    // False tells the caller that the volley was cut short. The entry at (5,5) is not fired: it
    // writes no line, and its 10 units stay out of the energy sum below.
    EXPECT_FALSE(PhaserVolley(g, {Entry(2, 2, "BG", 100), Entry(5, 5, "--", 10)}));
    EXPECT_EQ(g.st.AssimilatorPos[1], 0);
    EXPECT_EQ(g.st.AssimilatorsDestroyed, 1);
    EXPECT_EQ(Log(), std::vector<std::string>{"The BadGuy ship has been destroyed!"});
    EXPECT_EQ(g.st.Energy, 3000 - 2000 - 100);
}

TEST_F(PhaserTest, AStarFlaresWhenShot) {
    AddStarSystem(1, 1);
    ASSERT_TRUE(PhaserVolley(g, {Entry(1, 1, "--", 10)}));
    EXPECT_EQ(LastLine(), "Fire 1 -> Solar Flare!");
    EXPECT_TRUE(SoundPlayed("FLARE.WAV"));
    EXPECT_TRUE(g.views.scan.Drawing.empty());
}

// A flare that reaches the ship loses it; the entries after it still report.
TEST_F(PhaserTest, AFlareOnTheShipLeavesTheRestWithNoEnergy) {
    bool lost = false;
    // Whether the flare reaches the ship depends on the seed, so seeds are tried until one does,
    // 80 at most. The ship, the star and the log are set up anew each time, so the log read
    // afterwards belongs to the losing try alone.
    for (uint32_t seed = 1; seed <= 80 && !lost; ++seed) {
        SetUpPracticeShip(g.st);
        PlaceShip(4, 4, 4, 4);
        AddStarSystem(4, 5);
        ClearOutput(g);
        g.rng.Seed(seed);
        PhaserVolley(g, {Entry(4, 5, "--", 10), Entry(1, 1, "--", 10)});
        lost = g.st.ShipDestroyed != 0;
    }
    ASSERT_TRUE(lost);
    EXPECT_TRUE(Logged("Fire 1 -> Solar Flare!"));
    EXPECT_TRUE(Logged("Fire 2 -> No energy!"));
}

// The whole volley as the window fires it, in a quadrant without enemies.
TEST_F(PhaserTest, AVolleyIsOneTurn) {
    g.st.SkillLevel = 5;
    AddStarbase(1, 2, 2, 20000);
    g.views.phasers.List = {Entry(2, 2, "--", 40)};
    // Read before the volley, because accepting the window also plays the turn, which takes 0.2
    // days. The fired list is kept as Previous, and the window closes.
    const float days = g.st.DaysLeft;
    PhaserAccept(g);
    EXPECT_EQ(g.st.TimesShotStarbase, 1);
    EXPECT_TRUE(Logged("Fire 1 -> Starbase 1 notes your incompetance!"));
    EXPECT_FLOAT_EQ(g.st.DaysLeft, days - 0.2f);
    EXPECT_EQ(g.views.phasers.Previous.size(), 1u);
    EXPECT_FALSE(shell.IsVisible(frmPHA));
}

TEST_F(PhaserTest, AnEmptyListFiresNothingAndNoTimePasses) {
    const GameState before = g.st;
    FirePhasers(g);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No targets defined!"});
    EXPECT_EQ(g.st.DaysLeft, before.DaysLeft);
    EXPECT_EQ(g.st.Energy, before.Energy);
    EXPECT_TRUE(Log().empty());
}

// A damaged weapon refuses its command: the refusal's sound, no window, nothing changed.
TEST_F(PhaserTest, DamagedWeaponsRefuseTheirCommands) {
    // Both lists get an entry beforehand to show that a refused command leaves them alone. An
    // accepted PHA, further down, empties its list on opening.
    g.views.phasers.List = {Entry(1, 1, "--", 5)};
    g.views.torpedoes.List = {TorpedoTarget{}};
    // Element 4 belongs to the phasers and element 5 to the torpedoes. Damage of 0.5 is already
    // enough for a refusal.
    g.st.SystemDamage[4] = 1.5f;
    g.st.SystemDamage[5] = 0.5f;
    const GameState before = g.st;
    RunCommand(g, Command::PHA);
    RunCommand(g, Command::TOR);
    EXPECT_FALSE(shell.IsVisible(frmPHA));
    EXPECT_FALSE(shell.IsVisible(frmTOR));
    EXPECT_EQ(g.views.phasers.List.size(), 1u);
    EXPECT_EQ(g.views.torpedoes.List.size(), 1u);
    EXPECT_TRUE(SoundPlayed("NOTRESP.WAV"));
    EXPECT_EQ(g.st.Energy, before.Energy);
    EXPECT_EQ(g.st.DaysLeft, before.DaysLeft);
    // Mended, PHA opens on an empty list.
    g.st.SystemDamage[4] = 0;
    RunCommand(g, Command::PHA);
    EXPECT_TRUE(shell.IsVisible(frmPHA));
    EXPECT_TRUE(g.views.phasers.List.empty());
    EXPECT_EQ(g.views.phasers.Total, 0);
}

// Marking: the marks of the scan view become entries up to eight in all.
TEST_F(PhaserTest, MarksBeyondTheRoomAreToldAndDropped) {
    // Six entries leave room for two of the eight allowed, which is the number the message must
    // name.
    for (int i = 0; i < 6; ++i) g.views.phasers.List.push_back(Entry(8, i + 1, "--", 1));
    PhaserAdd(g);
    EXPECT_EQ(Messages().back(),
              "Click on up to 2 sectors in the SRS window and then click on the Phaser Fire window.");
    // -2 is the state in which marks are meant for the phaser list; 0 means that no selection is
    // under way. SkipActivate makes the next PhaserActivate return without reading marks, so the
    // closing message box does not end the selection at once.
    EXPECT_EQ(g.st.SelectingSectors, -2);
    EXPECT_EQ(g.st.SkipActivate, 2);
    PhaserActivate(g);  // the activation the closing message causes
    EXPECT_EQ(g.st.SkipActivate, 0);
    const int cells[8][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}};
    // Marks are read row by row, so (1,1) and (1,2) take places seven and eight and (1,3) is the
    // first without room. Marks that did not fit are wiped from the scan view too.
    for (const auto& c : cells) PressWhileSelecting(g, c[0], c[1], 0);
    PhaserActivate(g);
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(shell.messages.back().number, kMsgTooManySectors);
    EXPECT_EQ(shell.messages.back().text, "Too many sectors selected." + kNewLine + "Did not target #3: Sector 1,3");
    ASSERT_EQ(g.views.phasers.List.size(), 8u);
    EXPECT_EQ(PhaserEntryText(g.views.phasers.List[6]), "Sector: 1,1 --   Energy: 1");
    EXPECT_EQ(PhaserEntryText(g.views.phasers.List[7]), "Sector: 1,2 --   Energy: 1");
    EXPECT_EQ(g.st.SelectingSectors, 0);
    EXPECT_FALSE(g.views.scan.Marked[2][2]);
    // Full: more is refused.
    shell.messages.clear();
    PhaserAdd(g);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot target any more sectors."});
    EXPECT_EQ(g.st.SelectingSectors, 0);
}

TEST_F(PhaserTest, EntriesKnowWhatTheyWereAimedAt) {
    AddEnemy(4, 7);
    AddEnemyBase(6, 6, 5000);
    g.st.AssimilatorPos[1] = g.st.AssimilatorPos[2] = 4;
    g.st.AssimilatorPos[3] = 8;
    g.st.AssimilatorPos[4] = 8;
    g.st.SectorMap[8][8] = kAssimilator;
    g.st.SelectingSectors = -2;
    // Pressed out of order on purpose: the list must come out by row and column, with (1,1) first.
    for (auto [r, c] : {std::pair{4, 7}, {6, 6}, {8, 8}, {1, 1}}) PressWhileSelecting(g, r, c, 0);
    g.st.SkipActivate = 0;
    PhaserActivate(g);
    std::vector<std::string> lines;
    for (const auto& t : g.views.phasers.List) lines.push_back(PhaserEntryText(t));
    // Each kind of target gets its own first energy: 1 for an empty sector, the kill energy for a
    // ship, a fifth of the 5000 strength for the enemy base, and 2000, the most one entry may
    // fire, for the vessel. Together they make the Total of 3156.
    EXPECT_EQ(lines, (std::vector<std::string>{"Sector: 1,1 --   Energy: 1", "Sector: 4,7 Z1   Energy: 155",
                                               "Sector: 6,6 ZB   Energy: 1000", "Sector: 8,8 BG   Energy: 2000"}));
    EXPECT_EQ(g.views.phasers.Total, 3156);
}

TEST_F(PhaserTest, DamagedScannersSeeOnlyTwoSectorsRound) {
    AddEnemy(4, 7);
    AddEnemy(4, 5);
    g.st.SystemDamage[2] = 1;
    g.st.SelectingSectors = -2;
    PressWhileSelecting(g, 4, 7, 0);
    PressWhileSelecting(g, 4, 5, 0);
    PhaserActivate(g);
    ASSERT_EQ(g.views.phasers.List.size(), 2u);
    EXPECT_EQ(PhaserEntryText(g.views.phasers.List[0]), "Sector: 4,5 Z2   Energy: 1");
    EXPECT_EQ(PhaserEntryText(g.views.phasers.List[1]), "Sector: 4,7 ??   Energy: 1");
}

TEST_F(PhaserTest, KillDisableAndOtherSetTheSelectedEnergies) {
    AddEnemy(4, 7);
    g.views.phasers.List = {Entry(4, 7, "Z1", 1), Entry(1, 1, "--", 7)};
    for (auto& t : g.views.phasers.List) t.Selected = true;
    // The test sets the Selected flags directly, so the buttons have to be worked out by this
    // call. Kill and Disable then change only the entry with a ship; the empty sector keeps its 7.
    PhaserSelectionChanged(g);
    EXPECT_TRUE(g.views.phasers.KillEnabled);
    EXPECT_TRUE(g.views.phasers.DisableEnabled);
    EXPECT_TRUE(g.views.phasers.OtherEnabled);
    PhaserDisable(g);
    EXPECT_EQ(g.views.phasers.List[0].Energy, 127);
    EXPECT_EQ(g.views.phasers.List[1].Energy, 7);
    PhaserKill(g);
    EXPECT_EQ(g.views.phasers.List[0].Energy, 155);
    EXPECT_EQ(g.views.phasers.Total, 162);
    // Other: the first entry gets 300, the second is cancelled and keeps its 7.
    shell.numbers = {300, 2001};
    PhaserOther(g);
    ASSERT_EQ(shell.numberRequests.size(), 2u);
    const NumberRequest& r = shell.numberRequests[0];
    EXPECT_EQ(r.Caption, "Phaser Energy");
    EXPECT_EQ(r.Unit, "Units");
    EXPECT_EQ(r.Message, "Enter new energy to fire at sector 4 , 7 (Z1)" + kNewLine + "3000 units available");
    EXPECT_EQ(r.Start, 155);
    EXPECT_EQ(r.Maximum, 2000);
    EXPECT_EQ(g.views.phasers.List[0].Energy, 300);
    EXPECT_EQ(g.views.phasers.List[1].Energy, 7);
    EXPECT_TRUE(g.views.phasers.List[0].Selected);
    EXPECT_EQ(g.views.phasers.Total, 307);
}

TEST_F(PhaserTest, InfoDescribesTheTarget) {
    AddEnemy(4, 7);
    AddStarSystem(1, 4);
    // Seen from (4,4), courses start at 1 to the right and rise by one for every 45 degrees
    // counterclockwise: straight up is 3, down and left is 6. Rows are counted downwards.
    EXPECT_EQ(TargetInfoText(g, 4, 7),
              "Sector 4,7" + kNewLine + "Course: 1.000" + kNewLine + kNewLine + Z() + " at 100.0% strength");
    EXPECT_EQ(TargetInfoText(g, 1, 4),
              "Sector 1,4" + kNewLine + "Course: 3.000" + kNewLine + kNewLine + "There is a star system here.");
    EXPECT_EQ(TargetInfoText(g, 5, 3),
              "Sector 5,3" + kNewLine + "Course: 6.000" + kNewLine + kNewLine + "There is nothing here.");
}

TEST_F(PhaserTest, RemoveSelectAllAndThePreviousList) {
    g.views.phasers.List = {Entry(1, 1, "--", 1), Entry(1, 2, "--", 2), Entry(1, 3, "--", 3)};
    g.views.phasers.Previous = {Entry(2, 2, "--", 9)};
    g.views.phasers.List[1].Selected = true;
    PhaserRemove(g);
    ASSERT_EQ(g.views.phasers.List.size(), 2u);
    EXPECT_EQ(g.views.phasers.Total, 4);
    PhaserSelectAll(g);
    EXPECT_TRUE(g.views.phasers.List[0].Selected && g.views.phasers.List[1].Selected);
    // The button changes its meaning with each press: after everything is selected it offers the
    // opposite, so the second press clears the selection.
    EXPECT_FALSE(g.views.phasers.SelectAllReadsSelect);
    PhaserSelectAll(g);
    EXPECT_FALSE(g.views.phasers.List[0].Selected);
    // The previous list replaces the current one and is not added to it, so Total is 9 and not 13.
    PhaserPrevious(g);
    ASSERT_EQ(g.views.phasers.List.size(), 1u);
    EXPECT_EQ(g.views.phasers.Total, 9);
    PhaserClearAll(g);
    EXPECT_TRUE(g.views.phasers.List.empty());
    EXPECT_EQ(g.views.phasers.Total, 0);
}

TEST(NumberWindow, BarLimitsStartAndCancel) {
    // The numbers are start, minimum, maximum and scale. The bar runs against the values: position
    // 500 stands for 2000 - 500 = 1500, and BarForNumber must lead back to 500. A typed 2600 is
    // held to 2000, while text without a number is refused.
    NumberRequest r{"m", "c", "u", 2500, 0, 2000, 1};
    NumberBar bar = NumberWindowOpen(r);
    EXPECT_EQ(bar.Maximum, 2000);
    EXPECT_EQ(bar.Minimum, 0);
    EXPECT_EQ(bar.Shown, 2000);  // held to the maximum
    EXPECT_EQ(bar.Value, 0);     // the top of the bar is the largest number
    EXPECT_EQ(NumberAtBar(bar, 500, 1, false), 1500);
    double n = 0;
    EXPECT_TRUE(NumberTyped(bar, 1, "2600", n));
    EXPECT_EQ(n, 2000);
    EXPECT_FALSE(NumberTyped(bar, 1, "lots", n));
    EXPECT_EQ(BarForNumber(bar, 1500, 1), 500);
    // With a scale of ten the old cancel mark (bar maximum + 1 = 201) fell inside the
    // range; a cancel now always reads as one.
    NumberRequest scaled{"m", "c", "u", 50, 0, 2000, 10};
    EXPECT_GT(NumberCancelled(scaled), scaled.Maximum);
}

TEST_F(PhaserTest, GetNumberGivesMinimumLessOneWhenCancelled) {
    // The first answer is above the maximum and comes back as 0 - 1 = -1, which no valid answer
    // can be with a minimum of 0. The third call finds no answer waiting and returns the start
    // value, 10.
    shell.numbers = {2001, 75};
    EXPECT_EQ(GetNumber(g, "m", "c", "u", 10, 0, 2000, 1), -1);
    EXPECT_EQ(GetNumber(g, "m", "c", "u", 10, 0, 2000, 1), 75);
    EXPECT_EQ(GetNumber(g, "m", "c", "u", 10, 0, 2000, 1), 10);
}

}  // namespace
}  // namespace qv::test
