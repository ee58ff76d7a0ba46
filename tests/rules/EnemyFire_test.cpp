/*
 * Plays the enemies' turn against a ship and reads the outcome from the message log and the game
 * state. Most tests hand OverSeeds three steps that run once per seed: one builds the quadrant,
 * one plays the turn, one checks that run's log. Chance decides whether a shot hits, so the checks
 * either fix the exact text of a hit or miss, or compare a count over many seeds with its expected
 * share. Counters outside the steps add up over the runs and prove that the case in question came
 * up. The siege tests call BesiegeStarbases directly, since it deals with starbases away from the
 * ship.
 */
#include "tactical/EnemyFire.h"

#include "EnemyTurnFixture.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "support/CaseName.h"
#include "tactical/ScanCycle.h"

namespace qv::test {
namespace {

// One complete enemy turn: the shots and, if the ship survives them, the moves that follow. A log
// read after it may therefore hold lines about moves as well, which is why the checks pick out
// their lines by text.
void Turn(Game& g) {
    HitShip(g);
}

// ---- How hard the ship is to hit -------------------------------------------------

struct Evade {
    // Becomes part of the test's name through the last argument of the suite below, so it must be
    // unique there and hold letters and digits only.
    const char* name;
    // The ship's last move; 0 means it stood still. The turn derives from it the value below,
    // which is the chance of being hit and not of getting away.
    float warp;
    float chance;
};
QV_PRINTS_CASE_NAME(Evade)

class EvadeTest : public EnemyTurnTest, public ::testing::WithParamInterface<Evade> {};

// One enemy of strength 100 next to the ship: each turn it hits for 455 or misses.
// Over many seeds the share of hits is the evade chance, within a bound far wider
// than chance strays (at least four standard deviations).
TEST_P(EvadeTest, HitsAsOftenAsTheLastMoveAllows) {
    const Evade& e = GetParam();
    const int runs = 1500;
    int hits = 0, misses = 0;
    OverSeeds(
        runs,
        [&] {
            // A hit of 455 leaves 1545 of these shields, so the hull is never tested and the turn
            // runs to its end in each run.
            g.st.Shields = 2000;
            g.st.WarpFactor = e.warp;
            AddEnemy(4, 5);
        },
        [&] {
            Turn(g);
            EXPECT_FLOAT_EQ(g.st.EvadeChance, e.chance);
            // A move counts for one turn. The factor is back at zero afterwards, so a ship that
            // does nothing before the next turn is as easy to hit as one standing still.
            EXPECT_EQ(g.st.WarpFactor, 0.0f);
            EXPECT_EQ(g.st.ShieldsManual, kFalse);
        },
        [&](const std::vector<std::string>& log) {
            hits += CountWith(log, "** 455 unit hit from sector 4 , 5 **");
            misses += CountWith(log, "Zoraki missed in sector 4 , 5");
        });
    // One enemy gives one line in each run. A hit of another size or a changed wording would be
    // missed by both counts and break this sum before the share is looked at.
    EXPECT_EQ(hits + misses, runs);
    const double share = static_cast<double>(hits) / runs;
    // Over 1500 runs this is about 0.031 for a chance of 0.9, 0.052 for 0.5 and 0.041 for 0.2. The
    // three chances lie much further apart, so a case that lands in the wrong band fails.
    const double bound = 4 * std::sqrt(e.chance * (1 - e.chance) / runs);
    EXPECT_NEAR(share, e.chance, bound);
}

INSTANTIATE_TEST_SUITE_P(Moves, EvadeTest,
                         ::testing::Values(Evade{"StandingStill", 0.0f, 0.9f}, Evade{"HalfWarp", 0.5f, 0.5f},
                                           Evade{"WarpOne", 1.0f, 0.5f}, Evade{"WarpOnePointOne", 1.1f, 0.2f},
                                           Evade{"WarpSix", 6.0f, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What one shot hits for ------------------------------------------------------

struct Shot {
    const char* name;
    int shipRow, shipCol;
    // The attacker's sector and strength. From an adjacent sector full strength hits for 455, and
    // weaker ships hit in proportion: 455 * 0.19 = 86.45, told as 86.
    int row, col, strength;
    bool cloaked;
    const char* line;
};
QV_PRINTS_CASE_NAME(Shot)

class ShotTest : public EnemyTurnTest, public ::testing::WithParamInterface<Shot> {};

// The hit depends only on the distance and the attacker's strength, so every hit
// over the seeds reads the same.
TEST_P(ShotTest, HitsForItsDistanceAndStrength) {
    const Shot& s = GetParam();
    int hits = 0;
    OverSeeds(
        30,
        [&] {
            // The quadrant stays (4,4); the case chooses the ship's sector, because the distance
            // is counted from there.
            PlaceShip(4, 4, s.shipRow, s.shipCol);
            g.st.Shields = 2000;
            if (s.cloaked)
                AddCloaked(s.row, s.col, s.strength);
            else
                AddEnemy(s.row, s.col, s.strength);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            for (const auto& l : LinesWith(log, "unit hit")) {
                EXPECT_EQ(l, s.line);
                ++hits;
            }
        });
    // A ship at rest is hit nine times in ten, about 27 of the 30 runs. Without this bound the
    // test would pass even if no shot ever hit, as the comparison above would not run.
    EXPECT_GT(hits, 20);
}

// Distances are straight lines rounded to whole sectors: (4,4) to (6,6) is 2.83, so 3, the same as
// three columns along, and (1,1) to (8,8) is 9.90, so 10. A cloaked ship at full strength hits for
// 535 instead of 455. At strength 17 it has lost its cloak and is reported by sector, yet the
// higher figure still applies: 535 * 0.17 = 90.95, told as 91.
INSTANTIATE_TEST_SUITE_P(
    Shots, ShotTest,
    ::testing::Values(Shot{"FullStrengthAdjacent", 4, 4, 4, 5, 100, false, "** 455 unit hit from sector 4 , 5 **"},
                      Shot{"ThreeSectorsAway", 4, 4, 4, 7, 100, false, "** 295 unit hit from sector 4 , 7 **"},
                      Shot{"DiagonalRoundsToThree", 4, 4, 6, 6, 100, false, "** 295 unit hit from sector 6 , 6 **"},
                      Shot{"FarthestCornerIsTen", 1, 1, 8, 8, 100, false, "** 50 unit hit from sector 8 , 8 **"},
                      Shot{"DisabledStillFires", 4, 4, 4, 5, 19, false, "** 86 unit hit from sector 4 , 5 **"},
                      Shot{"CloakedHitsHarder", 4, 4, 4, 5, 100, true, "** 535 unit hit  from cloaked vessel **"},
                      Shot{"DecloakedReadsLikeAWarship", 4, 4, 4, 5, 17, true, "** 91 unit hit from sector 4 , 5 **"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Misses ----------------------------------------------------------------------

struct Miss {
    const char* name;
    int strength;
    bool cloaked;
    bool scannersDamaged;
    // The complete line. Where no sector is told, the text still ends in a blank, and the
    // comparison includes it.
    const char* line;
};
QV_PRINTS_CASE_NAME(Miss)

class MissTest : public EnemyTurnTest, public ::testing::WithParamInterface<Miss> {};

// Two things keep the sector out of the message: a working cloak, which takes a strength of 20 or
// more, and damaged short range scanners. A cloaked ship at 15 has lost its cloak and is reported
// like a warship.
TEST_P(MissTest, MissTellsWhereOnlyWhenTheShooterCanBeSeen) {
    const Miss& m = GetParam();
    int misses = 0;
    OverSeeds(
        40,
        [&] {
            g.st.Shields = 2000;
            g.st.WarpFactor = 6;  // hard to hit: most shots miss
            // System 2 is the short range scanners; damage of 1 is already enough to hide the
            // sector.
            if (m.scannersDamaged) g.st.SystemDamage[2] = 1;
            if (m.cloaked)
                AddCloaked(4, 5, m.strength);
            else
                AddEnemy(4, 5, m.strength);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            for (const auto& l : LinesWith(log, "missed")) {
                EXPECT_EQ(l, m.line);
                ++misses;
            }
        });
    // Above warp 1 the chance of a hit is 0.2, so about 32 of the 40 shots miss.
    EXPECT_GT(misses, 20);
}

INSTANTIATE_TEST_SUITE_P(Misses, MissTest,
                         ::testing::Values(Miss{"Warship", 100, false, false, "Zoraki missed in sector 4 , 5"},
                                           Miss{"WarshipScannersOut", 100, false, true, "Zoraki missed "},
                                           Miss{"Cloaked", 100, true, false, "Cloaked Zoraki missed "},
                                           Miss{"CloakedAtTwenty", 20, true, false, "Cloaked Zoraki missed "},
                                           Miss{"Decloaked", 15, true, false, "Zoraki missed in sector 4 , 5"},
                                           Miss{"DecloakedScannersOut", 15, true, true, "Zoraki missed "}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Who fires -------------------------------------------------------------------

struct Firer {
    const char* name;
    int strength;
    bool fires;
};
QV_PRINTS_CASE_NAME(Firer)

class FirerTest : public EnemyTurnTest, public ::testing::WithParamInterface<Firer> {};

// Strength alone decides here who fires: zero is a captured ship and -1000 a slot whose ship is
// gone, while a strength of 1 is enough to shoot. The shields are left as the fixture sets them.
TEST_P(FirerTest, CapturedShipsHoldFireDisabledOnesDoNot) {
    const Firer& f = GetParam();
    OverSeeds(
        20, [&] { AddEnemy(4, 5, f.strength); }, [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            // Hit or miss, one shot leaves one line, so the sum counts shots whichever way the
            // draw falls.
            EXPECT_EQ(CountWith(log, "unit hit") + CountWith(log, "missed"), f.fires ? 1 : 0);
        });
}

INSTANTIATE_TEST_SUITE_P(Strengths, FirerTest,
                         ::testing::Values(Firer{"Captured", 0, false}, Firer{"Gone", -1000, false},
                                           Firer{"BarelyAlive", 1, true}, Firer{"Disabled", 19, true},
                                           Firer{"Fresh", 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The cloaked ship is added first and still fires second, so the order follows the kind of ship
// and not the order in which they were added. Its strength of 15 matters too: with a working cloak
// its line would name no sector and could not be recognised here.
TEST_F(EnemyTurnTest, CloakedShipsFireAfterTheWarships) {
    OverSeeds(
        10,
        [&] {
            g.st.Shields = 2000;
            AddCloaked(2, 2, 15);
            AddEnemy(6, 6, 100);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            const auto shots = LinesWith(log, "sector");
            // Fatal on failure, because the next two checks index the first two entries. Further
            // lines are allowed.
            ASSERT_GE(shots.size(), 2u);
            EXPECT_NE(shots[0].find("6 , 6"), std::string::npos);
            EXPECT_NE(shots[1].find("2 , 2"), std::string::npos);
        });
}

// ---- The computer's guess at a cloaked ship --------------------------------------

TEST_F(EnemyTurnTest, ComputerGuessesTheCloakedShipsPositionWithinOneSector) {
    int guesses = 0;
    OverSeeds(
        60,
        [&] {
            g.st.Shields = 2000;
            AddCloaked(4, 5, 100);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            for (size_t i = 0; i < log.size(); ++i) {
                // The guess follows the hit as the very next line, so the hit is looked for by its
                // full text, double blank included. Misses and other lines are passed over.
                if (log[i] != "** 535 unit hit  from cloaked vessel **") continue;
                // Guards the read of the next line, in case the hit is the last entry in the log.
                ASSERT_LT(i + 1, log.size());
                const std::string& guess = log[i + 1];
                const std::string head = "\tApproximate location from vector computation: ";
                ASSERT_EQ(guess.substr(0, head.size()), head) << guess;
                int row = 0, col = 0;
                // Reads on from the end of the fixed heading. Each %d skips leading blanks, so the
                // padding of the numbers does not matter, and a result of 2 means both were found.
                ASSERT_EQ(std::sscanf(guess.c_str() + head.size(), "%d , %d", &row, &col), 2) << guess;
                // Row and column err separately, each by at most one, so a guess may also lie
                // diagonally next to the true sector (4,5).
                EXPECT_LE(std::abs(row - 4), 1);
                EXPECT_LE(std::abs(col - 5), 1);
                ++guesses;
            }
        });
    EXPECT_GT(guesses, 40);
}

// With two sensor upgrades an error of one sector is halved, and a half rounds to
// the even neighbour: row 4 +- 0.5 always reads 4.
TEST_F(EnemyTurnTest, BetterSensorsGiveATruerGuess) {
    OverSeeds(
        40,
        [&] {
            g.st.Shields = 2000;
            g.st.SensorRange = 2;
            AddCloaked(4, 5, 100);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            // The three characters after the colon hold the row. The column is left out because it
            // is odd: 5 - 0.5 rounds to 4 and 5 + 0.5 to 6, so the halved error can still show
            // there.
            for (const auto& l : LinesWith(log, "Approximate location")) EXPECT_EQ(l.substr(l.find(':') + 1, 3), " 4 ");
        });
}

// Damage to system 8, the library computer, takes away the guess and nothing else: the ship is
// still hit in about 18 of 20 runs. The count of hits at the end keeps the test from passing on
// misses alone.
TEST_F(EnemyTurnTest, NoGuessWithTheLibraryComputerDamaged) {
    int hits = 0;
    OverSeeds(
        20,
        [&] {
            g.st.Shields = 2000;
            g.st.SystemDamage[8] = 2;
            AddCloaked(4, 5, 100);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            hits += CountWith(log, "from cloaked vessel");
            EXPECT_EQ(CountWith(log, "Approximate location"), 0);
        });
    EXPECT_GT(hits, 10);
}

// ---- Starbases as targets --------------------------------------------------------

// Docked, the ship hides behind its starbase: every shot lands there. The starbase
// is below a tenth of its energy, so it does not fire back and only the shots
// change it: 175, 175 and 230 units at skill 1 cost it 87.5, 87.5 and 115, each
// rounded with halves to even.
TEST_F(EnemyTurnTest, DockedAllShotsGoToTheStarbase) {
    OverSeeds(
        20,
        [&] {
            AddStarbase(1, 4, 5, 4000);
            g.st.Docked = kTrue;
            AddEnemy(1, 1);
            AddEnemy(8, 8);
            AddEnemy(1, 8);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            // The list order is the firing order. Distances are taken to the starbase at (4,5):
            // (1,1) and (8,8) are both 5 away and hit for 175, while (1,8) is 4.24 away, counted
            // as 4, and hits for 230.
            EXPECT_EQ(LinesWith(log, "unit hit"),
                      (std::vector<std::string>{"** 175 unit hit on starbase 1 **", "** 175 unit hit on starbase 1 **",
                                                "** 230 unit hit on starbase 1 **"}));
            // A shot at the starbase does not miss, unlike one at the ship, which is why the list
            // above can be exact for every seed.
            EXPECT_EQ(CountWith(log, "missed"), 0);
            EXPECT_EQ(g.st.Shields, 500);
            // 87.5 becomes 88 twice: 4000 - 88 - 88 - 115 = 3709.
            EXPECT_EQ(g.st.StarbaseTable[1][3], 3709);
            EXPECT_EQ(CountWith(log, "* Shields down to"), 0);
        });
}

// The first shot takes 88 of the 100 and leaves 12; the second takes more than that and the
// starbase falls. The ship is then no longer docked, so the third enemy has only the ship to fire
// at, and that shot can miss.
TEST_F(EnemyTurnTest, AStarbaseDrainedBelowNothingFallsAndTheRestFireAtTheShip) {
    OverSeeds(
        20,
        [&] {
            g.st.Shields = 2000;
            AddStarbase(2, 4, 5, 100);
            g.st.Docked = kTrue;
            AddEnemy(1, 1);
            AddEnemy(8, 8);
            AddEnemy(1, 8);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            EXPECT_EQ(CountWith(log, "on starbase 2 **"), 2);
            EXPECT_EQ(CountWith(log, "from sector 1 , 8") + CountWith(log, "missed in sector 1 , 8"), 1);
            EXPECT_EQ(g.st.QuadStarbase, 0);
            EXPECT_EQ(g.st.Docked, kFalse);
            EXPECT_EQ(g.st.StarbasesLost, 1);
            // The starbase is recorded in QuadStarbase and in the tens digit of the galaxy's
            // entry, and both have to be cleared together.
            EXPECT_EQ(StarbaseOf(g.st.Galaxy[4][4]), 0);
        });
}

// Undocked, about half the shots go at a starbase in the quadrant.
TEST_F(EnemyTurnTest, UndockedHalfTheShotsGoAtTheStarbase) {
    const int runs = 800;
    int atBase = 0;
    OverSeeds(
        runs,
        [&] {
            g.st.Shields = 2000;
            AddStarbase(1, 8, 8, 4000);
            AddEnemy(1, 1);
        },
        [&] { Turn(g); }, [&](const std::vector<std::string>& log) { atBase += CountWith(log, "on starbase 1 **"); });
    // Shots at the starbase do not miss, so counting its hits counts the shots that chose it. The
    // bound is about 0.071 either side of a half.
    EXPECT_NEAR(static_cast<double>(atBase) / runs, 0.5, 4 * std::sqrt(0.25 / runs));
}

struct CapturedBase {
    const char* name;
    bool docked;
    int strength;
    int onBase;   // shots on the enemy starbase
    int anyShot;  // every shot's line, on whatever target
};
QV_PRINTS_CASE_NAME(CapturedBase)

class CapturedBaseTest : public EnemyTurnTest, public ::testing::WithParamInterface<CapturedBase> {};

// The captured enemy starbase draws fire only from a docked ship's attackers, and
// none at all below a tenth of its full strength (500 of 5000).
TEST_P(CapturedBaseTest, DrawsFireOnlyWhileTheShipIsDockedThere) {
    const CapturedBase& c = GetParam();
    OverSeeds(
        20,
        [&] {
            g.st.Shields = 2000;
            AddEnemyBase(4, 5, c.strength, true);
            g.st.Docked = c.docked ? kTrue : kFalse;
            AddEnemy(1, 1);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            // The starbase's line also contains "unit hit", so it is counted in both checks:
            // DockedStrong gives 1 and 1. DockedSpent gives 0 and 0, which means the docked ship
            // is not fired at instead.
            EXPECT_EQ(CountWith(log, "unit hit on Zoraki starbase **"), c.onBase);
            EXPECT_EQ(CountWith(log, "unit hit") + CountWith(log, "missed"), c.anyShot);
        });
}

INSTANTIATE_TEST_SUITE_P(States, CapturedBaseTest,
                         ::testing::Values(CapturedBase{"DockedStrong", true, 5000, 1, 1},
                                           CapturedBase{"DockedSpent", true, 500, 0, 0},
                                           CapturedBase{"Undocked", false, 5000, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The turn's totals -----------------------------------------------------------

struct Totals {
    const char* name;
    int enemies;
};
QV_PRINTS_CASE_NAME(Totals)

class TotalsTest : public EnemyTurnTest, public ::testing::WithParamInterface<Totals> {};

// The number of enemies decides, not the number of hits: when one of two enemies misses, a total
// of 455 is still told. Without any hit neither the total nor the shield line appears.
TEST_P(TotalsTest, TotalOnlyWithTwoOrMoreEnemies) {
    const Totals& t = GetParam();
    int totals = 0;
    OverSeeds(
        40,
        [&] {
            g.st.Shields = 2000;
            // Each of these sectors borders the ship's, so a hit is 455 whoever fires. Three hits
            // take 1365 and leave 635, so the shields hold in each case.
            const int cells[3][2] = {{4, 5}, {4, 3}, {5, 4}};
            for (int k = 0; k < t.enemies; ++k) AddEnemy(cells[k][0], cells[k][1]);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            const int hits = CountWith(log, "** 455 unit hit");
            const auto lines = LinesWith(log, "Total unit hit =");
            if (t.enemies >= 2 && hits > 0) {
                // Str puts a blank in front of a positive number, which is why the heading ends at
                // the equals sign.
                EXPECT_EQ(lines,
                          std::vector<std::string>{"Total unit hit =" + Str(static_cast<long long>(455 * hits))});
                ++totals;
            } else {
                EXPECT_TRUE(lines.empty());
            }
            const auto down = LinesWith(log, "* Shields down to");
            if (hits > 0) {
                EXPECT_EQ(down, std::vector<std::string>{"* Shields down to" +
                                                         Str(static_cast<long long>(2000 - 455 * hits)) + " units *"});
            } else {
                EXPECT_TRUE(down.empty());
            }
        });
    // With one enemy no total is ever counted, so the bound applies from two on. Two enemies both
    // miss about once in a hundred turns.
    if (t.enemies >= 2) {
        EXPECT_GT(totals, 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Enemies, TotalsTest, ::testing::Values(Totals{"One", 1}, Totals{"Two", 2}, Totals{"Three", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The hull --------------------------------------------------------------------

struct Hull {
    const char* name;
    int32_t energy;
    bool lost;
    // A breach the ship survives. A lost ship reports its inner hull and not this one.
    bool outer;
};
QV_PRINTS_CASE_NAME(Hull)

class HullTest : public EnemyTurnTest, public ::testing::WithParamInterface<Hull> {};

// Shields down, a hit of 455: over 3 times the energy loses the ship, over 1.5 times
// breaches the outer hull.
TEST_P(HullTest, AHitThroughTheShieldsTestsTheHull) {
    const Hull& h = GetParam();
    int seen = 0;
    OverSeeds(
        30,
        [&] {
            g.st.Shields = 0;
            g.st.Energy = h.energy;
            AddEnemy(4, 5);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            // A miss says nothing about the hull. The return skips just this run, and the count at
            // the end makes sure that enough hits remain.
            if (CountWith(log, "** 455 unit hit") == 0) return;
            ++seen;
            EXPECT_EQ(CountWith(log, "Inner hull penetrated!") + CountWith(log, "Abandon ship!"), h.lost ? 2 : 0);
            EXPECT_EQ(g.st.ShipDestroyed != 0, h.lost);
            EXPECT_EQ(g.st.GameInProgress == 0, h.lost);
            EXPECT_EQ(CountWith(log, "Outer hull penetrated!"), h.outer ? 1 : 0);
            if (h.lost) {
                // The turn stopped at the shot: nothing moved afterwards.
                EXPECT_EQ(g.st.AttackPending, kAttackRunning);
                EXPECT_EQ(g.st.SectorMap[4][5], kEnemy);
                // A lost ship is left with no energy, whatever it had before the hit.
                EXPECT_EQ(g.st.Energy, 0);
            }
        });
    EXPECT_GT(seen, 20);
}

// The edges for a hit of 455: 3 * 151 = 453 is less, so the ship is lost, while 3 * 152 = 456 is
// not. The outer hull holds from 304 on, as 1.5 * 304 = 456.
INSTANTIATE_TEST_SUITE_P(Energies, HullTest,
                         ::testing::Values(Hull{"Energy100", 100, true, false}, Hull{"Energy151", 151, true, false},
                                           Hull{"Energy152", 152, false, true}, Hull{"Energy250", 250, false, true},
                                           Hull{"Energy304", 304, false, false}, Hull{"Energy400", 400, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two hits of 136 each breach the outer hull of a ship with 50 energy left; their
// total of 272, over five times the energy, then loses it.
TEST_F(EnemyTurnTest, TheTurnsTotalCanFinishTheShip) {
    int seen = 0;
    OverSeeds(
        60,
        [&] {
            g.st.Shields = 0;
            g.st.Energy = 50;
            AddEnemy(4, 5, 30);
            AddEnemy(4, 3, 30);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            // Both have to hit, which happens in about 81% of runs. One hit of 136 is over 1.5 *
            // 50 = 75 but not over 3 * 50 = 150, so neither loses the ship alone; the total of 272
            // passes 5 * 50 = 250.
            if (CountWith(log, "** 136 unit hit") != 2) return;
            ++seen;
            EXPECT_EQ(CountWith(log, "Outer hull penetrated!"), 2);
            EXPECT_EQ(LinesWith(log, "Total unit hit ="), std::vector<std::string>{"Total unit hit = 272"});
            EXPECT_TRUE(TheShipWasLostLast(log));
            EXPECT_EQ(g.st.ShipDestroyed, kTrue);
        });
    EXPECT_GT(seen, 20);
}

// ---- Sieges elsewhere ------------------------------------------------------------

// Starbase 2 in quadrant (2,7) with six enemy ships: each draws 100..349, so at
// skill 4 the starbase loses twice the sum, 1200 to 4188. From 7000 that leaves it
// below 0.6 of full energy, pressed hard enough by six ships to call for help.
TEST_F(EnemyTurnTest, BesiegedStarbaseLosesEnergyAndCallsForHelp) {
    OverSeeds(
        20,
        [&] {
            g.st.SkillLevel = 4;
            // Columns 1 to 3 of StarbaseTable hold a starbase's quadrant row, quadrant column and
            // energy. The galaxy's entry 620 tells the same from the other side: six enemies,
            // starbase 2, no star systems. The two are set together so that they agree.
            g.st.StarbaseTable[2][1] = 2;
            g.st.StarbaseTable[2][2] = 7;
            g.st.StarbaseTable[2][3] = 7000;
            g.st.Galaxy[2][7] = 620;
        },
        [&] { BesiegeStarbases(g); },
        [&](const std::vector<std::string>&) {
            const int32_t lost = 7000 - g.st.StarbaseTable[2][3];
            EXPECT_GE(lost, 6 * 100 * 2);
            EXPECT_LE(lost, 6 * 349 * 2);
            EXPECT_NE(g.st.StarbaseDistress[2], 0);
            // Even the heaviest loss of 4188 leaves 2812, so the starbase stands and its digit
            // stays.
            EXPECT_EQ(g.st.Galaxy[2][7], 620);
        });
}

struct Siege {
    const char* name;
    int16_t galaxy;
    int32_t energy;
    bool calling;  // still calling for help after the turn
    bool falls;
    int notSaved;  // fell after calling for help
};
QV_PRINTS_CASE_NAME(Siege)

class SiegeTest : public EnemyTurnTest, public ::testing::WithParamInterface<Siege> {};

TEST_P(SiegeTest, CallsForHelpWhenHardPressedAndFallsWhenDrained) {
    const Siege& s = GetParam();
    // One seed is enough, because each outcome holds for every possible draw. Three ships take at
    // least 150, more than a stock of 100, and at most 523, far too little to drain 9000.
    Reset(7);
    g.st.StarbaseTable[1][1] = 6;
    g.st.StarbaseTable[1][2] = 2;
    g.st.StarbaseTable[1][3] = s.energy;
    g.st.Galaxy[6][2] = s.galaxy;
    BesiegeStarbases(g);
    EXPECT_EQ(g.st.StarbaseDistress[1] != 0, s.calling);
    EXPECT_EQ(StarbaseOf(g.st.Galaxy[6][2]) == 0, s.falls);
    // A fallen starbase loses its own digit alone; the ships that besieged it are still there.
    EXPECT_EQ(EnemiesOf(g.st.Galaxy[6][2]), EnemiesOf(s.galaxy));
    EXPECT_EQ(g.st.StarbasesLost, s.falls ? 1 : 0);
    EXPECT_EQ(g.st.StarbasesNotSaved, s.notSaved);
}

// Skill 1: n ships take 50 * n to 174.5 * n.
INSTANTIATE_TEST_SUITE_P(Sieges, SiegeTest,
                         ::testing::Values(Siege{"TwoShipsNeverCall", 210, 1000, false, false, 0},
                                           Siege{"ThreeShipsWellStocked", 310, 50000, false, false, 0},
                                           Siege{"ThreeShipsLow", 310, 9000, true, false, 0},
                                           Siege{"ThreeShipsDrainedCallThenFall", 310, 100, false, true, 1},
                                           Siege{"TwoShipsDrainedFallSilently", 210, 50, false, true, 0},
                                           Siege{"NoShipsNoSiege", 10, 100, false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Elsewhere three enemies finish a starbase with 100 energy, as ThreeShipsDrainedCallThenFall
// shows. In the ship's own quadrant the siege takes nothing, since the enemies there fire their
// shots one by one in HitShip.
TEST_F(EnemyTurnTest, TheShipsOwnQuadrantIsNoSiege) {
    Reset(3);
    AddStarbase(1, 8, 8, 100);
    g.st.Galaxy[4][4] = 310;
    BesiegeStarbases(g);
    EXPECT_EQ(g.st.StarbaseTable[1][3], 100);
    EXPECT_EQ(g.st.StarbaseDistress[1], 0);
}

// ---- The turn as a whole ---------------------------------------------------------

TEST_F(EnemyTurnTest, TheTurnEndsWithNoAttackPendingAndTheMovesMade) {
    Reset(5);
    g.st.AttackPending = 1;
    AddEnemy(1, 1);
    HitShip(g);
    EXPECT_EQ(g.st.AttackPending, 0);
    // The seed decides between hit and miss, so either line is accepted. From (1,1) the distance
    // is 4.24, counted as 4, and a hit is 230.
    EXPECT_TRUE(std::find(Log().begin(), Log().end(), "** 230 unit hit from sector 1 , 1 **") != Log().end() ||
                CountWith(Log(), "missed in sector 1 , 1") == 1);
}

// A fault in a shot is reported with the turn's location and the turn goes on: the
// enemies still move and the attack is over.
TEST_F(EnemyTurnTest, AFaultInAShotIsReportedAndTheTurnGoesOn) {
    int faults = 0;
    OverSeeds(
        20,
        [&] {
            g.st.Shields = 2000;
            g.st.SensorRange = 0;  // the cloaked ship's position cannot be worked out
            AddCloaked(4, 5, 100);
            // Answers for the error box. One report is expected; the spare answers let a run with
            // more of them get as far as the checks.
            for (int k = 0; k < 4; ++k) shell.answers.push_back(kIgnore);
        },
        [&] { Turn(g); },
        [&](const std::vector<std::string>& log) {
            // The position is worked out after a hit, so a miss never reaches the fault and must
            // leave no report.
            if (CountWith(log, "from cloaked vessel") == 0) {
                EXPECT_TRUE(ErrorReports().empty());
                return;
            }
            ++faults;
            ASSERT_EQ(ErrorReports().size(), 1u);
            EXPECT_NE(ErrorReports()[0].find("Procedure: ZORARIV:HitShip"), std::string::npos);
            EXPECT_NE(ErrorReports()[0].find("Additional Information: <none>"), std::string::npos);
            EXPECT_EQ(g.st.AttackPending, 0);
            EXPECT_EQ(g.st.GameInProgress, kTrue);
        });
    EXPECT_GT(faults, 10);
}

}  // namespace
}  // namespace qv::test
