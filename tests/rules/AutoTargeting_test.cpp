/*
 * Builds small quadrants by hand, lets the computer aim torpedoes and phasers at them, and checks
 * the target lists left in g.views. A test places warships or an enemy starbase, sets the library
 * options in g.opt, calls an aiming function and reads the list back. Several tests aim more than
 * once in the same game, so they count on each call replacing the previous list, not adding to it.
 * The later tests go through ComFireTorpedoes and ComFirePhasers, which aim and then fire, or
 * refuse to.
 */
#include "computer/AutoTargeting.h"

#include <map>

#include "computer/ComputerPanel.h"
#include "core/Text.h"
#include "support/ShipFixture.h"
#include "tactical/CourseTo.h"
#include "tactical/PhaserTargets.h"

namespace qv::test {
namespace {

class AutoTargetTest : public ShipTest {
protected:
    // Torpedoes listed per sector, as "row,col".
    std::map<std::string, int> PerSector() const {
        // A sector not yet in the map starts at zero, so two torpedoes aimed at row 2, column 6
        // end up as {"2,6", 2}.
        std::map<std::string, int> n;
        for (const TorpedoTarget& t : g.views.torpedoes.List) ++n[Trim(t.Row) + "," + Trim(t.Col)];
        return n;
    }
};

// The salvo shared out by "Photons per Zoraki" and the enemy starbase rules, with
// three warships at (2,2), (2,6) and (6,2).
TEST_F(AutoTargetTest, TheSalvoIsSharedByTheLibraryOptions) {
    struct Case {
        const char* name;
        TorpedoesPerEnemy per;
        BaseTorpedoes base;
        int baseEnergy;  // 0: no enemy starbase here
        // Caps the salvo when it is smaller than the number planned.
        int aboard;
        std::map<std::string, int> expected;
    };
    // No case shares out more than eight torpedoes. With four targets at maximum each gets 8 / 4 =
    // 2; with one per warship the starbase gets the remaining 8 - 3 = 5; with 5 aboard the rounds
    // give 2, 2 and 1.
    const Case cases[] = {
        {"one each", TorpedoesPerEnemy::One, BaseTorpedoes::AllAvailable, 0, 30, {{"2,2", 1}, {"2,6", 1}, {"6,2", 1}}},
        {"two each", TorpedoesPerEnemy::Two, BaseTorpedoes::AllAvailable, 0, 30, {{"2,2", 2}, {"2,6", 2}, {"6,2", 2}}},
        {"maximum: 8 / 3 rounded up, the third round cut short",
         TorpedoesPerEnemy::Maximum,
         BaseTorpedoes::AllAvailable,
         0,
         30,
         {{"2,2", 3}, {"2,6", 3}, {"6,2", 2}}},
        {"maximum, the starbase the same as warbirds",
         TorpedoesPerEnemy::Maximum,
         BaseTorpedoes::SameAsWarbirds,
         5000,
         30,
         {{"2,2", 2}, {"2,6", 2}, {"6,2", 2}, {"7,7", 2}}},
        {"one each, the rest at the starbase",
         TorpedoesPerEnemy::One,
         BaseTorpedoes::AllAvailable,
         5000,
         30,
         {{"2,2", 1}, {"2,6", 1}, {"6,2", 1}, {"7,7", 5}}},
        {"priority: all eight at the starbase",
         TorpedoesPerEnemy::One,
         BaseTorpedoes::Priority,
         5000,
         30,
         {{"7,7", 8}}},
        {"priority on a disabled starbase: the warships' share, none at the base",
         TorpedoesPerEnemy::Two,
         BaseTorpedoes::Priority,
         1000,
         30,
         {{"2,2", 2}, {"2,6", 2}, {"6,2", 2}}},
        {"fewer aboard than planned",
         TorpedoesPerEnemy::Maximum,
         BaseTorpedoes::AllAvailable,
         0,
         5,
         {{"2,2", 2}, {"2,6", 2}, {"6,2", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one game, so the warships of the case before must be struck out first. A
        // destroyed ship also leaves 0 in this column, as the last test here checks.
        for (int slot = 1; slot <= 10; ++slot) g.st.QuadEnemies[slot][1] = 0;
        // Sectors would otherwise still be marked with the ships and starbase of the case before;
        // only our own ship keeps its place.
        for (int r = 1; r <= 8; ++r)
            for (int col = 1; col <= 8; ++col)
                if (g.st.SectorMap[r][col] != kShip) g.st.SectorMap[r][col] = kEmpty;
        // Where a round is cut short, it is (6,2), the last one added, that goes with less.
        AddEnemy(2, 2);
        AddEnemy(2, 6);
        AddEnemy(6, 2);
        // A case with baseEnergy 0 adds no starbase, so without this it would inherit the 5000
        // units left by an earlier case.
        g.st.EnemyBase[kEnemyBaseEnergy] = -1000;
        if (c.baseEnergy) AddEnemyBase(7, 7, c.baseEnergy);
        g.st.Torpedoes = static_cast<int16_t>(c.aboard);
        g.opt.TorZorakis = c.per;
        g.opt.TorZSBAmount = c.base;
        AutoTargetTorpedoes(g);
        EXPECT_EQ(PerSector(), c.expected);
        for (const TorpedoTarget& t : g.views.torpedoes.List) EXPECT_EQ(t.Class, 1);
    }
}

TEST_F(AutoTargetTest, AStarbaseLeftOutOfTheVolleyTakesNoTorpedoes) {
    AddEnemy(2, 2);
    AddEnemyBase(7, 7, 5000);
    g.opt.TorZorakiStarbase = false;
    AutoTargetTorpedoes(g);
    // The whole map is compared, so the test also fails if the starbase shows up with a single
    // torpedo.
    EXPECT_EQ(PerSector(), (std::map<std::string, int>{{"2,2", 1}}));
}

// Courses of the spread's targets from the ship, on the eight-point dial.
std::vector<float> Courses(Game& g) {
    std::vector<float> out;
    // CourseTo takes column before row, unlike the fixture's calls. Its degrees become dial
    // points: 0 gives 1, 180 gives 5 and 315 gives 8.
    for (const TorpedoTarget& t : g.views.torpedoes.List)
        out.push_back(CourseTo(g.st, g.st.SectorCol, g.st.SectorRow, t.Col, t.Row) / 45 + 1);
    return out;
}

TEST_F(AutoTargetTest, NearTheTopRightCornerTheSpreadGoesOnlyLeftAndDown) {
    PlaceShip(4, 4, 2, 7);
    // Five warships are enough for the spread to replace direct aim; a later test shows that four
    // are not.
    for (int c = 1; c <= 5; ++c) AddEnemy(5, c);
    AutoTargetTorpedoes(g);
    ASSERT_EQ(g.views.torpedoes.List.size(), 5u);  // five warships, one each
    for (const TorpedoTarget& t : g.views.torpedoes.List) {
        // Direct aim at the warships in columns 2 to 5 of row 5 would fail here, since spread
        // torpedoes go to the rim of the quadrant.
        const bool edge = t.Row == 1 || t.Row == 8 || t.Col == 1 || t.Col == 8;
        EXPECT_TRUE(edge) << t.Row << "," << t.Col;
    }
    // Points 5 to 8 are 180 to 315 degrees; the small margin takes up float rounding in the
    // division by 45.
    for (float k : Courses(g)) {
        EXPECT_GE(k, 5.0f - 1e-4f);
        EXPECT_LE(k, 8.0f + 1e-4f);
    }
}

TEST_F(AutoTargetTest, TheEvenSpreadFromTheMiddleCoversTheWholeEdge) {
    for (int c = 1; c <= 8; ++c) AddEnemy(7, c);
    g.opt.TorZorakis = TorpedoesPerEnemy::Maximum;
    const std::vector<AimPoint> spread = SpreadTargets(g);
    ASSERT_EQ(spread.size(), 8u);
    // A corner counts for two sides: (1,1) sets both top and left.
    bool side[4] = {};  // top, left, bottom, right
    for (const AimPoint& p : spread) {
        side[0] |= p.row == 1;
        side[1] |= p.col == 1;
        side[2] |= p.row == 8;
        side[3] |= p.col == 8;
    }
    for (bool s : side) EXPECT_TRUE(s);
}

TEST_F(AutoTargetTest, FewerWarshipsThanTheSituationNumberAreAimedAtDirectly) {
    for (int c = 1; c <= 4; ++c) AddEnemy(6, c);
    AutoTargetTorpedoes(g);
    for (const TorpedoTarget& t : g.views.torpedoes.List) EXPECT_EQ(t.Row, 6);
    // The same four warships now reach the number, so a count equal to it already brings the
    // spread.
    g.opt.TorSpreadZorakis = 4;
    AutoTargetTorpedoes(g);
    for (const TorpedoTarget& t : g.views.torpedoes.List)
        EXPECT_TRUE(t.Row == 8 || t.Col == 1 || t.Col == 8 || t.Row == 1);
}

TEST_F(AutoTargetTest, PhasersGetTheKillOrTheDisableEnergyAndTheStarbaseItsOwn) {
    // AddEnemy returns the slot of the new warship, and the phaser list names its targets by that
    // slot.
    const int a = AddEnemy(2, 2, 200);
    const int b = AddEnemy(6, 7, 90);
    AddEnemyBase(8, 8, 5000);
    AutoTargetPhasers(g);
    // The starbase is missing here because phasers leave it out until PhaZorakiStarbase is
    // switched on below.
    ASSERT_EQ(g.views.phasers.List.size(), 2u);
    EXPECT_EQ(g.views.phasers.List[0].Code, "Z" + Trim(a));
    EXPECT_EQ(g.views.phasers.List[0].Energy, KillEnergy(g.st, a));
    EXPECT_EQ(g.views.phasers.List[1].Code, "Z" + Trim(b));
    EXPECT_EQ(g.views.phasers.Total, KillEnergy(g.st, a) + KillEnergy(g.st, b));

    // Options are set by name and text; "2" changes the energy from enough to kill to enough to
    // disable.
    ASSERT_TRUE(ChooseLibraryOption(g, "PhaKillOrDisable", "2"));
    ASSERT_TRUE(ChooseLibraryOption(g, "PhaZorakiStarbase", "True"));
    ASSERT_TRUE(ChooseLibraryOption(g, "PhaZSBEnergyFire", "700"));
    AutoTargetPhasers(g);
    ASSERT_EQ(g.views.phasers.List.size(), 3u);
    EXPECT_EQ(g.views.phasers.List[0].Energy, DisableEnergy(g.st, a));
    // The starbase comes after the warships and gets the 700 units of its option, whatever its own
    // energy.
    EXPECT_EQ(g.views.phasers.List[2].Code, "ZB");
    EXPECT_EQ(g.views.phasers.List[2].Row, 8);
    EXPECT_EQ(g.views.phasers.List[2].Energy, 700);
}

TEST_F(AutoTargetTest, WithTheScannersDamagedTheTargetsAreUnknown) {
    AddEnemy(2, 2);
    g.st.SystemDamage[kShortRangeScanners] = 1;
    AutoTargetPhasers(g);
    // One placeholder stands in the list, with slot 0, row 0 and a single unit of energy, so the
    // real position is not given away.
    ASSERT_EQ(g.views.phasers.List.size(), 1u);
    EXPECT_EQ(g.views.phasers.List[0].Code, "Z0");
    EXPECT_EQ(g.views.phasers.List[0].Energy, 1);
    EXPECT_EQ(g.views.phasers.List[0].Row, 0);
}

TEST_F(AutoTargetTest, FirePhasersWithNothingToAimAtFiresNothing) {
    const int32_t energy = g.st.Energy;
    ComFirePhasers(g);
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(shell.messages.back().text, "No targets defined!");
    EXPECT_EQ(g.st.Energy, energy);
}

TEST_F(AutoTargetTest, TheFireButtonsAreRefusedWhileTheirSystemIsDamaged) {
    AddEnemy(2, 2);
    for (int system : {kPhotonTubes, kPhaserControl, kLibraryComputer}) {
        SCOPED_TRACE(system);
        g.st.SystemDamage[system] = 1;
        // Cleared on each pass, or the sound of the pass before would satisfy the check below.
        shell.sounds.clear();
        g.views.phasers.List.clear();
        g.views.torpedoes.List.clear();
        // Tubes stop only torpedoes and phaser control only phasers, so the other button is left
        // alone; a damaged computer must refuse both.
        if (system != kPhaserControl) ComFireTorpedoes(g);
        if (system != kPhotonTubes) ComFirePhasers(g);
        EXPECT_TRUE(SoundPlayed("NOTRESP.WAV"));
        EXPECT_TRUE(g.views.phasers.List.empty());
        EXPECT_TRUE(g.views.torpedoes.List.empty());
        EXPECT_EQ(g.st.Torpedoes, 30);
        // Mended again so that the next pass tests its system alone.
        g.st.SystemDamage[system] = 0;
    }
}

TEST_F(AutoTargetTest, AnAutomaticSalvoFlies) {
    const int slot = AddEnemy(4, 8, 60);
    ComFireTorpedoes(g);
    // One warship draws one torpedo, so 30 become 29.
    EXPECT_EQ(g.st.Torpedoes, 29);
    EXPECT_EQ(g.st.QuadEnemies[slot][1], 0);
}

}  // namespace
}  // namespace qv::test
