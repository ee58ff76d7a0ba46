/*
 * Deals the galaxy for a new mission with random draws on an 8 by 8 grid whose indices start at 1.
 * Each quadrant is one number, with the enemy count in the hundreds and the starbase number in the
 * tens, so 310 means three enemies and starbase 1. The steps add to these numbers and later ones
 * read what earlier ones placed: the enemy base avoids the starbases, and the start quadrant is
 * judged on all of them. The galaxy and cloaked-ship tables are not cleared here, so they must be
 * empty on entry.
 */
#include "mission/Galaxy.h"

#include <algorithm>

#include "core/Queries.h"
#include "core/Text.h"

namespace qv {
namespace {

// The result is used directly as a row or column, so it has to stay within 1 to 8.
int16_t Random8(Game& g) {
    return static_cast<int16_t>(g.rng.Draw(8));
}

bool AnyQuadrantWithoutEnemies(const GameState& st) {
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            if (st.Galaxy[r][c] < 100) return true;
    return false;
}

bool IsEnemyBaseQuadrant(const GameState& st, int row, int col) {
    return st.EnemyBase[kEnemyBaseQuadRow] >= 1 && st.EnemyBase[kEnemyBaseQuadRow] == row &&
           st.EnemyBase[kEnemyBaseQuadCol] == col;
}

}  // namespace

// Up to skill 10 the number per length unit is half the skill less 3, never below zero: skill 4
// gives none, and skill 10 gives 2, so 6 ships at length 3. Above skill 10 it jumps to 20 per
// unit.
int CloakedShipsFor(int skill, int length) {
    if (skill > 10) return 20 * length;
    long long perLength = RoundEvenInt(skill / 2.0 - 3);
    return static_cast<int>(std::max(0LL, perLength)) * length;
}

int StartEnemiesFor(int skill) {
    return static_cast<int>(RoundEvenInt(skill / 2.0));
}

void PlaceEnemyGroups(Game& g) {
    GameState& st = g.st;
    st.EnemyTotal = 0;
    for (int group = 1; group <= st.KillTarget; ++group) {
        // The target never exceeds 64, but a galaxy with no room left must not hang.
        if (!AnyQuadrantWithoutEnemies(st)) break;
        int row = 0, col = 0;
        do {
            row = Random8(g);
            col = Random8(g);
        } while (st.Galaxy[row][col] >= 100);
        // At skill 6 the factor is 4 + 3 = 7, so a group has 1 to 7 ships. High skills could draw
        // more than 9, and the cap keeps the count to a single hundreds digit.
        int size = static_cast<int>(Int(g.rng.Next() * (4 + Int(st.SkillLevel / 2.0)))) + 1;
        size = std::min(size, 9);
        st.Galaxy[row][col] = static_cast<int16_t>(st.Galaxy[row][col] + size * 100);
        st.EnemyTotal = static_cast<int16_t>(st.EnemyTotal + size);
    }
}

void PlaceStarbases(Game& g) {
    GameState& st = g.st;
    for (int i = 1; i <= 3; ++i) {
        if (st.StarbaseCount < i) {
            st.StarbaseTable[i][kBaseLocated] = st.StarbaseTable[i][kBaseQuadRow] = st.StarbaseTable[i][kBaseQuadCol] =
                0;
            // An energy of -1000 marks a slot without a base; the enemy base and slot 0 use the
            // same mark.
            st.StarbaseTable[i][kBaseEnergy] = -1000;
            st.StarbaseSectors[i][1] = st.StarbaseSectors[i][2] = 0;
            continue;
        }
        int row = 0, col = 0;
        do {
            row = Random8(g);
            col = Random8(g);
        } while (StarbaseOf(st.Galaxy[row][col]) != 0);
        st.Galaxy[row][col] = static_cast<int16_t>(st.Galaxy[row][col] + i * 10);
        const double full = st.StarbaseMaxEnergy;
        // Draws 81 to 105 per cent of full energy and takes off 4 per cent per skill level. With a
        // maximum of 5000, a draw of 100 and skill 5, that is 5000 - 1000 = 4000. The cap below
        // matters when a high draw meets a low skill.
        double energy = Int(g.rng.Next() * 25 + 81) * (full / 100) - full / 25 * st.SkillLevel;
        energy = std::min(energy, full);
        st.StarbaseTable[i][kBaseLocated] = 0;
        st.StarbaseTable[i][kBaseQuadRow] = row;
        st.StarbaseTable[i][kBaseQuadCol] = col;
        st.StarbaseTable[i][kBaseEnergy] = static_cast<int32_t>(energy);
        st.StarbaseSectors[i][1] = Random8(g);
        st.StarbaseSectors[i][2] = Random8(g);
    }
}

void PlaceEnemyBase(Game& g) {
    GameState& st = g.st;
    if (st.SkillLevel < 3) {
        for (int k = 1; k <= 4; ++k) st.EnemyBase[k] = 0;
        st.EnemyBase[kEnemyBaseEnergy] = -1000;
        return;
    }
    st.EnemyBaseKnown = kFalse;
    int row = 0, col = 0;
    do {
        row = Random8(g);
        col = Random8(g);
    } while (StarbaseOf(st.Galaxy[row][col]) != 0);
    st.EnemyBase[kEnemyBaseQuadRow] = row;
    st.EnemyBase[kEnemyBaseQuadCol] = col;
    st.EnemyBase[kEnemyBaseSectorRow] = Random8(g);
    st.EnemyBase[kEnemyBaseSectorCol] = Random8(g);
    st.EnemyBase[kEnemyBaseEnergy] = st.EnemyBaseMaxStrength;
    // The guards are not in EnemyTotal; the end of turn counts them in.
    if (EnemiesOf(st.Galaxy[row][col]) < 4) st.Galaxy[row][col] = static_cast<int16_t>(st.Galaxy[row][col] + 200);
}

// Every neighbour holding a base of either side costs the try its count, so the
// relaxed rule (fewer enemies than asked) only starts once sixty clean tries failed.
bool ChooseStartQuadrant(Game& g, int* triesCounted) {
    GameState& st = g.st;
    const int wanted = StartEnemiesFor(st.SkillLevel);
    int tries = 0;
    bool accepted = false;
    // A dealt galaxy always lets the count grow; the cap only stops a galaxy set up
    // by hand with bases next to every quadrant from holding the game for ever.
    for (long guard = 0; !accepted && tries < 200 && guard < 100000; ++guard) {
        ++tries;
        st.QuadRow = Random8(g);
        st.QuadCol = Random8(g);
        const int e = EnemiesOf(st.Galaxy[st.QuadRow][st.QuadCol]);
        accepted = e == wanted || (tries > 60 && e <= wanted);
        // The block includes the quadrant itself and is clipped at the galaxy's edge. With two
        // base quadrants in it, a try that raised the count from 10 to 11 leaves it at 9.
        for (int r = std::max(1, st.QuadRow - 1); r <= std::min(8, st.QuadRow + 1); ++r)
            for (int c = std::max(1, st.QuadCol - 1); c <= std::min(8, st.QuadCol + 1); ++c)
                if (StarbaseOf(st.Galaxy[r][c]) != 0 || IsEnemyBaseQuadrant(st, r, c)) {
                    accepted = false;
                    --tries;
                }
    }
    if (triesCounted) *triesCounted = tries;
    return accepted;
}

void PlaceCloakedShips(Game& g) {
    GameState& st = g.st;
    const int n = CloakedShipsFor(st.SkillLevel, st.GameLength);
    for (int i = 0; i < n; ++i) {
        const int row = Random8(g), col = Random8(g);
        ++st.CloakedShips[row][col];
    }
}

void GenerateGalaxy(Game& g) {
    GameState& st = g.st;
    PlaceEnemyGroups(g);
    PlaceStarbases(g);
    PlaceEnemyBase(g);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) st.KnownGalaxy[r][c] = -1;
    st.StarbaseTable[0][kBaseEnergy] = -1000;
    // The result is ignored on purpose of the flow: if no try was accepted, the mission starts in
    // the last quadrant picked.
    ChooseStartQuadrant(g);
    PlaceCloakedShips(g);
    st.SectorRow = Random8(g);
    st.SectorCol = Random8(g);
}

}  // namespace qv
