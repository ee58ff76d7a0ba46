/*
 * Checks how enemy ships move, dock, arrive, leave and fire in the part of the turn that follows
 * their shots. Movem is tested as a whole, while Move1, MoveAll, EnemyBaseStep and Firing are also
 * called alone, so that a test sees the effect of one step. A ship is recorded in several places
 * at once: the quadrant's list, the sector map, the digits of the galaxy and the count of the
 * dock. Many tests therefore check that these agree and that no ship was gained or lost. Random
 * outcomes are played over many seeds, with counters that prove the case came up often enough.
 */
#include "tactical/EnemyMoves.h"

#include <map>
#include <set>

#include "EnemyTurnFixture.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "support/CaseName.h"
#include "tactical/EnemyFire.h"
#include "tactical/ScanCycle.h"
#include "views/ScanModel.h"

namespace qv::test {
namespace {

// ---- How far a ship moves --------------------------------------------------------

struct Steps {
    const char* name;
    int skill;
    int strength;
    int most;  // the largest number of steps ever made
};
QV_PRINTS_CASE_NAME(Steps)

class StepsTest : public EnemyTurnTest, public ::testing::WithParamInterface<Steps> {};

// Full strength at skill 1 gives m = 10 - 4 = 6, so r * 3 with r below 1, at most 2 steps. At
// skill 6 m is 8, and the dash of 7 beats the ordinary 3 + 1. Strength 19 rounds to the same m as
// 20 and still may not move: below 20 a ship is disabled.
TEST_P(StepsTest, StrongerShipsAndHigherSkillMoveFurther) {
    const Steps& s = GetParam();
    g.st.SkillLevel = static_cast<int16_t>(s.skill);
    // A set is sorted, so its first and last elements are the fewest and the most steps drawn.
    // With 3000 draws the largest value is all but certain to turn up, which lets the test ask for
    // equality and not just for a limit.
    std::set<int> seen;
    for (int k = 0; k < 3000; ++k) seen.insert(EnemySteps(g, s.strength));
    EXPECT_GE(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), s.most);
}

// m = Round(strength / 10) - 4 below skill 3, - 2 from skill 3; steps Int(r * m / 2),
// one more above skill 5, where one turn in five a ship dashes m - 1.
INSTANTIATE_TEST_SUITE_P(Ships, StepsTest,
                         ::testing::Values(Steps{"NineteenNeverMoves", 10, 19, 0},
                                           Steps{"NineteenAtSkillOne", 1, 19, 0}, Steps{"TwentyAtSkillTen", 10, 20, 1},
                                           Steps{"FullAtSkillOne", 1, 100, 2}, Steps{"FullAtSkillFive", 5, 100, 3},
                                           Steps{"FullAtSkillSix", 6, 100, 7}, Steps{"HalfAtSkillFive", 5, 50, 1},
                                           Steps{"CapturedNever", 10, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// In an empty quadrant a ship of strength 100 at skill 5 moves at most four sectors
// in a turn (each move sounds once), and one of strength 19 never leaves its sector.
TEST_F(EnemyTurnTest, FullStrengthAtSkillFiveMakesAtMostFourSteps) {
    // The limit for Move1 is one above the 3 that EnemySteps gives for this ship in
    // FullAtSkillFive, so the two numbers are not interchangeable. The lower bound makes sure that
    // the ship moved at all in some run.
    int most = 0;
    OverSeeds(
        400,
        [&] {
            g.st.SkillLevel = 5;
            AddEnemy(1, 1);
        },
        [&] { Move1(g); }, [&](const std::vector<std::string>&) { most = std::max(most, Sounds("ZMOVE.WAV")); });
    EXPECT_GE(most, 1);
    EXPECT_LE(most, 4);
}

// Movem is used instead of Move1 because the cloaked ship has to get its turn as well. Skill 10
// lets a ship of strength 20 take a step, so 19 is the highest strength that is held in place.
TEST_F(EnemyTurnTest, StrengthNineteenNeverMoves) {
    OverSeeds(
        200,
        [&] {
            g.st.SkillLevel = 10;
            AddEnemy(3, 3, 19);
            AddCloaked(6, 6, 19);
        },
        [&] { Movem(g); },
        [&](const std::vector<std::string>&) {
            EXPECT_EQ(g.st.QuadEnemies[1][1], 3);
            EXPECT_EQ(g.st.QuadEnemies[1][2], 3);
            EXPECT_EQ(g.st.QuadCloaked[1][1], 6);
            EXPECT_EQ(g.st.QuadCloaked[1][2], 6);
            EXPECT_EQ(Sounds("ZMOVE.WAV") + Sounds("CZMOVE.WAV"), 0);
        });
}

// Moves go one sector at a time and the map follows the list.
TEST_F(EnemyTurnTest, AMovingShipTakesItsCodeAndIconAlong) {
    int moved = 0;
    OverSeeds(
        50,
        [&] {
            g.st.SkillLevel = 10;
            AddEnemy(2, 6);
            // Gives the move an icon to carry, so that one left behind or drawn twice can be told
            // from one that travelled.
            g.views.scan.Icon[2][6] = kIconEnemy;
        },
        [&] { Move1(g); },
        [&](const std::vector<std::string>&) {
            const int row = g.st.QuadEnemies[1][1], col = g.st.QuadEnemies[1][2];
            int enemies = 0;
            for (int r = 1; r <= 8; ++r)
                for (int c = 1; c <= 8; ++c) {
                    // The comparison adds 0 or 1. A sum of exactly one shows that the old sector
                    // was cleared at each step and the new one filled.
                    enemies += g.st.SectorMap[r][c] == kEnemy;
                    // Compares two truths, so it works both ways: the icon must be at the ship's
                    // sector and at no other.
                    EXPECT_EQ(g.views.scan.Icon[r][c] == kIconEnemy, r == row && c == col) << r << "," << c;
                }
            EXPECT_EQ(enemies, 1);
            EXPECT_EQ(g.st.SectorMap[row][col], kEnemy);
            EXPECT_EQ(g.st.SectorMap[4][4], kShip);
            // A ship may end where it began, so not every run counts as a move; the bound of 30 in
            // 50 leaves room for that.
            if (row != 2 || col != 6) ++moved;
        });
    EXPECT_GT(moved, 30);
}

TEST_F(EnemyTurnTest, ABoxedInShipStaysAndKeepsItsCode) {
    OverSeeds(
        50,
        [&] {
            g.st.SkillLevel = 10;
            // Corner (1,1) closed off by star systems at (1,2), (2,1) and (2,2).
            AddStarSystem(1, 2);
            AddStarSystem(2, 1);
            AddStarSystem(2, 2);
            AddEnemy(1, 1);
        },
        [&] { Move1(g); },
        [&](const std::vector<std::string>&) {
            // A corner has three neighbours, and here all are taken, so no step can succeed. The
            // ship must still be in the list and on the map; a move that cleared its old sector
            // before finding a new one would lose it.
            EXPECT_EQ(g.st.QuadEnemies[1][1], 1);
            EXPECT_EQ(g.st.QuadEnemies[1][2], 1);
            EXPECT_EQ(g.st.SectorMap[1][1], kEnemy);
            EXPECT_EQ(g.st.SectorMap[2][2], kStarSystem);
        });
}

// With the short range scanners damaged only the sectors within two of the ship
// change their icons; the rest keep showing "out of range".
TEST_F(EnemyTurnTest, DamagedScannersShowOnlyNearbyMoves) {
    OverSeeds(
        40,
        [&] {
            g.st.SkillLevel = 10;
            g.st.SystemDamage[2] = 3;
            AddEnemy(8, 8);
            // Each cell starts as out of range, so an icon written where the scanners cannot see
            // would stand out.
            for (auto& row : g.views.scan.Icon)
                for (int16_t& icon : row) icon = kIconOutOfRange;
        },
        [&] { Move1(g); },
        [&](const std::vector<std::string>&) {
            // Within two means a square round the ship at (4,4): rows and columns 2 to 6. Outside
            // it a move must leave no trace, not even at (8,8), where the enemy starts.
            for (int r = 1; r <= 8; ++r)
                for (int c = 1; c <= 8; ++c)
                    if (std::abs(r - 4) > 2 || std::abs(c - 4) > 2) {
                        EXPECT_EQ(g.views.scan.Icon[r][c], kIconOutOfRange);
                    }
        });
}

// ---- Docking at the enemy starbase ------------------------------------------------

struct Dock {
    const char* name;
    int strength;
    // The starbase pays for repairs from this, 20 for each point a ship is short of 100.
    int32_t baseStrength;
    // Ships already in the dock, which takes six at most.
    int16_t docked;
    bool captured;
    bool docks;
};
QV_PRINTS_CASE_NAME(Dock)

class DockTest : public EnemyTurnTest, public ::testing::WithParamInterface<Dock> {};

// A ship in the corner next to the starbase stays next to it whatever it does; at
// skill 6 it always takes a step, and so docks when it may.
TEST_P(DockTest, DamagedShipsDockWhileTheStarbaseCanTakeThem) {
    const Dock& d = GetParam();
    OverSeeds(
        20,
        [&] {
            g.st.SkillLevel = 6;
            AddEnemyBase(1, 2, d.baseStrength, d.captured);
            g.st.DockedEnemies = d.docked;
            AddEnemy(1, 1, d.strength);
        },
        [&] { Move1(g); },
        [&](const std::vector<std::string>& log) {
            EXPECT_EQ(CountWith(log, "Zoraki docking at starbase. "), d.docks ? 1 : 0);
            if (d.docks) {
                EXPECT_EQ(g.st.QuadEnemyCount, 0);
                // A strength of -1000 and a row of 0 both mark the slot as empty. The count and
                // the galaxy's digit drop along with them, so from here on the ship exists only in
                // the dock's count.
                EXPECT_EQ(g.st.QuadEnemyStrength[1], -1000);
                EXPECT_EQ(g.st.QuadEnemies[1][1], 0);
                EXPECT_EQ(g.st.Galaxy[4][4], 0);
                EXPECT_EQ(g.st.DockedEnemies, d.docked + 1);
                // The repair costs 20 * (100 - strength), down to zero at most: 5000 becomes 4000
                // for a ship at 50 and 4980 for one at 99, while 1500 less 1600 becomes 0.
                EXPECT_EQ(g.st.EnemyBase[5], std::max(0, d.baseStrength + 20 * d.strength - 2000));
                EXPECT_EQ(Sounds("ZDOCK.WAV"), 1);
                for (int r = 1; r <= 8; ++r)
                    for (int c = 1; c <= 8; ++c) EXPECT_NE(g.st.SectorMap[r][c], kEnemy);
            } else {
                EXPECT_EQ(g.st.QuadEnemyCount, 1);
                EXPECT_EQ(g.st.DockedEnemies, d.docked);
                EXPECT_EQ(g.st.EnemyBase[5], d.baseStrength);
            }
            // Docked or not, the ship must not overwrite the sector of the starbase next to it.
            EXPECT_EQ(g.st.SectorMap[1][2], kEnemyBase);
        });
}

// The last four cases each break one condition: the ship must be damaged, the starbase above a
// quarter of its 5000 (exactly 1250 is too little), a berth free among the six, and the starbase
// still in enemy hands.
INSTANTIATE_TEST_SUITE_P(Cases, DockTest,
                         ::testing::Values(Dock{"Damaged", 50, 5000, 0, false, true},
                                           Dock{"BarelyFighting", 20, 1500, 2, false, true},
                                           Dock{"AlmostFull", 99, 5000, 5, false, true},
                                           Dock{"FullStrengthStays", 100, 5000, 0, false, false},
                                           Dock{"StarbaseAtAQuarter", 50, 1250, 0, false, false},
                                           Dock{"DockFull", 50, 5000, 6, false, false},
                                           Dock{"StarbaseCaptured", 50, 5000, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Across the galaxy -----------------------------------------------------------

int EnemyTotal(const GameState& st) {
    // Adds the hundreds of all 64 entries, the ship's quadrant included. Ships in the enemy
    // starbase's dock are in no quadrant, so a caller that checks for lost ships has to add them.
    int n = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) n += EnemiesOf(st.Galaxy[r][c]);
    return n;
}
int CloakedTotal(const GameState& st) {
    // Cloaked ships are counted in a table of their own, so this sum is separate from the one
    // above.
    int n = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) n += st.CloakedShips[r][c];
    return n;
}

// Every quadrant but the ship's holds nine: none may receive more, so nothing
// moves and every quadrant still holds nine.
TEST_F(EnemyTurnTest, AQuadrantOfNineNeverReceivesMore) {
    OverSeeds(
        100,
        [&] {
            for (int r = 1; r <= 8; ++r)
                for (int c = 1; c <= 8; ++c)
                    if (r != 4 || c != 4) g.st.Galaxy[r][c] = 900;
        },
        [&] { MoveAll(g); },
        [&](const std::vector<std::string>&) {
            // No starbase is set up, so nothing may be picked off either, and the entries must be
            // exactly as they were.
            for (int r = 1; r <= 8; ++r)
                for (int c = 1; c <= 8; ++c) EXPECT_EQ(g.st.Galaxy[r][c], (r == 4 && c == 4) ? 0 : 900);
        });
}

// Groups crowd round the ship's quadrant and never enter it: they come in only
// through the enemy starbase.
TEST_F(EnemyTurnTest, GroupsNeverEnterTheShipsQuadrant) {
    int moved = 0;
    OverSeeds(
        200,
        [&] {
            for (int r = 3; r <= 5; ++r)
                for (int c = 3; c <= 5; ++c)
                    if (r != 4 || c != 4) g.st.Galaxy[r][c] = 500;
        },
        [&] { MoveAll(g); },
        [&](const std::vector<std::string>&) {
            EXPECT_EQ(g.st.Galaxy[4][4], 0);
            // Eight neighbours with five ships each: the groups may merge or spread out, but no
            // ship disappears.
            EXPECT_EQ(EnemyTotal(g.st), 40);
            for (int r = 3; r <= 5; ++r)
                for (int c = 3; c <= 5; ++c)
                    if ((r != 4 || c != 4) && g.st.Galaxy[r][c] != 500) {
                        // The return after the first change counts a run once, however many groups
                        // moved in it.
                        ++moved;
                        return;
                    }
        });
    EXPECT_GT(moved, 100);
}

// The galaxy wraps round for enemy groups: ships leaving row 1 northwards arrive in
// row 8, leaving column 8 eastwards in column 1.
TEST_F(EnemyTurnTest, GroupsWrapRoundTheGalaxysEdges) {
    int row8 = 0, col1 = 0;
    OverSeeds(
        200,
        [&] {
            g.st.Galaxy[1][3] = 900;
            g.st.Galaxy[5][8] = 900;
        },
        [&] { MoveAll(g); },
        [&](const std::vector<std::string>&) {
            // Two groups of nine. A ship lost or doubled on its way round the edge would show
            // here.
            EXPECT_EQ(EnemyTotal(g.st), 18);
            // Each comparison adds 0 or 1, so these lines count quadrants that hold enemies and
            // not the ships in them.
            for (int c = 1; c <= 8; ++c) row8 += EnemiesOf(g.st.Galaxy[8][c]) > 0;
            for (int r = 1; r <= 8; ++r) col1 += EnemiesOf(g.st.Galaxy[r][1]) > 0;
        });
    EXPECT_GT(row8, 20);
    EXPECT_GT(col1, 20);
}

// With the ship in the enemy starbase's quadrant, groups gather towards it.
TEST_F(EnemyTurnTest, GroupsGatherRoundTheEnemyStarbaseWhileTheShipIsThere) {
    int near = 0, far = 0;
    OverSeeds(
        100,
        [&] {
            AddEnemyBase(1, 1, 20000);
            g.st.EnemyBaseMaxStrength = 20000;
            g.st.Galaxy[4][8] = 900;
        },
        [&] { MoveAll(g); },
        [&](const std::vector<std::string>&) {
            // The group starts in (4,8) and the ship is in (4,4). Column 7 is one step towards it;
            // column 1 is one step the other way, round the edge. A drift with no pull would
            // favour neither.
            near += EnemiesOf(g.st.Galaxy[4][7]) + EnemiesOf(g.st.Galaxy[3][7]) + EnemiesOf(g.st.Galaxy[5][7]);
            far += EnemiesOf(g.st.Galaxy[4][1]) + EnemiesOf(g.st.Galaxy[3][1]) + EnemiesOf(g.st.Galaxy[5][1]);
        });
    EXPECT_GT(near, 3 * far);
}

// A starbase (or the enemy starbase) picks off the enemies of its own quadrant, and
// the player's record of it follows once the player knows the quadrant.
TEST_F(EnemyTurnTest, StarbasesPickOffTheEnemiesOfTheirQuadrant) {
    int kills = 0, runs = 300;
    OverSeeds(
        runs,
        [&] {
            g.st.Galaxy[2][2] = 320;
            // The player's record starts equal to the truth, which makes the quadrant a known one.
            // After the turn it must show a kill at once.
            g.st.KnownGalaxy[2][2] = 320;
            g.st.StarbaseTable[2][1] = g.st.StarbaseTable[2][2] = 2;
            g.st.StarbaseTable[2][3] = 50000;
        },
        [&] { MoveAll(g); },
        [&](const std::vector<std::string>&) {
            const int16_t v = g.st.Galaxy[2][2];
            // At most one ship falls in a turn: 320 becomes 220, with starbase 2 and the absence
            // of star systems unchanged.
            EXPECT_TRUE(v == 320 || v == 220) << v;
            EXPECT_EQ(g.st.KnownGalaxy[2][2], v);
            kills += v == 220;
        });
    // 0.21 is 0.3 * 0.7, the variance of one run, which makes the bound about 0.106 over 300 runs.
    EXPECT_NEAR(static_cast<double>(kills) / runs, 0.3, 4 * std::sqrt(0.21 / runs));
}

// A starbase that called for help and destroys its last attacker has staved off
// the attack itself; with attackers left it is still waiting for the ship.
TEST_F(EnemyTurnTest, ABesiegedStarbaseThatDestroysItsLastAttackerIsRelieved) {
    // 110 is one enemy at starbase 1, 210 is two. A kill turns the first into 10, the end of the
    // siege, and the second into 110, which leaves one attacker.
    for (const int16_t value : {110, 210}) {
        int kills = 0;
        OverSeeds(
            60,
            [&] {
                g.st.Galaxy[2][2] = value;
                g.st.StarbaseTable[1][1] = g.st.StarbaseTable[1][2] = 2;
                g.st.StarbaseTable[1][3] = 50000;
                // -1 marks a starbase that has called for help; zero means no call is open.
                g.st.StarbaseDistress[1] = -1;
            },
            [&] { MoveAll(g); },
            [&](const std::vector<std::string>&) {
                if (g.st.Galaxy[2][2] == value) {
                    // Without a kill nothing is settled, so the call stays open whichever entry is
                    // being played.
                    EXPECT_EQ(g.st.StarbaseDistress[1], -1);
                    return;
                }
                ++kills;
                const bool lastOne = value == 110;
                EXPECT_EQ(g.st.StarbaseDistress[1], lastOne ? 0 : -1);
                // A call that the starbase had to settle by itself counts as not saved, although
                // the starbase still stands.
                EXPECT_EQ(g.st.StarbasesNotSaved, lastOne ? 1 : 0);
                // The player had no record of this quadrant. A kill that comes with a message also
                // brings the record up to date.
                EXPECT_EQ(g.st.KnownGalaxy[2][2], g.st.Galaxy[2][2]);
                ASSERT_EQ(shell.messages.size(), 1u);
                EXPECT_NE(shell.messages[0].text.find(lastOne ? "WE HAVE STAVED OFF THE ATTACK, CORSAVEL "
                                                              : "WE ARE STILL WAITING FOR YOUR HELP, CORSAVEL "),
                          std::string::npos);
            });
        EXPECT_GT(kills, 5) << value;
    }
}

// -1 in the player's record means the quadrant is unknown. The moves of a turn may change the
// galaxy itself but must not reveal an entry the player has not seen.
TEST_F(EnemyTurnTest, AnUnknownQuadrantsRecordStaysUnknown) {
    OverSeeds(
        30, [&] { g.st.Galaxy[2][2] = 320; }, [&] { MoveAll(g); },
        [&](const std::vector<std::string>&) { EXPECT_EQ(g.st.KnownGalaxy[2][2], -1); });
}

// Away from the ship the enemy starbase takes ships into its dock and sends them
// out, never holding fewer than none or more than six; a captured one does neither.
TEST_F(EnemyTurnTest, TheEnemyStarbasesDockKeepsItsCountsElsewhere) {
    for (bool captured : {false, true}) {
        int changes = 0;
        OverSeeds(
            300,
            [&] {
                // Entry 0 tells whether the starbase is captured, 1 and 2 its quadrant, 3 and 4
                // its sector and 5 its strength. Quadrant (7,2) is not the ship's, so this is the
                // traffic of a dock out of the ship's sight.
                g.st.EnemyBase[0] = captured ? 1 : 0;
                g.st.EnemyBase[1] = 7;
                g.st.EnemyBase[2] = 2;
                g.st.EnemyBase[3] = g.st.EnemyBase[4] = 4;
                g.st.EnemyBase[5] = 5000;
                g.st.DockedEnemies = 3;
                g.st.Galaxy[7][2] = 300;
            },
            [&] { MoveAll(g); },
            [&](const std::vector<std::string>&) {
                EXPECT_GE(g.st.DockedEnemies, 0);
                EXPECT_LE(g.st.DockedEnemies, 6);
                // Ships only change places between the quadrant and the dock, but
                // for one the starbase's quadrant may lose as any starbase's does.
                const int total = EnemyTotal(g.st) + g.st.DockedEnemies;
                EXPECT_TRUE(total == 6 || total == 5) << total;
                if (g.st.DockedEnemies != 3) ++changes;
            });
        // Both halves of the loop use the same setup apart from the capture, so the dock standing
        // still in one and changing in more than 30 runs of the other is due to the capture alone.
        if (captured)
            EXPECT_EQ(changes, 0);
        else
            EXPECT_GT(changes, 30);
    }
}

// ---- Cloaked ships across the galaxy ---------------------------------------------

TEST_F(EnemyTurnTest, CloakedShipsArriveInTheShipsQuadrantOnFreeSectors) {
    int arrivals = 0;
    OverSeeds(
        300,
        [&] {
            // The first sector tried, the ship's own mirrored across the diagonal, is
            // the ship's: newcomers take random free sectors, never these two.
            AddEnemy(4, 5);
            // Three ships to the east and two to the north of the ship's quadrant, five in all, so
            // even if all of them come in there are no more than five to list.
            g.st.CloakedShips[4][5] = 3;
            g.st.CloakedShips[3][4] = 2;
            AddStarSystem(5, 4);
        },
        [&] { MoveAll(g); },
        [&](const std::vector<std::string>& log) {
            // Ships change quadrants here and are neither made nor lost, whether or not any
            // reached the ship.
            EXPECT_EQ(CloakedTotal(g.st), 5);
            const int here = g.st.CloakedShips[4][4];
            EXPECT_LE(here, 5);
            if (here == 0) return;
            ++arrivals;
            const auto told = LinesWith(log, "detected entering quadrant.");
            ASSERT_GE(told.size(), 1u);
            // One arrival with nobody leaving has a single possible wording. In other runs ships
            // may come in groups or go out again, so the exact text is left open.
            if (here == 1 && CountWith(log, "leaving quadrant.") == 0) {
                EXPECT_EQ(told, std::vector<std::string>{"Cloaked ship detected entering quadrant."});
            }
            EXPECT_GE(Sounds("WARNCLOK.WAV"), 1);
            // Holds each sector once. Two newcomers placed on the same sector would make it
            // smaller than the number of ships here.
            std::set<std::pair<int, int>> sectors;
            for (int s = 1; s <= here; ++s) {
                const int r = g.st.QuadCloaked[s][1], c = g.st.QuadCloaked[s][2];
                // Fatal on failure, because the next line uses both numbers to index the sector
                // map.
                ASSERT_TRUE(r >= 1 && r <= 8 && c >= 1 && c <= 8);
                EXPECT_EQ(g.st.SectorMap[r][c], kCloaked);
                EXPECT_EQ(g.st.QuadCloakedStrength[s], 100);
                sectors.insert({r, c});
            }
            EXPECT_EQ(static_cast<int>(sectors.size()), here);
            EXPECT_EQ(g.st.SectorMap[4][5], kEnemy);
            EXPECT_EQ(g.st.SectorMap[5][4], kStarSystem);
        });
    EXPECT_GT(arrivals, 20);
}

// Ships that leave take their sectors with them; a ship too weak to hold its cloak
// cannot leave.
TEST_F(EnemyTurnTest, CloakedShipsLeaveTheShipsQuadrantButTheWeakStay) {
    int departures = 0;
    OverSeeds(
        400,
        [&] {
            // The weak ship is put in the middle of the list, so when the first ship leaves, the
            // list has to close up and the weak ship's sector and strength have to move together.
            AddCloaked(1, 1, 100);
            AddCloaked(8, 8, 15);
            AddCloaked(1, 8, 100);
        },
        [&] { MoveAll(g); },
        [&](const std::vector<std::string>& log) {
            EXPECT_EQ(CloakedTotal(g.st), 3);
            const int here = g.st.CloakedShips[4][4];
            int listed = 0, weak = 0;
            // All five slots are read, also those past the count. Row 0 is an empty slot, and a
            // ship found beyond the count would mean that a departure left a gap in the list.
            for (int s = 1; s <= 5; ++s) {
                const int r = g.st.QuadCloaked[s][1], c = g.st.QuadCloaked[s][2];
                if (r == 0) continue;
                EXPECT_LE(s, here);
                ++listed;
                EXPECT_EQ(g.st.SectorMap[r][c], kCloaked);
                weak += g.st.QuadCloakedStrength[s] == 15;
            }
            EXPECT_EQ(listed, here);
            // Exactly one ship of strength 15 shows both that it did not leave and that its
            // strength was not copied to another slot.
            EXPECT_EQ(weak, 1);
            // Counts the codes on the map apart from the list, so a ship that left but whose
            // sector was never cleared is noticed.
            int onMap = 0;
            for (int r = 1; r <= 8; ++r)
                for (int c = 1; c <= 8; ++c) onMap += g.st.SectorMap[r][c] == kCloaked;
            EXPECT_EQ(onMap, here);
            if (CountWith(log, "entering quadrant.") > 0) return;  // some came back
            // The weak ship stays, so at least one is here. Two here means one left, told in the
            // singular; one here means both strong ships left, told in a single plural line.
            if (here < 3) {
                ++departures;
                EXPECT_EQ(CountWith(log, here == 2 ? "Cloaked ship detected leaving quadrant."
                                                   : "Cloaked ships detected leaving quadrant."),
                          1);
            } else {
                EXPECT_EQ(CountWith(log, "leaving quadrant."), 0);
            }
        });
    EXPECT_GT(departures, 20);
}

// Cloaked ships in the quadrant the ship has just left tend to follow it.
TEST_F(EnemyTurnTest, CloakedShipsFollowTheShipFromTheQuadrantItLeft) {
    int followed = 0, strayed = 0;
    OverSeeds(
        300,
        [&] {
            g.st.PrevQuadRow = 4;
            g.st.PrevQuadCol = 6;
            g.st.CloakedShips[4][6] = 4;
        },
        [&] { MoveAll(g); },
        [&](const std::vector<std::string>&) {
            // The ship is in (4,4), two columns west of the quadrant it left. A cloaked ship in
            // column 5 is on its way and one in column 4 has caught up, while column 7 is a step
            // in the opposite direction.
            followed += g.st.CloakedShips[4][5] + g.st.CloakedShips[4][4];
            strayed += g.st.CloakedShips[4][7];
        });
    EXPECT_GT(followed, 2 * strayed);
}

// ---- The enemy starbase in the ship's quadrant -----------------------------------

struct Edge {
    const char* name;
    int dRow, dCol;      // where the neighbour with ships lies
    int pinRow, pinCol;  // the edge they come in on (0: not pinned)
};
QV_PRINTS_CASE_NAME(Edge)

class ArrivalTest : public EnemyTurnTest, public ::testing::WithParamInterface<Edge> {};

// Sector rows run from 1 in the north to 8 in the south and columns from 1 in the west to 8 in the
// east, so ships from the north appear in row 1. A diagonal neighbour pins the row and leaves the
// column open.
TEST_P(ArrivalTest, NewcomersEnterOnTheEdgeFacingWhereTheyCameFrom) {
    const Edge& e = GetParam();
    int arrivals = 0;
    OverSeeds(
        200,
        [&] {
            AddEnemyBase(4, 6, 5000);
            g.st.Galaxy[4 + e.dRow][4 + e.dCol] = 300;
        },
        [&] { EnemyBaseStep(g); },
        [&](const std::vector<std::string>& log) {
            for (const auto& l : LinesWith(log, "Zoraki entering quadrant in sector")) {
                int row = 0, col = 0;
                ASSERT_EQ(std::sscanf(l.c_str(), "Zoraki entering quadrant in sector %d , %d", &row, &col), 2) << l;
                if (e.pinRow) {
                    EXPECT_EQ(row, e.pinRow) << l;
                }
                if (e.pinCol) {
                    EXPECT_EQ(col, e.pinCol) << l;
                }
                ++arrivals;
            }
            // Each of the three ships is still next door, in the quadrant or already in the dock.
            // A ship counted in two of these places, or in none, breaks the sum.
            EXPECT_EQ(
                EnemiesOf(g.st.Galaxy[4 + e.dRow][4 + e.dCol]) + EnemiesOf(g.st.Galaxy[4][4]) + g.st.DockedEnemies, 3);
        });
    EXPECT_GT(arrivals, 40);
}

INSTANTIATE_TEST_SUITE_P(Neighbours, ArrivalTest,
                         ::testing::Values(Edge{"North", -1, 0, 1, 0}, Edge{"NorthEast", -1, 1, 1, 0},
                                           Edge{"East", 0, 1, 0, 8}, Edge{"SouthEast", 1, 1, 8, 0},
                                           Edge{"South", 1, 0, 8, 0}, Edge{"SouthWest", 1, -1, 8, 0},
                                           Edge{"West", 0, -1, 0, 1}, Edge{"NorthWest", -1, -1, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Newcomers either join the quadrant's list where they stand or fly to the dock;
// the lists, the map and the counts agree either way.
TEST_F(EnemyTurnTest, NewcomersStayToFightOrDock) {
    int stayed = 0, docked = 0;
    OverSeeds(
        200,
        [&] {
            AddEnemyBase(4, 6, 5000);
            g.st.Galaxy[3][4] = 900;
            g.st.Galaxy[5][4] = 900;
        },
        [&] { EnemyBaseStep(g); },
        [&](const std::vector<std::string>& log) {
            const int here = EnemiesOf(g.st.Galaxy[4][4]);
            // The hundreds of the galaxy's entry and the length of the list are two records of one
            // number, and a newcomer must raise both or neither.
            EXPECT_EQ(here, g.st.QuadEnemyCount);
            EXPECT_EQ(here + g.st.DockedEnemies + EnemiesOf(g.st.Galaxy[3][4]) + EnemiesOf(g.st.Galaxy[5][4]), 18);
            for (int s = 1; s <= g.st.QuadEnemyCount; ++s) {
                ASSERT_GE(g.st.QuadEnemies[s][1], 1);
                EXPECT_EQ(g.st.SectorMap[g.st.QuadEnemies[s][1]][g.st.QuadEnemies[s][2]], kEnemy);
                // Newcomers arrive with differing damage, from 11, which is already disabled, up
                // to full strength.
                EXPECT_GE(g.st.QuadEnemyStrength[s], 11);
                EXPECT_LE(g.st.QuadEnemyStrength[s], 100);
            }
            EXPECT_EQ(g.st.SectorMap[4][6], kEnemyBase);
            // The dock starts empty, so it holds the dockings less the departures. The difference
            // is used because a ship may leave the dock within the same step.
            EXPECT_EQ(CountWith(log, "Zoraki docking at starbase.") - CountWith(log, "leaving dock"),
                      g.st.DockedEnemies);
            stayed += here;
            docked += g.st.DockedEnemies;
        });
    EXPECT_GT(stayed, 50);
    EXPECT_GT(docked, 50);
}

// With nine ships in the quadrant, none comes in and none leaves the dock.
TEST_F(EnemyTurnTest, ANineShipQuadrantTakesNoMore) {
    OverSeeds(
        100,
        [&] {
            // Nine ships fill the quadrant, while forty more wait next door and four in the dock.
            // Both ways in are under pressure, so a missing limit on either would show within the
            // 100 runs.
            const int cells[9][2] = {{1, 1}, {1, 3}, {1, 5}, {1, 7}, {2, 2}, {6, 6}, {7, 1}, {8, 3}, {8, 8}};
            for (const auto& c : cells) AddEnemy(c[0], c[1]);
            AddEnemyBase(4, 6, 5000);
            g.st.DockedEnemies = 4;
            for (int r = 3; r <= 5; ++r)
                for (int c = 3; c <= 5; ++c)
                    if (r != 4 || c != 4) g.st.Galaxy[r][c] = 500;
        },
        [&] { EnemyBaseStep(g); },
        [&](const std::vector<std::string>& log) {
            EXPECT_EQ(g.st.QuadEnemyCount, 9);
            EXPECT_EQ(g.st.Galaxy[4][4], 900);
            EXPECT_EQ(g.st.DockedEnemies, 4);
            EXPECT_EQ(CountWith(log, "entering quadrant") + CountWith(log, "leaving dock"), 0);
        });
}

// A captured starbase takes no ships in and sends none out; newcomers stay.
TEST_F(EnemyTurnTest, ACapturedStarbaseReceivesNoShipsAndSendsNone) {
    int came = 0;
    OverSeeds(
        100,
        [&] {
            AddEnemyBase(4, 6, 5000, true);
            g.st.DockedEnemies = 3;
            g.st.Galaxy[3][4] = 900;
        },
        [&] { EnemyBaseStep(g); },
        [&](const std::vector<std::string>& log) {
            // The three already docked stay where they are, neither joined by newcomers nor sent
            // out to fight.
            EXPECT_EQ(g.st.DockedEnemies, 3);
            EXPECT_EQ(CountWith(log, "docking") + CountWith(log, "leaving dock"), 0);
            EXPECT_EQ(EnemiesOf(g.st.Galaxy[4][4]), g.st.QuadEnemyCount);
            // The quadrant began without enemies, so its count is the number of ships that came
            // in.
            came += g.st.QuadEnemyCount;
        });
    EXPECT_GT(came, 10);
}

TEST_F(EnemyTurnTest, DockedShipsLeaveBySectorsNextToTheStarbase) {
    int left = 0;
    OverSeeds(
        200,
        [&] {
            AddEnemyBase(6, 6, 5000);
            g.st.DockedEnemies = 5;
        },
        [&] { EnemyBaseStep(g); },
        [&](const std::vector<std::string>& log) {
            // No other enemies are set up, so the number missing from the dock must match the
            // messages, the list and the galaxy's entry alike.
            const int out = 5 - g.st.DockedEnemies;
            EXPECT_EQ(CountWith(log, "Zoraki leaving dock in sector"), out);
            EXPECT_EQ(g.st.QuadEnemyCount, out);
            EXPECT_EQ(EnemiesOf(g.st.Galaxy[4][4]), out);
            for (int s = 1; s <= out; ++s) {
                EXPECT_LE(std::abs(g.st.QuadEnemies[s][1] - 6), 1);
                EXPECT_LE(std::abs(g.st.QuadEnemies[s][2] - 6), 1);
                // A ship leaves the dock repaired: it is at full strength and is not marked as
                // captured.
                EXPECT_EQ(g.st.QuadEnemyStrength[s], 100);
                EXPECT_EQ(g.st.QuadEnemyCaptured[s], 0);
            }
            left += out;
        });
    EXPECT_GT(left, 30);
}

// ---- Starbases fire --------------------------------------------------------------

struct Guns {
    const char* name;
    int32_t energy;
    bool fires;
};
QV_PRINTS_CASE_NAME(Guns)

class StarbaseGunsTest : public EnemyTurnTest, public ::testing::WithParamInterface<Guns> {};

// The starbase at (8,8) fires at the nearer of two enemies while it keeps a tenth
// of its full 50000: 120/3 + 20 + 1..20 + 10 = 71..90 units, five times that in energy.
TEST_P(StarbaseGunsTest, FiresAtTheNearestEnemyAboveATenthOfItsEnergy) {
    const Guns& gun = GetParam();
    OverSeeds(
        20,
        [&] {
            AddStarbase(1, 8, 8, gun.energy);
            AddEnemy(1, 1);
            AddEnemy(5, 8);
        },
        [&] { Firing(g); },
        [&](const std::vector<std::string>& log) {
            EXPECT_EQ(CountWith(log, "Starbase firing at the enemy..."), gun.fires ? 1 : 0);
            // The energy spent and the strength lost are measured separately and compared below,
            // so that a shot paid for but not delivered, or the reverse, is noticed.
            const int spent = gun.energy - g.st.StarbaseTable[1][3];
            const int lost = 100 - g.st.QuadEnemyStrength[2];
            // The nearer enemy is second in the list. A starbase that simply took the first one
            // would damage this slot.
            EXPECT_EQ(g.st.QuadEnemyStrength[1], 100);
            if (gun.fires) {
                EXPECT_GE(lost, 71);
                EXPECT_LE(lost, 90);
                EXPECT_EQ(spent, 5 * lost);
                // A ship with fewer than 20 left is disabled: a loss of 81 leaves 19, while a loss
                // of 80 leaves 20, which is only damaged.
                EXPECT_EQ(LinesWith(log, "Zoraki in sector"),
                          std::vector<std::string>{std::string("Zoraki in sector 5 , 8 is ") +
                                                   (lost > 80 ? "disabled." : "damaged.")});
                EXPECT_EQ(Sounds("SBSHOOT.WAV"), 1);
            } else {
                EXPECT_EQ(spent, 0);
                EXPECT_EQ(lost, 0);
            }
        });
}

INSTANTIATE_TEST_SUITE_P(Energies, StarbaseGunsTest,
                         ::testing::Values(Guns{"Full", 50000, true}, Guns{"ATenth", 5000, true},
                                           Guns{"BelowATenth", 4999, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Outcome {
    const char* name;
    int strength;  // before the shot, adjacent to the starbase: 151..170 units
    int mission;
    const char* word;  // the line's ending
    int killTarget;    // after the shot, from 10
};
QV_PRINTS_CASE_NAME(Outcome)

class StarbaseShotTest : public EnemyTurnTest, public ::testing::WithParamInterface<Outcome> {};

// At a distance of 1 the shot is 120 + 20 + 1..20 + 10. A strength of 150 can never survive that,
// and 200 keeps 30 to 49, damaged but not disabled, so each case has one outcome for all seeds.
TEST_P(StarbaseShotTest, TheShotsOutcomeIsTold) {
    const Outcome& o = GetParam();
    OverSeeds(
        20,
        [&] {
            g.st.MissionType = static_cast<int16_t>(o.mission);
            g.st.KillTarget = 10;
            g.st.EnemiesLeft = 10;
            AddStarbase(1, 4, 6, 50000);
            AddEnemy(4, 7, o.strength);
            // Farther away, so it is not the target. The one-line list in the check would show a
            // second shot if there were one.
            AddEnemy(1, 1, 20);
        },
        [&] { Firing(g); },
        [&](const std::vector<std::string>& log) {
            EXPECT_EQ(LinesWith(log, "Zoraki in sector"),
                      std::vector<std::string>{std::string("Zoraki in sector 4 , 7 is ") + o.word});
            // The same kill lowers the target from 10 to 9 in mission 0 and leaves it alone in
            // mission 3.
            EXPECT_EQ(g.st.KillTarget, o.killTarget);
        });
}

INSTANTIATE_TEST_SUITE_P(Outcomes, StarbaseShotTest,
                         ::testing::Values(Outcome{"Destroyed", 150, 0, "destroyed!", 9},
                                           Outcome{"DestroyedInPractice", 150, 3, "destroyed!", 10},
                                           Outcome{"Damaged", 200, 0, "damaged.", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Adjacent, the shot is 151..170: an enemy of exactly that strength is captured and
// one left with 1..19 is disabled. Over the seeds all four outcomes are told.
TEST_F(EnemyTurnTest, AStarbaseShotCanCaptureOrDisable) {
    std::map<std::string, int> told;
    OverSeeds(
        200,
        [&] {
            g.st.MissionType = 0;
            g.st.KillTarget = 10;
            AddStarbase(1, 4, 6, 50000);
            // Of the twenty possible shots, 151 to 164 leave 14 to 1 and disable, 165 captures,
            // and 166 to 170 destroy. The capture is a single value out of twenty, hence the 200
            // seeds.
            AddEnemy(4, 7, 165);
        },
        [&] { Firing(g); },
        [&](const std::vector<std::string>& log) {
            const auto lines = LinesWith(log, "Zoraki in sector 4 , 7 is ");
            ASSERT_EQ(lines.size(), 1u);
            const std::string word = lines[0].substr(std::string("Zoraki in sector 4 , 7 is ").size());
            ++told[word];
            // A shot costs five times its units, so the energy spent gives back the damage: 825
            // spent means 165 units, which leaves 0.
            const int s = 165 - (50000 - g.st.StarbaseTable[1][3]) / 5;
            if (word == "captured.") {
                EXPECT_EQ(s, 0);
                EXPECT_EQ(g.st.QuadEnemyCaptured[1], 1);
                // A captured ship counts towards the target just as a destroyed one does.
                EXPECT_EQ(g.st.KillTarget, 9);
            } else if (word == "destroyed!") {
                EXPECT_LT(s, 0);
                EXPECT_EQ(g.st.QuadEnemies[1][1], 0);
                EXPECT_EQ(g.st.SectorMap[4][7], kEmpty);
            } else if (word == "disabled.") {
                EXPECT_GE(s, 1);
                EXPECT_LE(s, 19);
                EXPECT_GE(Sounds("DISABLE.WAV"), 1);
            } else {
                // Even the weakest shot leaves no more than 14, so "damaged." cannot come up, and
                // any further word is an error.
                ADD_FAILURE() << word;
            }
        });
    // Looking up a word that was never told adds it with a count of 0, so a missing outcome fails
    // the check.
    EXPECT_GT(told["captured."], 0);
    EXPECT_GT(told["destroyed!"], 0);
    EXPECT_GT(told["disabled."], 0);
}

// The enemy starbase fires at the ship: 110/2 + 20 + 1..10 + 5 = 81..90, times 8.
TEST_F(EnemyTurnTest, TheEnemyStarbaseFiresAtTheShip) {
    int hits = 0;
    OverSeeds(
        30,
        [&] {
            g.st.Shields = 2000;
            // Set by hand, because HitShip, which works it out from the ship's last move, does not
            // run here. At 0.9 the starbase cannot miss, so all 30 runs count as hits.
            g.st.EvadeChance = 0.9f;
            AddEnemyBase(4, 6, 5000);
        },
        [&] { Firing(g); },
        [&](const std::vector<std::string>& log) {
            ASSERT_EQ(CountWith(log, "The Zoraki Starbase is firing at us..."), 1);
            const auto lines = LinesWith(log, "unit hit from Zoraki Starbase **");
            ASSERT_EQ(lines.size(), 1u);
            int h = 0;
            ASSERT_EQ(std::sscanf(lines[0].c_str(), "** %d unit hit", &h), 1);
            EXPECT_EQ(h % 8, 0);
            EXPECT_GE(h, 81 * 8);
            EXPECT_LE(h, 90 * 8);
            // Towards the ship, one unit of hit costs the starbase one unit of strength, so both
            // sides lose the same amount.
            EXPECT_EQ(g.st.EnemyBase[5], 5000 - h);
            EXPECT_EQ(g.st.Shields, 2000 - h);
            EXPECT_EQ(
                LinesWith(log, "* Shields down to"),
                std::vector<std::string>{"* Shields down to" + Str(static_cast<long long>(2000 - h)) + " units *"});
            ++hits;
        });
    EXPECT_EQ(hits, 30);
}

struct BaseGun {
    const char* name;
    int16_t enemiesHere;
    int32_t strength;
    bool fires;
};
QV_PRINTS_CASE_NAME(BaseGun)

class EnemyBaseGunTest : public EnemyTurnTest, public ::testing::WithParamInterface<BaseGun> {};

// Guarded by four ships or more, a starbase above half strength leaves the ship to
// them; a weak one fires anyway. It never fires what it cannot pay for.
TEST_P(EnemyBaseGunTest, FiresWhenLightlyGuardedOrWeak) {
    const BaseGun& b = GetParam();
    OverSeeds(
        10,
        [&] {
            g.st.Shields = 2000;
            g.st.EvadeChance = 0.9f;
            AddEnemyBase(4, 6, b.strength);
            // The number of guards is written straight into the galaxy's entry, 400 for four
            // ships, and no ship is placed on the map. The choice to fire rests on this entry.
            g.st.Galaxy[4][4] = b.enemiesHere;
        },
        [&] { Firing(g); },
        [&](const std::vector<std::string>& log) {
            EXPECT_EQ(CountWith(log, "The Zoraki Starbase is firing at us..."), b.fires ? 1 : 0);
        });
}

// 2500 is exactly half of 5000 and still counts as strong, while 2499 is weak. The cheapest shot
// costs 81 * 8 = 648, more than the 640 in the last case.
INSTANTIATE_TEST_SUITE_P(Guards, EnemyBaseGunTest,
                         ::testing::Values(BaseGun{"Alone", 0, 5000, true}, BaseGun{"ThreeShips", 300, 5000, true},
                                           BaseGun{"FourShipsStrong", 400, 2500, false},
                                           BaseGun{"FourShipsWeak", 400, 2499, true},
                                           BaseGun{"CannotPay", 0, 640, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyTurnTest, TheEnemyStarbaseMissesAStillShipRarelyAFastOneOften) {
    for (const float evade : {0.9f, 0.2f}) {
        int misses = 0;
        const int runs = 600;
        OverSeeds(
            runs,
            [&] {
                g.st.Shields = 2000;
                g.st.EvadeChance = evade;
                AddEnemyBase(4, 6, 5000);
            },
            [&] { Firing(g); },
            [&](const std::vector<std::string>& log) {
                const int missed = CountWith(log, "The Zoraki Starbase missed!");
                misses += missed;
                if (missed) {
                    EXPECT_EQ(g.st.Shields, 2000);
                    EXPECT_LT(g.st.EnemyBase[5], 5000);  // a miss is paid for too
                }
            });
        // A miss needs r - 0.1 above the evade chance: never at 0.9, 70% of turns at 0.2.
        const double expected = evade > 0.8f ? 0.0 : 0.7;
        // 0.21 is 0.7 * 0.3, which gives a bound of about 0.075 over 600 runs.
        EXPECT_NEAR(static_cast<double>(misses) / runs, expected, 4 * std::sqrt(0.21 / runs) + 1e-9);
    }
}

// The weakest shot of 648 is more than three times the 100 energy left, so with the shields down
// each hit loses the ship, and at 0.9 each shot hits. Firing returns false when the ship is lost.
TEST_F(EnemyTurnTest, TheEnemyStarbasesShotCanLoseTheShip) {
    OverSeeds(
        10,
        [&] {
            g.st.Shields = 0;
            g.st.Energy = 100;
            g.st.EvadeChance = 0.9f;
            AddEnemyBase(4, 6, 5000);
        },
        [&] { EXPECT_FALSE(Firing(g)); },
        [&](const std::vector<std::string>& log) {
            EXPECT_EQ(CountWith(log, "Inner hull penetrated!"), 1);
            EXPECT_TRUE(TheShipWasLostLast(log));
            EXPECT_EQ(g.st.ShipDestroyed, kTrue);
            EXPECT_EQ(g.st.GameInProgress, kFalse);
        });
}

TEST_F(EnemyTurnTest, ACapturedEnemyStarbaseFiresAtTheEnemies) {
    OverSeeds(
        20,
        [&] {
            g.st.Shields = 2000;
            AddEnemyBase(4, 6, 5000, true);
            // Two sectors from the starbase, the same distance as the ship at (4,4). Both are in
            // reach, so the test shows whom a captured starbase chooses.
            AddEnemy(4, 8);
        },
        [&] { Firing(g); },
        [&](const std::vector<std::string>& log) {
            EXPECT_EQ(CountWith(log, "The Zoraki Starbase is firing..."), 1);
            EXPECT_EQ(CountWith(log, "at us"), 0);
            const int lost = 100 - g.st.QuadEnemyStrength[1];
            EXPECT_GE(lost, 75 + 1 + 5);  // 110/2 + 20, 1..10, 5
            EXPECT_LE(lost, 75 + 10 + 5);
            // The shot is not multiplied by eight here, as it is against the ship, and each unit
            // costs five: 81 units cost 405.
            EXPECT_EQ(g.st.EnemyBase[5], 5000 - 5 * lost);
            EXPECT_EQ(g.st.Shields, 2000);
            EXPECT_EQ(Sounds("ZSBSHOOT.WAV"), 1);
        });
}

// ---- Movem as a whole ------------------------------------------------------------

TEST_F(EnemyTurnTest, MovemEndsTheAttackAndClearsTheRecordsHighlights) {
    Reset(2);
    // The state in which the enemies' shots leave the turn. No enemy is added, so the test sees
    // how Movem closes the turn without any move.
    g.st.AttackPending = kAttackRunning;
    g.views.record.GalaxyBack[3][3] = CellBack::Highlight;
    Movem(g);
    EXPECT_EQ(g.st.AttackPending, 0);
    EXPECT_EQ(g.views.record.GalaxyBack[3][3], CellBack::Normal);
}

// A fault in one ship's move is reported with the step it happened in; the other
// ships still move and the turn is closed.
TEST_F(EnemyTurnTest, AFaultInAMoveIsReportedWithItsStepAndMovemGoesOn) {
    Reset(4);
    g.st.SkillLevel = 10;
    AddEnemy(2, 2);
    g.st.QuadEnemies[1][1] = 9;  // a sector outside the quadrant
    // Comes after the faulty ship in the list, so it gets its move only if the loop goes on past
    // the fault.
    AddEnemy(6, 6);
    g.st.AttackPending = kAttackRunning;
    shell.answers = {kIgnore, kIgnore, kIgnore};
    Movem(g);
    ASSERT_EQ(ErrorReports().size(), 1u);
    EXPECT_NE(ErrorReports()[0].find("Procedure: ZORARIV:Movem"), std::string::npos);
    // The report carries the name of the step that was running, so a fault in one part of Movem
    // can be told from a fault in another.
    EXPECT_NE(ErrorReports()[0].find("Additional Information: Move1"), std::string::npos);
    // At skill 10 a ship of full strength draws at least one step, so the second ship must be
    // heard moving.
    EXPECT_GE(Sounds("ZMOVE.WAV"), 1);
    EXPECT_EQ(g.st.AttackPending, 0);
}

}  // namespace
}  // namespace qv::test
