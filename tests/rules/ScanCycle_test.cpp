/*
 * Lays out one quadrant by hand, runs SRS over it and checks what the scan leaves behind: object
 * codes in SectorMap, icons and ring position in the scan view, and questions, windows and
 * repaints recorded by the scripted shell. Quad fills the lists in the game record, and each test
 * then changes the flags it is about before calling SRS. BattleNear is checked straight on the
 * record, without a scan. The record and the shell's recordings live as long as the fixture, so a
 * second scan in one test starts from what the first one left.
 */
#include "tactical/ScanCycle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Windows.h"
#include "core/Startup.h"
#include "support/ScriptedShell.h"
#include "tactical/Quadrant.h"
#include "support/TestGame.h"

namespace qv {
namespace {

// A quadrant laid out by hand: the ship at (4, 4) of quadrant (2, 3), lists filled
// as the quadrant setup leaves them, and the entry attack already made here.
struct Quad : test::TestGame {
    // Slots and sectors count from 1, as the lists do. The last quadrant equals the present one,
    // so a scan sees no new entry unless a test changes LastQuadRow or LastQuadCol.
    Quad() {
        GameState& st = g.st;
        st.GameInProgress = kTrue;
        st.QuadRow = 2;
        st.QuadCol = 3;
        st.SectorRow = 4;
        st.SectorCol = 4;
        st.LastQuadRow = 2;
        st.LastQuadCol = 3;
        // Keeps SRS from building the quadrant itself, which would replace the objects placed by
        // hand.
        st.NeedTactical = kFalse;
        // An empty slot is -1 and not 0, because strength 0 already stands for a captured ship.
        for (int s = 1; s <= 10; ++s) st.QuadEnemyStrength[s] = -1;
        for (int s = 1; s <= 5; ++s) st.QuadCloakedStrength[s] = -1;
    }
    // The count becomes the highest slot used, so fill slots from 1 without gaps. The hundreds of
    // the galaxy number follow the count while the rest is kept: slot 2 on a number of 12 gives 2
    // * 100 + 12 % 100 = 212.
    void Enemy(int slot, int row, int col, int strength) {
        g.st.QuadEnemies[slot][1] = static_cast<int16_t>(row);
        g.st.QuadEnemies[slot][2] = static_cast<int16_t>(col);
        g.st.QuadEnemyStrength[slot] = static_cast<int16_t>(strength);
        g.st.QuadEnemyCount = std::max<int16_t>(g.st.QuadEnemyCount, static_cast<int16_t>(slot));
        g.st.Galaxy[2][3] = static_cast<int16_t>(g.st.QuadEnemyCount * 100 + g.st.Galaxy[2][3] % 100);
    }
    // Cloaked ships have their own count per quadrant and leave the galaxy number alone, so they
    // don't appear among its enemies.
    void Cloaked(int slot, int row, int col, int strength) {
        g.st.QuadCloaked[slot][1] = static_cast<int16_t>(row);
        g.st.QuadCloaked[slot][2] = static_cast<int16_t>(col);
        g.st.QuadCloakedStrength[slot] = static_cast<int16_t>(strength);
        g.st.CloakedShips[2][3] = std::max<int16_t>(g.st.CloakedShips[2][3], static_cast<int16_t>(slot));
    }
    // Uses entry 1 of the sector list, so a second call moves the starbase instead of adding one.
    void Starbase(int row, int col) {
        g.st.QuadStarbase = 1;
        g.st.StarbaseSectors[1][1] = static_cast<int16_t>(row);
        g.st.StarbaseSectors[1][2] = static_cast<int16_t>(col);
    }
    // The quadrant is part of the index here: slot first, then row 2 and column 3. Any nonzero
    // value of visited makes the star a visited one, which changes its icon from 4 to 5.
    void Star(int slot, int row, int col, int visited) {
        SolarSystem& s = g.st.SolarSystems[slot][2][3];
        s.SectorRow = static_cast<int16_t>(row);
        s.SectorCol = static_cast<int16_t>(col);
        s.Visited = visited;
        g.st.QuadStars = std::max<int16_t>(g.st.QuadStars, static_cast<int16_t>(slot));
    }
    int Icon(int r, int c) const { return g.views.scan.Icon[r][c]; }
    int Code(int r, int c) const { return g.st.SectorMap[r][c]; }
    // Looks through every message since the shell was made, so one earlier question is enough for
    // true. Tests that need a clean answer per case take a new Quad.
    bool Asked() const {
        for (const auto& m : shell.messages)
            if (m.text == kRaiseShieldsQuestion) return true;
        return false;
    }

};

// Quad stays apart from the gtest class because a test body can then create more of them; a class
// derived from testing::Test alone can't be created that way, its TestBody being pure virtual.
class ScanTest : public ::testing::Test, public Quad {};

TEST_F(ScanTest, TheFullPictureShowsEveryObject) {
    Enemy(1, 1, 1, 100);
    Enemy(2, 1, 2, 0);  // captured
    Star(1, 8, 8, 0);
    Star(2, 8, 1, 4250);
    Starbase(6, 6);
    // Entries 1 and 2 hold the quadrant, 3 and 4 the sector, and entry 0 tells whether the base is
    // captured. AssimilatorPos uses the same places for quadrant and sector.
    g.st.EnemyBase[1] = 2;
    g.st.EnemyBase[2] = 3;
    g.st.EnemyBase[3] = 7;
    g.st.EnemyBase[4] = 7;
    g.st.AssimilatorPos[1] = 2;
    g.st.AssimilatorPos[2] = 3;
    g.st.AssimilatorPos[3] = 2;
    g.st.AssimilatorPos[4] = 7;
    // A mark left over from selecting sectors, which the next scan has to clear.
    g.views.scan.Marked[5][5] = true;
    SRS(g);
    // The code tells what kind of object stands in a sector, the icon also its state: both
    // warbirds have kEnemy, but the captured one shows 3 instead of 2.
    struct Cell {
        int r, c, code, icon;
    } cells[] = {{1, 1, kEnemy, 2},   {1, 2, kEnemy, 3},     {8, 8, kStarSystem, 4}, {8, 1, kStarSystem, 5},
                 {6, 6, kStarbase, 6}, {7, 7, kEnemyBase, 7}, {2, 7, kAssimilator, 12}, {4, 4, kShip, 1},
                 {5, 5, kEmpty, 0}};
    for (const auto& c : cells) {
        EXPECT_EQ(Code(c.r, c.c), c.code) << c.r << "," << c.c;
        EXPECT_EQ(Icon(c.r, c.c), c.icon) << c.r << "," << c.c;
    }
    EXPECT_FALSE(g.views.scan.Marked[5][5]);
    EXPECT_EQ(g.views.scan.RingRow, 4);
    EXPECT_EQ(g.views.scan.RingCol, 4);
    g.st.EnemyBase[0] = 1;  // captured
    SRS(g);
    EXPECT_EQ(Icon(7, 7), 8);
}

// With /FAST the animation repaints are left out, but the scan window still ends
// up showing the picture just built; without it the window repaints as before.
TEST_F(ScanTest, TheNewPictureIsShownAlsoWithFast) {
    // Counts the requests to repaint the scan window; other windows may be repainted too and don't
    // matter here.
    const auto scanRepaints = [&] {
        return std::count(shell.repaints.begin(), shell.repaints.end(), static_cast<int>(frmSRS));
    };
    g.st.FastMode = kTrue;
    SRS(g);
    EXPECT_EQ(scanRepaints(), 1);
    // The recorded repaints add up over scans, so they are emptied before each new count.
    shell.repaints.clear();
    g.st.FastMode = kFalse;
    SRS(g);
    EXPECT_EQ(scanRepaints(), 1);
    shell.repaints.clear();
    g.st.SlowMode = kTrue;
    SRS(g);
    EXPECT_EQ(scanRepaints(), 2);
}

// From the ship at (4, 4) the damaged scanners reach rows 2 to 6 and columns 2 to 6. Icon 11
// stands in the sectors outside that square, except where a star system or a starbase is shown.
TEST_F(ScanTest, DamagedScannersSeeOnlyTwoSectorsAround) {
    Enemy(1, 4, 6, 100);  // two columns away: seen
    Enemy(2, 4, 7, 100);  // three columns away: not seen
    Starbase(8, 8);       // the far corner: seen anyway
    Star(1, 1, 1, 0);
    g.st.SectorMap[1][5] = kEnemy;  // a code from the last full scan stays
    g.st.SystemDamage[2] = 1.5f;
    SRS(g);
    EXPECT_EQ(Icon(4, 6), 2);
    EXPECT_EQ(Icon(4, 7), 11);
    EXPECT_EQ(Icon(8, 8), 6);
    EXPECT_EQ(Icon(1, 1), 4);
    // Rows and columns are measured separately: (6, 6) is two away in both and still seen, while
    // (6, 7) is three columns away and is not.
    EXPECT_EQ(Icon(6, 6), 0);
    EXPECT_EQ(Icon(6, 7), 11);
    EXPECT_EQ(Icon(4, 4), 1);
    EXPECT_EQ(Code(1, 5), kEnemy);
    EXPECT_EQ(Code(4, 7), kEmpty);  // no codes written for moving objects
}

// Both ships get their code in SectorMap whether they can be seen or not; only the icon hides the
// strong one. Strength 19 shows as 9 with or without the flag, and strength 100 goes from 0 to 10
// once the flag is set.
TEST_F(ScanTest, CloakedShipsShowOnlyWhenWeakOrWithShowCloak) {
    Cloaked(1, 1, 1, 100);
    Cloaked(2, 2, 2, 19);
    SRS(g);
    EXPECT_EQ(Icon(1, 1), 0);
    EXPECT_EQ(Icon(2, 2), 9);
    EXPECT_EQ(Code(1, 1), kCloaked);
    EXPECT_EQ(Code(2, 2), kCloaked);
    g.st.ShowCloakFlag = kTrue;
    SRS(g);
    EXPECT_EQ(Icon(1, 1), 10);
    EXPECT_EQ(Icon(2, 2), 9);
}

// Ship and star share one sector, and the star wins both code and icon. The ring position is then
// what still tells where the ship is.
TEST_F(ScanTest, AShipOnAStarSystemStandsInIt) {
    Star(1, 4, 4, 0);
    SRS(g);
    EXPECT_EQ(Code(4, 4), kStarSystem);
    EXPECT_EQ(Icon(4, 4), 4);
    EXPECT_EQ(g.views.scan.RingRow, 4);
    EXPECT_EQ(g.views.scan.RingCol, 4);
}

// The attack is recognised by its traces in the record: the pending flag goes to 0 and the last
// quadrant becomes the present one. Of the large negative values, -32767 and -32766 hold the
// attack back even in a new quadrant, while -32765 lets it through.
TEST_F(ScanTest, TheEntryAttackComesOncePerQuadrantOrWhenPending) {
    struct Case {
        int lastRow, lastCol, pending;
        bool attack;
    } cases[] = {
        {2, 3, 0, false},       // same quadrant, nothing pending
        {2, 3, 1, true},        // an attack is pending
        {5, 5, 0, true},        // a new quadrant
        {5, 5, -32767, false},  // the enemies' turn is running
        {2, 3, -32766, false},
        {5, 5, -32765, true},
    };
    for (const auto& c : cases) {
        // Set again for each case, since a scan with an attack overwrites all three.
        g.st.LastQuadRow = static_cast<int16_t>(c.lastRow);
        g.st.LastQuadCol = static_cast<int16_t>(c.lastCol);
        g.st.AttackPending = static_cast<int16_t>(c.pending);
        SRS(g);
        SCOPED_TRACE(testing::Message() << c.lastRow << "," << c.lastCol << " pending " << c.pending);
        if (c.attack) {
            EXPECT_EQ(g.st.AttackPending, 0);
            EXPECT_EQ(g.st.LastQuadRow, 2);
            EXPECT_EQ(g.st.LastQuadCol, 3);
        } else {
            EXPECT_EQ(g.st.AttackPending, c.pending);
            EXPECT_EQ(g.st.LastQuadRow, c.lastRow);
        }
    }
}

// With shields at 0, an enemy present and the entry flag set, a Yes to the question must lead on
// to the shield window.
TEST_F(ScanTest, BlindAtEntryThePlayerIsAskedToRaiseShields) {
    Enemy(1, 1, 1, 100);
    g.st.SystemDamage[8] = 2;  // library computer out
    g.st.Shields = 0;
    g.st.ShieldSettings[3] = 1;
    shell.answers.push_back(kYes);
    SRS(g);
    ASSERT_TRUE(Asked());
    EXPECT_EQ(shell.messages.back().buttons, 36);
    EXPECT_EQ(shell.messages.back().number, -1);
    EXPECT_NE(std::find(shell.shownWindows.begin(), shell.shownWindows.end(), frmSHE), shell.shownWindows.end());
}

// The first row meets all conditions and the later ones change one thing each, so a failing row
// names the condition that broke. The entry flag counts as set for 1 and for -1.
TEST_F(ScanTest, TheShieldQuestionIsOnlyAskedWhenItMatters) {
    struct Case {
        const char* what;
        int enemies, cloaked, shields, shieldControlDamage, entry;
        bool asked;
    } cases[] = {
        {"enemies, shields down", 1, 0, 0, 0, 1, true},
        {"entry flag -1", 1, 0, 0, 0, -1, true},
        {"not at entry", 1, 0, 0, 0, 0, false},
        {"shields up", 1, 0, 500, 0, 1, false},
        {"shield control damaged", 1, 0, 0, 3, 1, false},
        {"only cloaked ships", 0, 1, 0, 0, 1, false},
    };
    for (const auto& c : cases) {
        // A new game for each case, because messages, answers and list entries of the one before
        // would otherwise carry over.
        Quad fresh;
        fresh.g.st.SystemDamage[2] = 1;
        fresh.g.st.Shields = static_cast<int16_t>(c.shields);
        fresh.g.st.SystemDamage[6] = static_cast<float>(c.shieldControlDamage);
        fresh.g.st.ShieldSettings[3] = c.entry;
        if (c.enemies) fresh.Enemy(1, 1, 1, 100);
        if (c.cloaked) fresh.Cloaked(1, 1, 1, 100);
        fresh.shell.answers.push_back(kNo);
        SRS(fresh.g);
        EXPECT_EQ(fresh.Asked(), c.asked) << c.what;
    }
}

TEST_F(ScanTest, AnEnemyStarbaseHereMeansBattleUnlessCaptured) {
    g.st.EnemyBase[1] = 2;
    g.st.EnemyBase[2] = 3;
    EXPECT_TRUE(BattleNear(g.st));
    g.st.EnemyBase[0] = 1;
    EXPECT_FALSE(BattleNear(g.st));
    // The base is still captured here, so the assimilator alone makes it a battle.
    g.st.AssimilatorPos[1] = 2;
    g.st.AssimilatorPos[2] = 3;
    EXPECT_TRUE(BattleNear(g.st));
}

// A report copies the whole galaxy number: the known 10 has a starbase in its tens and becomes
// 312, while the known 2 has none there and stays, although a starbase of the table stands in that
// quadrant as well.
TEST_F(ScanTest, StarbasesTellTheTruthAboutQuadrantsThePlayerKnows) {
    g.st.StarbaseTable[1][1] = 6;
    g.st.StarbaseTable[1][2] = 6;
    g.st.Galaxy[6][6] = 312;
    g.st.KnownGalaxy[6][6] = 10;  // knows a starbase stands there
    g.st.StarbaseTable[2][1] = 7;
    g.st.StarbaseTable[2][2] = 7;
    g.st.Galaxy[7][7] = 220;
    g.st.KnownGalaxy[7][7] = 2;  // knows only its stars: no report
    SRS(g);
    EXPECT_EQ(g.st.KnownGalaxy[6][6], 312);
    EXPECT_EQ(g.st.KnownGalaxy[7][7], 2);
}

// Undoes the fixture's NeedTactical setting. The 300 asks for three enemies, and the build has to
// come before the drawing for them to show in the same scan.
TEST_F(ScanTest, ANewQuadrantIsBuiltFirst) {
    g.st.NeedTactical = kTrue;
    g.st.Galaxy[2][3] = 300;
    SRS(g);
    EXPECT_EQ(g.st.NeedTactical, kFalse);
    EXPECT_EQ(g.st.QuadEnemyCount, 3);
    // The setup chooses the sectors, so the test counts icons over the whole grid instead of
    // looking at fixed places.
    int shown = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) shown += Icon(r, c) == 2;
    EXPECT_EQ(shown, 3);
}

}  // namespace
}  // namespace qv
