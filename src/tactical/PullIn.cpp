/*
 * Runs one tow from check to settlement. PullIn picks the puller from the slot's strength and
 * `base`, while SwallowEnemy fixes it as the vessel; both hand RunPull a snapshot of the puller's
 * sector, code and icon. RunPull tests range and energy, walks the ship across the sector map with
 * beams and icons following, then either removes the slot or leaves the ship where it was stopped.
 * Sector map, enemy list, galaxy count and scan icons change side by side, and the emptied slot
 * stays as a gap for CompactQuadrantLists to close.
 */
#include "tactical/PullIn.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Messages.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "tactical/AssimilatorHits.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanView.h"
#include "tactical/SectorDrawing.h"

namespace qv {
namespace {

enum class Puller { None, Vessel, Starbase, EnemyBase };

constexpr int kFirstPullBeam = 10, kLastPullBeam = 14;

struct Pull {
    Puller who = Puller::None;
    int base = 0;
    int row = 0, col = 0;
    int16_t code = kEmpty;
    int16_t icon = kIconEmpty;
};

// The range test on `base` comes first because it guards the table lookups behind it.
bool StarbaseCanPull(const GameState& st, int base) {
    return base >= 1 && base <= 3 && st.StarbaseTable[base][kBaseEnergy] >= 0 &&
           st.StarbaseTable[base][kBaseQuadRow] == st.QuadRow && st.StarbaseTable[base][kBaseQuadCol] == st.QuadCol &&
           OnMap(st.StarbaseSectors[base][1], st.StarbaseSectors[base][2]);
}

// Who pulls: the vessel takes the living, starbases only the captured. A captured
// ship whose own starbase is absent stays where it is.
Pull ChoosePuller(const GameState& st, int strength, int base) {
    Pull p;
    if (AssimilatorHere(st) && strength > 0) {
        p = {Puller::Vessel, 0, st.AssimilatorPos[3], st.AssimilatorPos[4], kAssimilator, kIconAssimilator};
    } else if (strength != 0) {
        return p;
    } else if (base != 0) {
        if (StarbaseCanPull(st, base))
            p = {Puller::Starbase, base,         st.StarbaseSectors[base][1], st.StarbaseSectors[base][2],
                 kStarbase,        kIconStarbase};
    } else if (EnemyBaseHere(st) && st.EnemyBase[kEnemyBaseCaptured] != 0) {
        p = {Puller::EnemyBase,     0, st.EnemyBase[kEnemyBaseSectorRow], st.EnemyBase[kEnemyBaseSectorCol], kEnemyBase,
             kIconEnemyBaseCaptured};
    }
    // A puller whose stored sector lies outside 1..8 counts as absent, so RunPull can rely on its
    // position.
    if (!OnMap(p.row, p.col)) p.who = Puller::None;
    return p;
}

// Returns a reference into the game state, so RunPull's subtraction lands in the puller's own
// store; for the vessel that store is its strength.
int32_t& PullerEnergy(GameState& st, const Pull& p) {
    switch (p.who) {
        case Puller::Vessel: return st.AssimilatorStrength;
        case Puller::Starbase: return st.StarbaseTable[p.base][kBaseEnergy];
        default: return st.EnemyBase[kEnemyBaseEnergy];
    }
}

// The icon a starbase's sector shows again once a pulled ship has left it.
int16_t IconOfCode(const GameState& st, int16_t code) {
    switch (code) {
        case kStarbase: return kIconStarbase;
        case kEnemyBase: return st.EnemyBase[kEnemyBaseCaptured] != 0 ? kIconEnemyBaseCaptured : kIconEnemyBase;
        default: return kIconEmpty;
    }
}

void DrawPullBeams(Game& g, const Pull& p, int row, int col) {
    for (int line = kFirstPullBeam; line <= kLastPullBeam; ++line) DrawPhaserBeam(g, p.row, p.col, row, col, line);
}

void HidePullBeams(Game& g) {
    for (int line = kFirstPullBeam; line <= kLastPullBeam; ++line) g.views.scan.Phaser[line].Visible = false;
}

bool NextTo(int row, int col, const Pull& p) {
    return std::abs(row - p.row) <= 1 && std::abs(col - p.col) <= 1;
}

// One sector along the beam towards the puller, the steeper axis first.
int PullStep(int towards, int from, int otherTowards, int otherFrom) {
    // The 0.01 keeps the divisor from being zero when the ship is already level on the other axis.
    // With 3 rows and 1 column to go, the rows give 3 / 1.01 + 0.25 = 3.22 and move by one, while
    // the column gives 1 / 3.01 + 0.25 = 0.58 and stays.
    const double slope = (towards - from) / std::fabs(otherTowards - otherFrom + 0.01);
    return from + Sgn(Int(slope + 0.25));
}

void RunPull(Game& g, int slot, const Pull& p) {
    GameState& st = g.st;
    ScanModel& scan = g.views.scan;
    // The beam colours belong to the shared scan model, so they are put back on both ways out of
    // this method.
    int16_t saved[kBeamLines];
    std::copy(std::begin(scan.BeamColour), std::end(scan.BeamColour), saved);
    const auto restoreColours = [&] { std::copy(std::begin(saved), std::end(saved), scan.BeamColour); };
    if (p.who == Puller::Vessel)
        for (int line = kFirstPullBeam; line <= kLastPullBeam; ++line) scan.BeamColour[line] = line % 2 ? 2 : 10;

    const int strength = st.QuadEnemyStrength[slot];
    int row = st.QuadEnemies[slot][1], col = st.QuadEnemies[slot][2];
    const int reach = std::max(std::abs(p.row - row), std::abs(p.col - col));
    // This is a threshold, not the charge: at reach 5 the puller must hold 700, but a straight tow
    // ends next to it after 4 steps and costs 400.
    const int32_t price = reach * 100 + 200;
    int32_t& energy = PullerEnergy(st, p);
    if ((p.who == Puller::Vessel && reach > 3) || energy < price) {
        restoreColours();
        return;
    }
    const int16_t shipIcon = strength > 0 ? int16_t{kIconEnemy} : int16_t{kIconCaptured};
    DrawPullBeams(g, p, row, col);
    int steps = 0;
    bool blocked = false;
    int16_t under = kEmpty;  // a starbase's code the ship is dragged across
    while (!NextTo(row, col, p) && steps < 16) {
        // Gives the sector back what lay there before the ship; on the first pass that clears the
        // ship's own code. While it moves, the ship has no code on the map.
        MapAt(st, row, col) = under;
        const int nextRow = PullStep(p.row, row, p.col, col), nextCol = PullStep(p.col, col, p.row, row);
        // A step off the map is treated as an occupied sector, so it ends the tow as blocked
        // instead of indexing outside the map.
        const int16_t there = OnMap(nextRow, nextCol) ? st.SectorMap[nextRow][nextCol] : int16_t{kShip};
        if (there != kEmpty && there != kStarbase && there != kEnemyBase) {
            for (int i = 0; i < 10; ++i) {
                DrawPullBeams(g, p, row, col);
                RepaintScan(g);
                PlaySound(g, "TRACTOR.WAV");
            }
            blocked = true;
            break;
        }
        PlaySound(g, "TRACTOR.WAV");
        HidePullBeams(g);
        DrawPullBeams(g, p, nextRow, nextCol);
        ShowIconInSight(g, row, col, IconOfCode(st, under));
        ShowIconInSight(g, nextRow, nextCol, shipIcon);
        RepaintScan(g);
        Refreshes(g, 5);
        // Read before the position moves on, so the next pass can restore a base the ship was
        // drawn over.
        under = st.SectorMap[nextRow][nextCol];
        row = nextRow;
        col = nextCol;
        st.QuadEnemies[slot][1] = static_cast<int16_t>(row);
        st.QuadEnemies[slot][2] = static_cast<int16_t>(col);
        ++steps;
    }
    // A blocked tow also pays, for the sectors it covered.
    energy -= 100 * steps;
    HidePullBeams(g);

    if (!blocked) {
        const std::string& name = st.EnemyName;
        PrintOutput(g, p.who == Puller::Vessel ? "The " + st.AssimilatorName + " have destroyed a " + name + " warbird!"
                                               : "Captured " + name + " pulled into starbase.");
        PlaySound(g, "ZDOCK.WAV");
        ShowIconInSight(g, row, col, IconOfCode(st, under));
        MapAt(st, row, col) = under;
        st.QuadEnemies[slot][1] = st.QuadEnemies[slot][2] = 0;
        // A living ship counts 100 in the galaxy value; a captured one is removed without touching
        // it.
        if (strength > 0)
            st.Galaxy[st.QuadRow][st.QuadCol] = static_cast<int16_t>(st.Galaxy[st.QuadRow][st.QuadCol] - 100);
        // Follows the towing charge on the same field: a ship of strength 100 adds 1000, capped at
        // full strength. The sum is formed in double so that it cannot overflow before the cap.
        if (p.who == Puller::Vessel)
            st.AssimilatorStrength = static_cast<int32_t>(std::min<double>(
                AssimilatorFullStrength(st), static_cast<double>(st.AssimilatorStrength) + 10.0 * strength));
        st.QuadEnemyStrength[slot] = -1000;
        st.QuadEnemyCaptured[slot] = 0;
        // Must follow the clearing of the ship's sector: when a ship is swallowed on the vessel's
        // own sector both are the same cell, and the puller's code has to be the one that remains.
        MapAt(st, p.row, p.col) = p.code;
        ShowIconInSight(g, p.row, p.col, p.icon);
        RepaintScan(g);
        Refreshes(g, 1);
    } else {
        MapAt(st, p.row, p.col) = p.code;
        MapAt(st, row, col) = kEnemy;
        ShowIconInSight(g, row, col, shipIcon);
        RepaintScan(g);
    }
    Refreshes(g, 1);
    restoreColours();
}

}  // namespace

void PullIn(Game& g, int slot, int base) {
    GameState& st = g.st;
    // An emptied slot has sector 0, 0 and is turned away here.
    if (slot < 1 || slot > 10 || !OnMap(st.QuadEnemies[slot][1], st.QuadEnemies[slot][2])) return;
    const Pull p = ChoosePuller(st, st.QuadEnemyStrength[slot], base);
    if (p.who == Puller::None) return;
    RunPull(g, slot, p);
}

void SwallowEnemy(Game& g, int slot) {
    GameState& st = g.st;
    if (slot < 1 || slot > 10 || !AssimilatorHere(st) || st.QuadEnemyStrength[slot] < 0) return;
    // Built directly, because ChoosePuller would send a ship of strength 0 to a starbase.
    const Pull p{Puller::Vessel, 0, st.AssimilatorPos[3], st.AssimilatorPos[4], kAssimilator, kIconAssimilator};
    if (!OnMap(p.row, p.col)) return;
    RunPull(g, slot, p);
}

}  // namespace qv
