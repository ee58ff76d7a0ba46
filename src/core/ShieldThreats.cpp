/*
 * Judges from the state record how many threats the ship faces in its quadrant and how much shield
 * energy they call for. Both public results start from EnemyBaseThreat and then go through the
 * enemy slots, where a strength of 0 or less means the slot is ignored.
 */
#include "core/ShieldThreats.h"

#include <cmath>

#include "core/Queries.h"
#include "core/Text.h"

namespace qv {
namespace {

// Guards the lookups by quadrant, which are indexed 1..8.
bool InShipQuadrant(const GameState& st) {
    return st.QuadRow >= 1 && st.QuadRow <= 8 && st.QuadCol >= 1 && st.QuadCol <= 8;
}

int QuadrantValue(const GameState& st) {
    return InShipQuadrant(st) ? st.Galaxy[st.QuadRow][st.QuadCol] : 0;
}

double DistanceTo(const GameState& st, int row, int col) {
    const double dr = row - st.SectorRow, dc = col - st.SectorCol;
    return std::sqrt(dr * dr + dc * dc);
}

}  // namespace

bool EnemyBaseThreat(const GameState& st) {
    return InShipQuadrant(st) && st.EnemyBase[kEnemyBaseQuadRow] == st.QuadRow &&
           st.EnemyBase[kEnemyBaseQuadCol] == st.QuadCol && st.EnemyBase[kEnemyBaseCaptured] == 0;
}

int ShieldThreats(const GameState& st, bool withCloaked) {
    int n = EnemyBaseThreat(st) ? 1 : 0;
    for (int s = 1; s <= 10; ++s)
        if (st.QuadEnemyStrength[s] > 0) ++n;
    // Cloaked ships are counted from the galaxy-wide table here, while MinimumShields reads their
    // slots.
    if (withCloaked && InShipQuadrant(st)) n += st.CloakedShips[st.QuadRow][st.QuadCol];
    return n;
}

// A weak or lightly guarded enemy starbase counts by its distance alone; ships by
// their strength, much more when close (within 10 sectors the square term grows).
int16_t MinimumShields(const GameState& st) {
    double sum = 0;
    // A value below 400 means fewer than four enemy ships, as the hundreds digit counts them.
    if (EnemyBaseThreat(st) &&
        (QuadrantValue(st) < 400 || st.EnemyBase[kEnemyBaseEnergy] < st.EnemyBaseMaxStrength / 2.0)) {
        const double dist = DistanceTo(st, st.EnemyBase[kEnemyBaseSectorRow], st.EnemyBase[kEnemyBaseSectorCol]);
        // At distance 5 this gives 8 * (22 + 35) = 456. Distance 0 is left out because it would
        // divide by zero.
        if (dist > 0) sum = 8.0 * Int(110.0 / dist + 35);
    }
    for (int s = 10; s >= 1; --s) {
        const int strength = st.QuadEnemyStrength[s];
        if (strength <= 0) continue;
        const double dist = DistanceTo(st, st.QuadEnemies[s][1], st.QuadEnemies[s][2]);
        // Strength 200 at distance 5 adds 10 + 10 * (25 + 10) = 360.
        sum += 10 + Int(strength / 20.0 * ((10 - dist) * (10 - dist) + 10));
    }
    for (int s = 5; s >= 1; --s) {
        const int strength = st.QuadCloakedStrength[s];
        if (strength <= 0) continue;
        const double dist = DistanceTo(st, st.QuadCloaked[s][1], st.QuadCloaked[s][2]);
        sum += 10 + Int(strength / 18.0 * ((10 - dist) * (10 - dist) + 10));
    }
    // Cuts down to a multiple of 50 and adds 100: a sum of 360 gives 450, and no threat at all
    // gives 100.
    const long long result = Int(sum / 50) * 50 + 100;
    // The cap keeps the value within int16_t.
    return static_cast<int16_t>(result > 32767 ? 32767 : result);
}

}  // namespace qv
