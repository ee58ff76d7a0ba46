/*
 * Takes destroyed ships out of the quadrant and plays the solar flare that can destroy them. Both
 * removals clear the sector through ClearSector while the slot still holds its position, then
 * empty the slot and adjust the counts. SolarFlare picks a neighbour, draws the flare and tests
 * the map for each kind of target in turn, using the same removals for ships.
 */
#include "tactical/EnemyRemoval.h"

#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "tactical/AssimilatorHits.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanView.h"
#include "tactical/StarbaseEvents.h"

namespace qv {
namespace {

void ClearSector(Game& g, int row, int col) {
    // An emptied slot has row 0 and stops here, before it can touch the map or set off an
    // explosion.
    if (row < 1 || row > 8 || col < 1 || col > 8) return;
    g.st.SectorMap[row][col] = kEmpty;
    g.views.scan.Icon[row][col] = kIconEmpty;
    PlaySound(g, "EXPLODE.WAV");
    ExplosionDrawing(g, row, col);
}

}  // namespace

void DestroyEnemy(Game& g, int slot) {
    GameState& st = g.st;
    if (slot < 1 || slot > 10) return;
    ClearSector(g, st.QuadEnemies[slot][1], st.QuadEnemies[slot][2]);
    st.QuadEnemies[slot][1] = st.QuadEnemies[slot][2] = 0;
    // A captured ship returns early, so neither the galaxy's enemy digit nor EnemiesLeft is
    // lowered for it.
    if (st.QuadEnemyCaptured[slot] == 1) {
        st.QuadEnemyCaptured[slot] = 0;
        --st.EnemiesCaptured;
        return;
    }
    st.QuadEnemyStrength[slot] = -1000;
    st.Galaxy[st.QuadRow][st.QuadCol] = static_cast<int16_t>(st.Galaxy[st.QuadRow][st.QuadCol] - 100);
    --st.EnemiesLeft;
}

void DestroyCloaked(Game& g, int slot) {
    GameState& st = g.st;
    if (slot < 1 || slot > 5) return;
    ClearSector(g, st.QuadCloaked[slot][1], st.QuadCloaked[slot][2]);
    st.QuadCloaked[slot][1] = st.QuadCloaked[slot][2] = 0;
    st.QuadCloakedStrength[slot] = -1000;
    --st.EnemiesLeft;
}

void FlareDrawing(Game& g, int row, int col, int dir) {
    constexpr double kTwipsPerPixel = 15;
    ScanModel& s = g.views.scan;
    const TwipPoint c = SectorCentre(row, col);
    for (int i = 1; i <= 20; ++i)
        s.Drawing.push_back(ScanCircle{c.Left + kFlareStep[dir][1] * i * kTwipsPerPixel,
                                       c.Top + kFlareStep[dir][0] * i * kTwipsPerPixel, i / 5.0, 14, 1});
    AnimationSteps(g, 5);
    // The circles exist only for the animation; left in the list, they would be drawn again with
    // later repaints.
    s.Drawing.clear();
}

namespace {

// A big target caught by the flare: destroyed when a draw falls below 200000 over
// its energy (always when it has none left), else drained by 200000.
template <class Energy, class Destroy>
void FlareAgainst(Game& g, Energy& energy, Destroy destroy) {
    const double r = g.rng.Next();
    // Energy of 200000 or less always means destruction, so the drain below leaves something over.
    // At 800000 the chance is one in four, and a survivor keeps 600000.
    if (energy <= 0 || r < 200000.0 / static_cast<double>(energy))
        destroy();
    else
        energy -= 200000;
}

}  // namespace

void SolarFlare(Game& g, int row, int col) {
    GameState& st = g.st;
    int dir = 0, r = 0, c = 0;
    do {
        dir = static_cast<int>(Int(g.rng.Next() * 8)) + 1;
        // Drawn again until the neighbour is on the map; a star in a corner has only three valid
        // directions.
        r = row + kFlareStep[dir][0];
        c = col + kFlareStep[dir][1];
    } while (!OnMap(r, c));
    PlaySound(g, "FLARE.WAV");
    FlareDrawing(g, row, col, dir);
    if (r == st.SectorRow && c == st.SectorCol) {
        ShipLost(g);
        return;
    }
    // The draw is below 1, so a strength of 1 or more always dies; at zero or less the ship
    // survives.
    if (const int slot = EnemyAt(st, r, c); slot > 0 && g.rng.Next() < 2000.0 * st.QuadEnemyStrength[slot])
        DestroyEnemy(g, slot);
    if (const int slot = CloakedAt(st, r, c); slot > 0 && g.rng.Next() < 2000.0 * st.QuadCloakedStrength[slot])
        DestroyCloaked(g, slot);
    if (st.SectorMap[r][c] == kEnemyBase) FlareAgainst(g, st.EnemyBase[kEnemyBaseEnergy], [&] { DestroyEnemyBase(g); });
    if (st.SectorMap[r][c] == kStarbase && st.QuadStarbase >= 1)
        FlareAgainst(g, st.StarbaseTable[st.QuadStarbase][kBaseEnergy], [&] { DestroyStarbase(g); });
    if (st.SectorMap[r][c] == kAssimilator) FlareAgainst(g, st.AssimilatorStrength, [&] { DestroyAssimilator(g); });
    g.ui.RepaintWindow(frmSRS);
    AnimationSteps(g, 5);
}

}  // namespace qv
