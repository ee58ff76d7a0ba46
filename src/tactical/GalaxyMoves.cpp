// "MoveAll": the galaxy beyond the ship's sight. Enemy groups drift between
// quadrants (towards the enemy starbase when it needs them), the galaxy wrapping
// round at its edges; cloaked ships drift too and follow the ship from the quadrant
// it left; the enemy starbase takes in and sends out ships where the ship is not;
// and starbases pick off the enemies of their own quadrants.
#include "tactical/GalaxyMoves.h"

#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "displays/Displays.h"
#include "tactical/EnemyMoves.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanCycle.h"
#include "tactical/SectorDrawing.h"
#include "tactical/StarbaseEvents.h"
#include "views/ScanModel.h"

namespace qv {
namespace {

constexpr const char* kStep = "MoveAll";

int Wrap(int n) {
    if (n < 1) return 8;
    if (n > 8) return 1;
    return n;
}

bool EnemyBaseAt(const GameState& st, int row, int col) {
    return st.EnemyBase[kEnemyBaseQuadRow] >= 1 && st.EnemyBase[kEnemyBaseQuadRow] == row &&
           st.EnemyBase[kEnemyBaseQuadCol] == col;
}

// What draws groups towards the enemy starbase: the ship standing in its quadrant
// (the starbase calls its ships to its defence), or the starbase captured and weak
// (they come to take it back).
struct Pull {
    bool shipAtBase = false;
    bool captured = false;
    double strength = 0;  // the starbase's strength as a fraction of full
};

Pull PullOfBase(const GameState& st) {
    Pull p;
    p.shipAtBase = EnemyBaseHere(st);
    p.captured = st.EnemyBase[kEnemyBaseCaptured] != 0 && st.EnemyBase[kEnemyBaseQuadRow] >= 1;
    if (st.EnemyBaseMaxStrength > 0)
        p.strength = static_cast<double>(st.EnemyBase[kEnemyBaseEnergy]) / st.EnemyBaseMaxStrength;
    return p;
}

// One coordinate of a group's destination: a step towards the enemy starbase's
// quadrant when it draws them, else a random step.
int Heading(Game& g, int from, int baseAt, const Pull& p, double shipThreshold, double capturedThreshold) {
    const float r1 = g.rng.Next(), r2 = g.rng.Next();
    if ((p.shipAtBase && r1 > shipThreshold) || (r2 > capturedThreshold + p.strength && p.captured))
        return from + Sgn(baseAt - from);
    return from + RandomStep(g);
}

// Ships dock at and leave the enemy starbase in its own quadrant; docking costs the
// starbase strength. The dock holds no fewer than none and no more than six.
void EnemyBaseTraffic(Game& g, int row, int col) {
    GameState& st = g.st;
    int16_t& value = st.Galaxy[row][col];
    if (value > 99 && st.EnemyBase[kEnemyBaseCaptured] == 0 && st.EnemyBase[kEnemyBaseEnergy] > 0 &&
        g.rng.Next() > 0.6f) {
        const int x = RandomStep(g);
        value = static_cast<int16_t>(value + x * 100);
        st.DockedEnemies = static_cast<int16_t>(st.DockedEnemies - x);
        if (x == -1)
            st.EnemyBase[kEnemyBaseEnergy] = std::max<int32_t>(
                0, st.EnemyBase[kEnemyBaseEnergy] - static_cast<int32_t>(Int(1000 * g.rng.Next() + 1001)));
    }
    if (st.DockedEnemies < 0 || EnemiesOf(value) > 9) {
        value = static_cast<int16_t>(value - 100);
        ++st.DockedEnemies;
    }
    if (st.DockedEnemies > 6) {
        value = static_cast<int16_t>(value + 100);
        --st.DockedEnemies;
    }
}

// A group of up to all the quadrant's ships moves one quadrant; never into the
// ship's quadrant (ships reach it only through the enemy starbase), never to make
// more than nine.
void MoveGroup(Game& g, int row, int col) {
    GameState& st = g.st;
    const int n = EnemiesOf(st.Galaxy[row][col]);
    const int count = static_cast<int>(Int(g.rng.Next() * (n + 5) - 4));
    if (count <= 0) return;
    st.Galaxy[row][col] = static_cast<int16_t>(st.Galaxy[row][col] - count * 100);
    const Pull p = PullOfBase(st);
    const int toRow = Wrap(Heading(g, row, st.EnemyBase[kEnemyBaseQuadRow], p, 0.4, 0.2));
    const int toCol = Wrap(Heading(g, col, st.EnemyBase[kEnemyBaseQuadCol], p, 0.4, 0.2));
    const bool intoShip = toRow == st.QuadRow && toCol == st.QuadCol;
    if (intoShip || EnemiesOf(st.Galaxy[toRow][toCol]) + count > 9) {
        st.Galaxy[row][col] = static_cast<int16_t>(st.Galaxy[row][col] + count * 100);
        return;
    }
    st.Galaxy[toRow][toCol] = static_cast<int16_t>(st.Galaxy[toRow][toCol] + count * 100);
}

// Cloaked ships leave the ship's quadrant one by one from random slots; a ship
// too weak to keep its cloak stays. Returns how many left.
int CloakedLeave(Game& g, int count) {
    GameState& st = g.st;
    int left = count;
    for (int k = 0; k < count; ++k) {
        const int slot = static_cast<int>(Int(g.rng.Next() * CloakedHere(st) + 0.999));
        if (slot < 1 || slot > 5 || st.QuadCloakedStrength[slot] <= 19) {
            --left;
            continue;
        }
        const int r = st.QuadCloaked[slot][1], c = st.QuadCloaked[slot][2];
        if (OnMap(r, c)) {
            MapAt(st, r, c) = kEmpty;
            ShowIconInSight(g, r, c, kIconEmpty);
        }
        st.QuadCloaked[slot][1] = st.QuadCloaked[slot][2] = 0;
        st.QuadCloakedStrength[slot] = -1000;
        CompactQuadrantLists(g);
    }
    return left;
}

// Newcomers take the sector mirrored across the diagonal from the ship, or any
// free one when that is taken, and are at full strength.
void CloakedArrive(Game& g, int count) {
    GameState& st = g.st;
    const int n = CloakedHere(st);
    for (int slot = n - count + 1; slot <= n; ++slot) {
        if (slot < 1) continue;
        int row = st.SectorCol, col = st.SectorRow;
        while (MapAt(st, row, col) != kEmpty) {
            row = g.rng.Draw(8);
            col = g.rng.Draw(8);
        }
        MapAt(st, row, col) = kCloaked;
        ShowIconInSight(g, row, col, kIconEmpty);
        st.QuadCloaked[slot][1] = static_cast<int16_t>(row);
        st.QuadCloaked[slot][2] = static_cast<int16_t>(col);
        st.QuadCloakedStrength[slot] = 100;
    }
    PrintOutput(g,
                count < 2 ? "Cloaked ship detected entering quadrant." : "Cloaked ships detected entering quadrant.");
    PlaySound(g, "WARNCLOK.WAV");
    RepaintStatusLine(g);
    SRS(g);
}

// Cloaked ships move like groups, at most five to a quadrant; those in the
// quadrant the ship has just left tend to follow it.
void MoveCloakedGroup(Game& g, int row, int col) {
    GameState& st = g.st;
    int16_t& here = st.CloakedShips[row][col];
    int count = static_cast<int>(Int(g.rng.Next() * (here + 0.999)));
    if (g.rng.Next() < 0.25f) count = 0;
    if (count <= 0) return;
    const int before = here;
    here = static_cast<int16_t>(here - count);
    const Pull p = PullOfBase(st);
    const bool shipCameFromHere = row == st.PrevQuadRow && col == st.PrevQuadCol;
    int toRow = Heading(g, row, st.EnemyBase[kEnemyBaseQuadRow], p, 0.6, 0.4);
    if (shipCameFromHere && g.rng.Next() > 0.5f) toRow = row + Sgn(st.QuadRow - row);
    int toCol = Heading(g, col, st.EnemyBase[kEnemyBaseQuadCol], p, 0.6, 0.4);
    if (shipCameFromHere && g.rng.Next() > 0.5f) toCol = col + Sgn(st.QuadCol - col);
    toRow = Wrap(toRow);
    toCol = Wrap(toCol);
    int16_t& there = st.CloakedShips[toRow][toCol];
    if (there + count > 5) {
        here = static_cast<int16_t>(here + count);
        return;
    }
    there = static_cast<int16_t>(there + count);
    if (here == before) return;
    const bool fromShip = row == st.QuadRow && col == st.QuadCol;
    const bool toShip = toRow == st.QuadRow && toCol == st.QuadCol;
    if (fromShip) {
        here = static_cast<int16_t>(before);
        there = static_cast<int16_t>(there - count);
        const int left = CloakedLeave(g, count);
        st.CloakedShips[toRow][toCol] = static_cast<int16_t>(st.CloakedShips[toRow][toCol] + left);
        if (left <= 0) return;
        PrintOutput(g,
                    left < 2 ? "Cloaked ship detected leaving quadrant." : "Cloaked ships detected leaving quadrant.");
        SRS(g);
    } else if (toShip) {
        CloakedArrive(g, count);
    }
}

// A starbase (or the enemy starbase) holds its quadrant: now and then one of the
// enemies there is destroyed, and a starbase that called for help says so.
void StarbaseDefence(Game& g, int row, int col) {
    GameState& st = g.st;
    int16_t& value = st.Galaxy[row][col];
    if (!(g.rng.Next() < 0.3f && EnemiesOf(value) > 0)) return;
    value = static_cast<int16_t>(value - 100);
    if (st.KnownGalaxy[row][col] > 0) st.KnownGalaxy[row][col] = value;
    const int b = StarbaseOf(value);
    if (b >= 1 && b <= 3 && st.StarbaseDistress[b] != 0) StarbaseRelief(g, b, row, col);
}

void MoveQuadrant(Game& g, int row, int col) {
    GameState& st = g.st;
    const bool shipHere = row == st.QuadRow && col == st.QuadCol;
    const bool baseHere = EnemyBaseAt(st, row, col);
    if (!shipHere && baseHere) EnemyBaseTraffic(g, row, col);
    if ((StarbaseOf(st.Galaxy[row][col]) == 0 && !baseHere) || shipHere) {
        if (!shipHere) MoveGroup(g, row, col);
        MoveCloakedGroup(g, row, col);
    } else {
        StarbaseDefence(g, row, col);
    }
}

}  // namespace

void MoveAll(Game& g) {
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) MovemStep(g, kStep, [&] { MoveQuadrant(g, row, col); });
}

}  // namespace qv
