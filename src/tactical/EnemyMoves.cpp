/*
 * Moves the quadrant's enemies and runs the later stages of their turn. Movem calls the stages in
 * a fixed order, each part guarded by itself, and stops before the pull-in if Firing returns false
 * or the mission is over. Warships and cloaked ships share EnemySteps for how far they go and
 * StepTarget for where. SectorMap, the slot lists and the galaxy's enemy digit describe the same
 * ships, so a move or a docking has to update them together.
 */
#include "tactical/EnemyMoves.h"

#include <cstdlib>

#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "systems/StarbaseInfo.h"
#include "tactical/Assimilator.h"
#include "tactical/PullIn.h"
#include "tactical/Quadrant.h"
#include "tactical/SectorDrawing.h"
#include "tactical/StarbaseEvents.h"
#include "views/ScanModel.h"

namespace qv {
namespace {

struct Sector {
    int row = 0, col = 0;
};

// Where a ship at (row, col), its own sector already cleared, goes in one step: a
// random neighbouring sector (or its own), else the same column or the same row
// of it; false when all three are taken and the ship stays.
bool StepTarget(Game& g, int row, int col, Sector& to) {
    GameState& st = g.st;
    int tr = row + RandomStep(g), tc = col + RandomStep(g);
    // A step off the map falls back to the ship's own row or column. From (1,5) a draw of up and
    // right becomes (1,6); if that is taken, the last try is the ship's own cleared sector, and it
    // succeeds without moving.
    if (tr < 1 || tr > 8) tr = row;
    if (tc < 1 || tc > 8) tc = col;
    if (MapAt(st, tr, tc) == kEmpty)
        to = {tr, tc};
    else if (MapAt(st, row, tc) == kEmpty)
        to = {row, tc};
    else if (MapAt(st, tr, col) == kEmpty)
        to = {tr, col};
    else
        return false;
    return true;
}

// A damaged warship next to its own starbase docks there, while the starbase is
// strong enough to take it in and has room.
bool MayDock(const GameState& st, int row, int col, int strength) {
    return EnemyBaseHere(st) && st.EnemyBase[kEnemyBaseCaptured] == 0 &&
           std::abs(row - st.EnemyBase[kEnemyBaseSectorRow]) <= 1 &&
           std::abs(col - st.EnemyBase[kEnemyBaseSectorCol]) <= 1 &&
           st.EnemyBase[kEnemyBaseEnergy] > st.EnemyBaseMaxStrength / 4.0 && strength < 100 && st.DockedEnemies < 6;
}

// Repairing a docked ship costs the starbase what the ship lacks of full strength.
void DockEnemy(Game& g, int slot, int row, int col, int strength) {
    GameState& st = g.st;
    MapAt(st, row, col) = kEmpty;
    // Row 0 marks the slot empty, which lets the loop below trim empty slots off the end of the
    // list.
    st.QuadEnemies[slot][1] = st.QuadEnemies[slot][2] = 0;
    while (st.QuadEnemyCount > 0 && st.QuadEnemies[st.QuadEnemyCount][1] == 0) --st.QuadEnemyCount;
    // One warship is 100 in the quadrant's value, so this lowers only its enemy digit.
    st.Galaxy[st.QuadRow][st.QuadCol] = static_cast<int16_t>(st.Galaxy[st.QuadRow][st.QuadCol] - 100);
    ShowIconInSight(g, row, col, kIconEmpty);
    PrintOutput(g, st.EnemyName + " docking at starbase. ");
    PlaySound(g, "ZDOCK.WAV");
    ++st.DockedEnemies;
    // The cost is 20 for each point below 100: a ship of strength 40 takes 1200 from the starbase,
    // which stops at zero.
    st.EnemyBase[kEnemyBaseEnergy] = std::max<int32_t>(0, st.EnemyBase[kEnemyBaseEnergy] + 20 * strength - 2000);
    ShowStarbaseInfo(g);
    st.QuadEnemyStrength[slot] = -1000;
    CompactQuadrantLists(g);
}

void MoveEnemy(Game& g, int slot) {
    GameState& st = g.st;
    if (st.QuadEnemies[slot][1] < 1) return;
    const int strength = st.QuadEnemyStrength[slot];
    const int steps = EnemySteps(g, strength);
    for (int n = 0; n < steps; ++n) {
        int row = st.QuadEnemies[slot][1], col = st.QuadEnemies[slot][2];
        // Cleared first because StepTarget may choose the ship's own sector, which must then read
        // as empty.
        MapAt(st, row, col) = kEmpty;
        Sector to;
        if (StepTarget(g, row, col, to)) {
            PlaySound(g, "ZMOVE.WAV");
            ShowIconInSight(g, row, col, kIconEmpty);
            ShowIconInSight(g, to.row, to.col, kIconEnemy);
            RepaintScan(g);
            Refreshes(g, 4);
            row = to.row;
            col = to.col;
            st.QuadEnemies[slot][1] = static_cast<int16_t>(row);
            st.QuadEnemies[slot][2] = static_cast<int16_t>(col);
        }
        // Marks the new sector, or puts back the old one when no step was possible.
        MapAt(st, row, col) = kEnemy;
        // Tested after each step, even a blocked one. A ship with no steps this turn never gets
        // here, so one below strength 20 can't dock. After docking the slot no longer holds this
        // ship, hence the return.
        if (MayDock(st, row, col, strength)) {
            DockEnemy(g, slot, row, col, strength);
            return;
        }
    }
}

void MoveCloakedShip(Game& g, int slot) {
    GameState& st = g.st;
    if (st.QuadCloaked[slot][1] < 1) return;
    const int steps = EnemySteps(g, st.QuadCloakedStrength[slot]);
    int row = st.QuadCloaked[slot][1], col = st.QuadCloaked[slot][2];
    for (int n = 0; n < steps; ++n) {
        ShowIconInSight(g, row, col, kIconEmpty);
        RepaintScan(g);
        MapAt(st, row, col) = kEmpty;
        Sector to;
        if (StepTarget(g, row, col, to)) {
            PlaySound(g, "CZMOVE.WAV");
            Refreshes(g, 4);
            row = to.row;
            col = to.col;
            st.QuadCloaked[slot][1] = static_cast<int16_t>(row);
            st.QuadCloaked[slot][2] = static_cast<int16_t>(col);
        }
        // The map holds the cloaked ship although the scan doesn't show it, so other ships can't
        // step into its sector.
        MapAt(st, row, col) = kCloaked;
    }
    // A cloaked ship that made no step can't be glimpsed.
    if (steps == 0) return;
    const bool glimpse = g.rng.Next() > 0.8f;
    if (st.ShowCloakFlag == 0 && !glimpse) return;
    ShowIconInSight(g, row, col, kIconGlitch);
    RepaintScan(g);
    // Blanked right after the repaint, so the glitch doesn't stay behind in the scan's icons.
    ShowIconInSight(g, row, col, kIconEmpty);
}

}  // namespace

int EnemySteps(Game& g, int strength) {
    const int skill = g.st.SkillLevel;
    int m = static_cast<int>(RoundEvenInt(strength / 10.0)) - (skill < 3 ? 4 : 2);
    if (m < 0) m = 0;
    // At strength 100 and skill 2, m is 6 and the ship takes 0 to 2 steps; at skill 6, m is 8 and
    // it takes 1 to 4.
    int steps = static_cast<int>(Int(g.rng.Next() * m / 2.0)) + (skill > 5 ? 1 : 0);
    const bool dash = g.rng.Next() > 0.8f;
    // One time in five a strong ship at high skill dashes instead: 7 steps at strength 100. At
    // strength 24, m is 0 and the dash gives -1, which the next line turns into 0.
    if (strength > 20 && skill > 5 && dash) steps = m - 1;
    if (steps < 0 || strength < 20) steps = 0;
    return steps;
}

void Move1(Game& g) {
    GameState& st = g.st;
    for (int slot = 1; slot <= st.QuadEnemyCount && slot <= 10; ++slot) {
        MovemStep(g, "Move1", [&] { MoveEnemy(g, slot); });
        Refreshes(g, 8);
        ShowStarbaseInfo(g);
    }
}

void MoveCloaked(Game& g) {
    for (int slot = 1; slot <= CloakedHere(g.st); ++slot) {
        MovemStep(g, "Move1", [&] { MoveCloakedShip(g, slot); });
        Refreshes(g, 8);
        ShowStarbaseInfo(g);
    }
}

void PullInStep(Game& g) {
    GameState& st = g.st;
    const bool assimilator = AssimilatorHere(st);
    if (st.QuadStarbase <= 0 && !(EnemyBaseHere(st) && st.EnemyBase[kEnemyBaseCaptured] != 0) && !assimilator) return;
    for (int slot = 1; slot <= st.QuadEnemyCount && slot <= 10; ++slot) {
        const int strength = st.QuadEnemyStrength[slot];
        if (strength < 0 || st.QuadEnemies[slot][1] < 1) continue;
        // Each ship has an even chance. With the assimilator here, a ship with strength left is
        // passed with 0 in place of the starbase number.
        if (g.rng.Next() > 0.5f) PullIn(g, slot, assimilator && strength > 0 ? 0 : st.QuadStarbase);
    }
}

void Movem(Game& g) {
    GameState& st = g.st;
    MovemStep(g, "Init", [&] {
        for (auto& row : g.views.record.GalaxyBack)
            for (CellBack& cell : row) cell = CellBack::Normal;
        g.ui.RedrawGalaxy();
    });
    Move1(g);
    MoveCloaked(g);
    MoveAll(g);
    EnemyBaseStep(g);
    if (!Firing(g) || st.GameInProgress == 0) return;
    MovemStep(g, "PullIn", [&] { PullInStep(g); });
    MovemStep(g, st.AssimilatorName.c_str(), [&] {
        // HitShip set this mark when the volley began; it is cleared before the assimilator's
        // turn, so that stage runs with no attack pending.
        st.AttackPending = 0;
        AssimilatorShipTurn(g);
    });
}

}  // namespace qv
