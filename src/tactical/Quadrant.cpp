/*
 * Deals out the contents of the ship's quadrant and keeps its lists in order afterwards.
 * MakeTactical splits the packed galaxy value into counts, draws candidate sectors, then lays the
 * objects on the sector map one after another, drawing again where a candidate collides. A row of
 * 0 marks an unused list slot, and CompactQuadrantLists looks for it when it moves later ships
 * forward. The presence tests compare stored quadrant positions with the ship's and also serve the
 * scan and the tow.
 */
#include "tactical/Quadrant.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/Queries.h"

namespace qv {
namespace {

template <class T>
void RandomSector(Game& g, T& row, T& col) {
    row = static_cast<T>(g.rng.Draw(8));
    col = static_cast<T>(g.rng.Draw(8));
}

// A stored sector that is off the map or taken is drawn afresh until it is free.
template <class T>
void FreeSector(Game& g, T& row, T& col) {
    while (!OnMap(row, col) || g.st.SectorMap[row][col] != kEmpty) RandomSector(g, row, col);
}

// Clears the whole lists, not just the counted part, so that slots left from the previous quadrant
// cannot pass for ships.
void EmptyLists(GameState& st) {
    for (int s = 1; s <= 10; ++s) {
        st.QuadEnemyStrength[s] = -1;
        st.QuadEnemies[s][1] = st.QuadEnemies[s][2] = 0;
    }
    for (int s = 1; s <= 5; ++s) {
        st.QuadCloakedStrength[s] = -1;
        st.QuadCloaked[s][1] = st.QuadCloaked[s][2] = 0;
    }
}

void SplitGalaxyValue(GameState& st) {
    // The hundreds count enemies, the tens digit is the starbase's number and the units count
    // stars: 213 gives 2 enemies, starbase 1 and 3 stars.
    const int v = st.Galaxy[st.QuadRow][st.QuadCol];
    // Ten slots in the list: a value beyond nine enemies (never dealt) is held there.
    st.QuadEnemyCount = static_cast<int16_t>(std::min(v / 100, 10));
    st.QuadStarbase = static_cast<int16_t>(v / 10 - (v / 100) * 10);
    st.QuadStars = static_cast<int16_t>(v - (v / 100) * 100 - st.QuadStarbase * 10);
}

bool StarbaseSlotValid(const GameState& st) {
    return st.QuadStarbase >= 1 && st.QuadStarbase <= 3;
}

}  // namespace

bool EnemyBaseHere(const GameState& st) {
    // The test against 1 keeps a base stored at row 0 from matching a ship whose quadrant row is
    // also 0.
    return st.EnemyBase[kEnemyBaseQuadRow] >= 1 && st.EnemyBase[kEnemyBaseQuadRow] == st.QuadRow &&
           st.EnemyBase[kEnemyBaseQuadCol] == st.QuadCol;
}

bool AssimilatorHere(const GameState& st) {
    return st.AssimilatorPos[1] >= 1 && st.AssimilatorPos[1] == st.QuadRow && st.AssimilatorPos[2] == st.QuadCol;
}

int CloakedHere(const GameState& st) {
    if (!OnMap(st.QuadRow, st.QuadCol)) return 0;
    return std::clamp<int>(st.CloakedShips[st.QuadRow][st.QuadCol], 0, 5);
}

// The ship and the star systems never move; everything else takes an empty sector
// in a fixed order (starbase, enemy starbase, assimilating vessel, enemies, cloaked
// ships). A star system on the ship's own sector replaces the ship's code, which is
// how a ship standing in a system is recognised.
void MakeTactical(Game& g) {
    GameState& st = g.st;
    Guarded(g, "ZORARIV : MakeTactical", [&](std::string&) {
        if (!OnMap(st.QuadRow, st.QuadCol)) throw RunError(kErrSubscript, "the ship is outside the galaxy");
        st.PrevQuadRow = st.LastQuadRow;
        st.PrevQuadCol = st.LastQuadCol;
        EmptyLists(st);
        SplitGalaxyValue(st);
        const int cloaked = CloakedHere(st);
        // Candidates are drawn without looking at the map; collisions are settled further down,
        // when the sectors are filled.
        for (int s = 1; s <= st.QuadEnemyCount; ++s) {
            st.QuadEnemyStrength[s] = 100;
            RandomSector(g, st.QuadEnemies[s][1], st.QuadEnemies[s][2]);
        }
        for (int s = 1; s <= cloaked; ++s) {
            st.QuadCloakedStrength[s] = 100;
            RandomSector(g, st.QuadCloaked[s][1], st.QuadCloaked[s][2]);
        }
        if (StarbaseSlotValid(st))
            RandomSector(g, st.StarbaseSectors[st.QuadStarbase][1], st.StarbaseSectors[st.QuadStarbase][2]);

        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) st.SectorMap[r][c] = kEmpty;
        if (OnMap(st.SectorRow, st.SectorCol)) st.SectorMap[st.SectorRow][st.SectorCol] = kShip;
        // The units digit can reach 9, but at most four systems are looked up.
        for (int k = 1; k <= std::min<int>(st.QuadStars, 4); ++k) {
            const SolarSystem& sys = st.SolarSystems[k][st.QuadRow][st.QuadCol];
            if (sys.SectorRow >= 1 && OnMap(sys.SectorRow, sys.SectorCol))
                st.SectorMap[sys.SectorRow][sys.SectorCol] = kStarSystem;
        }
        // The search for a free sector ends because the quadrant cannot fill up: ship, 4 systems,
        // 2 bases, vessel, 10 enemies and 5 cloaked ships take at most 23 of 64 sectors.
        if (StarbaseSlotValid(st) && st.StarbaseSectors[st.QuadStarbase][1] >= 1) {
            auto& base = st.StarbaseSectors[st.QuadStarbase];
            FreeSector(g, base[1], base[2]);
            st.SectorMap[base[1]][base[2]] = kStarbase;
        }
        if (EnemyBaseHere(st)) {
            // The sector is written back into the base's own record, so a base forced off a taken
            // sector keeps its new place.
            FreeSector(g, st.EnemyBase[kEnemyBaseSectorRow], st.EnemyBase[kEnemyBaseSectorCol]);
            st.SectorMap[st.EnemyBase[kEnemyBaseSectorRow]][st.EnemyBase[kEnemyBaseSectorCol]] = kEnemyBase;
        }
        if (AssimilatorHere(st)) {
            FreeSector(g, st.AssimilatorPos[3], st.AssimilatorPos[4]);
            st.SectorMap[st.AssimilatorPos[3]][st.AssimilatorPos[4]] = kAssimilator;
        }
        for (int s = 1; s <= st.QuadEnemyCount; ++s) {
            // FreeSector would find a place for an unused slot too, so such a slot must be skipped
            // before the call.
            if (st.QuadEnemies[s][1] < 1) continue;
            FreeSector(g, st.QuadEnemies[s][1], st.QuadEnemies[s][2]);
            st.SectorMap[st.QuadEnemies[s][1]][st.QuadEnemies[s][2]] = kEnemy;
        }
        for (int s = 1; s <= cloaked; ++s) {
            if (st.QuadCloaked[s][1] < 1) continue;
            FreeSector(g, st.QuadCloaked[s][1], st.QuadCloaked[s][2]);
            st.SectorMap[st.QuadCloaked[s][1]][st.QuadCloaked[s][2]] = kCloaked;
        }
    });
    // Stands outside the guarded block, so a build that gave up with an error is not repeated at
    // the next scan.
    st.NeedTactical = kFalse;
}

void CompactQuadrantLists(Game& g) {
    GameState& st = g.st;
    // One pass carries a single gap to the end: A, gap, C, D becomes A, C, gap, D and then A, C,
    // D, gap. Of two neighbouring gaps one may stay in front until a later call. Sector, strength
    // and captured flag live in parallel arrays and must be swapped together.
    for (int i = 2; i <= 10; ++i)
        if (st.QuadEnemies[i - 1][1] == 0 && st.QuadEnemies[i][1] > 0) {
            SwapValues(st.QuadEnemies[i - 1][1], st.QuadEnemies[i][1]);
            SwapValues(st.QuadEnemies[i - 1][2], st.QuadEnemies[i][2]);
            SwapValues(st.QuadEnemyStrength[i - 1], st.QuadEnemyStrength[i]);
            SwapValues(st.QuadEnemyCaptured[i - 1], st.QuadEnemyCaptured[i]);
        }
    while (st.QuadEnemyCount > 0 && st.QuadEnemies[st.QuadEnemyCount][1] == 0) --st.QuadEnemyCount;
    for (int i = 2; i <= 5; ++i)
        if (st.QuadCloaked[i - 1][1] == 0 && st.QuadCloaked[i][1] > 0) {
            SwapValues(st.QuadCloaked[i - 1][1], st.QuadCloaked[i][1]);
            SwapValues(st.QuadCloaked[i - 1][2], st.QuadCloaked[i][2]);
            SwapValues(st.QuadCloakedStrength[i - 1], st.QuadCloakedStrength[i]);
        }
    if (st.QuadRow >= 1 && st.QuadRow <= 8 && st.QuadCol >= 1 && st.QuadCol <= 8) {
        // A reference, so the trimming below lowers the galaxy's own count. A count above 5 is
        // left alone, because the list has no slot to check it against.
        int16_t& n = st.CloakedShips[st.QuadRow][st.QuadCol];
        while (n > 0 && n <= 5 && st.QuadCloaked[n][1] == 0) --n;
    }
}

}  // namespace qv
