#include "systems/PassTime.h"

#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "displays/Displays.h"
#include "systems/Damage.h"

namespace qv {
namespace {

// Two decimals, rounded down, with a tenth of a hundredth added so that a value
// like 1.17 held as 1.1699999 stays 1.17.
float TwoDecimals(float v) {
    return static_cast<float>(Int(static_cast<double>(v * 100.0f) + 0.1) / 100.0);
}

// Time mends every system that is not destroyed, with or without damage control.
void RepairByTime(Game& g, float t) {
    GameState& st = g.st;
    for (int s = 1; s <= 8; ++s) {
        const float before = st.SystemDamage[s];
        const float after = before < 7 ? before - t : before;
        if (before > 0 && after <= 0) {
            PrintOutput(g, "DAMAGE CONTROL REPORT:");
            PrintOutput(g, g.tables.SystemNames[s] + " repaired.");
            st.SystemDamage[s] = 0;
            RepaintCommandButtons(g);
            RefreshDamageReport(g);
        } else {
            const float v = TwoDecimals(after);
            st.SystemDamage[s] = v < 0 ? 0 : v;
        }
    }
}

int32_t Recharged(int32_t energy, int32_t full, float rechargeDays, float t) {
    if (rechargeDays <= 0) return energy;  // no mission set up: nothing to recharge by
    const long long e = RoundEvenInt(energy + static_cast<double>(full) / rechargeDays * t * 2);
    return static_cast<int32_t>(e > full ? full : e);
}

// Starbases recharge only while no enemy warship stands in their quadrant; the
// enemy starbase only while the ship is elsewhere or it has been captured.
void RechargeBases(GameState& st, float t) {
    for (int b = 1; b <= 3; ++b) {
        int32_t& energy = st.StarbaseTable[b][kBaseEnergy];
        const int row = st.StarbaseTable[b][kBaseQuadRow], col = st.StarbaseTable[b][kBaseQuadCol];
        const bool quiet = row < 1 || row > 8 || col < 1 || col > 8 || st.Galaxy[row][col] < 100;
        if (energy >= 0 && quiet) energy = Recharged(energy, st.StarbaseMaxEnergy, st.BaseRechargeDays, t);
    }
    const bool here = st.EnemyBase[kEnemyBaseQuadRow] == st.QuadRow && st.EnemyBase[kEnemyBaseQuadCol] == st.QuadCol;
    if (st.EnemyBase[kEnemyBaseEnergy] >= 0 && (st.EnemyBase[kEnemyBaseCaptured] != 0 || !here))
        st.EnemyBase[kEnemyBaseEnergy] =
            Recharged(st.EnemyBase[kEnemyBaseEnergy], st.EnemyBaseMaxStrength, st.BaseRechargeDays, t);
}

// A cloaked ship loses strength in steps of a hundredth of a day, each step
// rounded, so very short spans cost it nothing. Below 20 it can be seen.
void WeakenCloakedShips(Game& g, float t) {
    GameState& st = g.st;
    if (st.QuadRow < 1 || st.QuadRow > 8 || st.QuadCol < 1 || st.QuadCol > 8) return;
    int count = st.CloakedShips[st.QuadRow][st.QuadCol];
    if (count > 5) count = 5;
    for (int k = 1; k <= count; ++k) {
        int16_t& strength = st.QuadCloakedStrength[k];
        for (float c = 0; c <= t; c += 0.01f) {
            if (strength <= 20) continue;
            strength = static_cast<int16_t>(RoundEvenInt(strength - t * 5));
            if (strength < 20) {
                const int row = st.QuadCloaked[k][1], col = st.QuadCloaked[k][2];
                if (row >= 1 && row <= 8 && col >= 1 && col <= 8) g.views.scan.Icon[row][col] = 9;
                PrintOutput(g, st.EnemyName + " de-cloaking in sector " + Str(static_cast<long long>(row)) + " ," +
                                   Str(static_cast<long long>(col)));
                break;
            }
        }
    }
}

}  // namespace

void PassTime(Game& g, float t) {
    GameState& st = g.st;
    if (t < 0) {
        st.BonusDays += -t;
    } else {
        RepairByTime(g, t);
        RechargeBases(st, t);
        WeakenCloakedShips(g, t);
        st.DaysLeft = static_cast<float>(Int(static_cast<double>((st.DaysLeft - t) * 100.0f) + 0.1) / 100.0);
    }
    RepaintGeneralReport(g);
}

}  // namespace qv
