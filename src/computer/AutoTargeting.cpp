#include "computer/AutoTargeting.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Panel.h"
#include "core/ShieldThreats.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "tactical/CourseTo.h"
#include "tactical/PhaserTargets.h"
#include "tactical/TorpedoTargets.h"

namespace qv {
namespace {

// The live warships of the quadrant, in slot order.
std::vector<int> LiveEnemies(const GameState& st) {
    std::vector<int> slots;
    for (int k = 1; k <= 10; ++k)
        if (st.QuadEnemyStrength[k] > 0) slots.push_back(k);
    return slots;
}

// The enemy starbase stands in the ship's quadrant, not captured and not destroyed.
bool EnemyBaseTarget(const GameState& st) {
    return EnemyBaseThreat(st) && st.EnemyBase[kEnemyBaseEnergy] >= 0;
}

// At a quarter of its full strength or less the enemy starbase is disabled.
bool EnemyBaseDisabled(const GameState& st) {
    return st.EnemyBase[kEnemyBaseEnergy] <= st.EnemyBaseMaxStrength / 4.0;
}

// Torpedoes per warship by "Photons per Zoraki"; the maximum shares eight among the
// warships (and the starbase, when it takes a warship's share), rounding up unless
// the starbase shares.
int TorpedoShare(const Settings& o, int count, bool baseShare) {
    int p = 1;
    switch (o.TorZorakis) {
        case TorpedoesPerEnemy::One: p = 1; break;
        case TorpedoesPerEnemy::Two: p = 2; break;
        case TorpedoesPerEnemy::Maximum: {
            const int divisor = count + (baseShare ? 1 : 0);
            if (divisor <= 0) break;
            const double share = 8.0 / divisor;
            p = static_cast<int>(share);
            if (share != p && !baseShare) p = static_cast<int>(Int(share + 1));
            break;
        }
    }
    return p <= 0 ? 1 : p;
}

// The course numbers are worked out in single precision; a diagonal may miss its
// whole number by a rounding step, which still counts as the course sought.
bool SameCourse(float a, float b) {
    return std::fabs(a - b) < 1e-4f;
}

// The 28 edge sectors counter-clockwise from just above the bottom right corner.
AimPoint EdgeSector(int i) {
    if (i <= 7) return {8 - i, 8};
    if (i <= 14) return {1, 15 - i};
    if (i <= 21) return {i - 13, 1};
    return {8, i - 20};
}

int Wrap(int i) {
    return (i - 1) % 28 + 1;
}

// The first edge index from `from` on, within one turn, whose course is `course`
// (or `course` - 8); when none is exact, the nearest course on the dial.
int FindCourse(const float value[30], int from, float course) {
    int best = from;
    float bestGap = 100;
    for (int i = from; i < from + 28; ++i) {
        const float v = value[Wrap(i)];
        if (SameCourse(v, course) || SameCourse(v, course - 8)) return i;
        float gap = std::fmod(std::fabs(v - course), 8.0f);
        gap = std::min(gap, 8 - gap);
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    return best;
}

}  // namespace

void AutoTargetPhasers(Game& g) {
    const GameState& st = g.st;
    g.ui.BusyPointer(true);
    std::vector<int> slots = LiveEnemies(st);
    if (slots.size() > kMaxPhaserTargets) slots.resize(kMaxPhaserTargets);
    const bool unknown = SystemDamaged(st, kShortRangeScanners);
    std::vector<PhaserTarget> list;
    for (int slot : slots) {
        PhaserTarget t;
        if (unknown) {
            t.Code = "Z0";
            t.Energy = 1;
        } else {
            t.Row = st.QuadEnemies[slot][1];
            t.Col = st.QuadEnemies[slot][2];
            t.Code = "Z" + Trim(slot);
            t.Energy = g.opt.PhaKillOrDisable == PhaserRule::Disable ? DisableEnergy(st, slot) : KillEnergy(st, slot);
        }
        list.push_back(t);
    }
    if (EnemyBaseThreat(st) && list.size() < kMaxPhaserTargets && g.opt.PhaZorakiStarbase) {
        PhaserTarget t;
        t.Row = st.EnemyBase[kEnemyBaseSectorRow];
        t.Col = st.EnemyBase[kEnemyBaseSectorCol];
        t.Code = "ZB";
        t.Energy = g.opt.PhaZSBEnergyFire;
        list.push_back(t);
    }
    g.views.phasers.List = list;
    PhaserTotal(g);
    g.ui.BusyPointer(false);
    g.ui.RepaintWindow(frmPHA);
}

void AutoTargetTorpedoes(Game& g) {
    const GameState& st = g.st;
    const Settings& o = g.opt;
    g.ui.BusyPointer(true);
    const std::vector<int> slots = LiveEnemies(st);
    const int count = static_cast<int>(slots.size());
    const bool baseHere = EnemyBaseTarget(st);
    const bool disabled = EnemyBaseDisabled(st);
    const bool baseShare = baseHere && (!disabled || !o.TorZSBFireDisabled) &&
                           o.TorZSBAmount == BaseTorpedoes::SameAsWarbirds && o.TorZorakiStarbase;
    const int p = TorpedoShare(o, count, baseShare);

    // Targets 1.. of the salvo; index 0 stays unused.
    std::vector<AimPoint> target(static_cast<size_t>(std::max(count * p, 10) + 9));
    const bool unknown = count == 0 || SystemDamaged(st, kShortRangeScanners);
    int t = 0;
    for (int round = 0; round < p; ++round)
        for (int slot : slots) {
            ++t;
            if (!unknown) target[t] = {st.QuadEnemies[slot][1], st.QuadEnemies[slot][2]};
        }
    const int aboard = st.Torpedoes;
    t = std::min({t, 8, aboard});

    // The enemy starbase's part of the salvo; with "Fire at Zoraki Starbase" clear it
    // takes none, and the warships' share stands.
    int d = t;
    const bool holdFire = disabled && o.TorZSBFireDisabled && o.TorZorakiStarbase;
    if (baseHere && o.TorZorakiStarbase) {
        int total = 8;
        if (o.TorZSBAmount == BaseTorpedoes::Priority) t = 0;
        if (o.TorZSBAmount == BaseTorpedoes::SameAsWarbirds) total = t + p;
        d = t;
        if (holdFire) {
            if (o.TorZSBAmount == BaseTorpedoes::Priority) {
                t = count * p;
                d = t;
            }
        } else {
            t = total;
        }
        if (!holdFire)
            for (int i = d + 1; i <= 8; ++i)
                target[i] = {st.EnemyBase[kEnemyBaseSectorRow], st.EnemyBase[kEnemyBaseSectorCol]};
    }

    if (count >= o.TorSpreadZorakis && o.TorSpread) {
        const std::vector<AimPoint> spread = SpreadTargets(g);
        for (size_t i = 0; i < spread.size(); ++i) target[i + 1] = spread[i];
    }

    t = std::min({t, 8, aboard});
    std::vector<TorpedoTarget> list;
    for (int i = 1; i <= t; ++i) {
        TorpedoTarget x;
        x.Row = static_cast<int16_t>(target[i].row);
        x.Col = static_cast<int16_t>(target[i].col);
        x.Class = 1;
        x.Dist = DistanceFromShip(st, x.Row, x.Col);
        list.push_back(x);
    }
    SortTorpedoes(list);
    g.views.torpedoes.List = list;
    g.ui.BusyPointer(false);
    g.ui.RepaintWindow(frmTOR);
}

// The open courses are those that do not run into an edge close to the ship; the
// salvo covers the stretch of edge between the first open course and the next
// closed one, each run of equal course numbers counted once at its ends.
std::vector<AimPoint> SpreadTargets(Game& g) {
    GameState& st = g.st;
    bool open[13];
    for (int i = 1; i <= 11; ++i) open[i] = true;
    open[12] = false;
    if (st.SectorRow >= 7) open[7] = false;
    if (st.SectorCol >= 7) open[1] = false;
    if (st.SectorRow <= 2) open[3] = false;
    if (st.SectorCol <= 2) open[5] = false;
    for (const auto& [a, b, c] : {std::array{1, 2, 8}, std::array{3, 4, 2}, std::array{5, 6, 4}, std::array{7, 8, 6}})
        if (!open[a]) open[b] = open[c] = false;
    open[9] = open[1];
    open[10] = open[2];
    open[11] = open[3];
    if (open[7] && open[3] && !open[5]) open[3] = false;
    if (!open[3]) open[2] = false;
    if (!open[2]) open[1] = false;

    int b = 1;
    while (b < 12 && !open[b]) ++b;
    int e = b + 1;
    while (e < 11 && open[e]) ++e;
    e = std::min(e, 11);
    if (b < 2 && e > 9) e = 9;

    // Course numbers of the edge sectors; value[0] and value[29] repeat the ends.
    float value[30] = {};
    const float col = st.SectorCol, row = st.SectorRow;
    for (int i = 1; i <= 28; ++i) {
        const AimPoint p = EdgeSector(i);
        value[i] = CourseTo(st, col, row, static_cast<float>(p.col), static_cast<float>(p.row)) / 45 + 1;
    }
    for (int i = 1; i <= 28; ++i) {
        const AimPoint p = EdgeSector(i);
        if (p.row == st.SectorRow && p.col == st.SectorCol) value[i] = (value[Wrap(i + 27)] + value[Wrap(i + 1)]) / 2;
    }
    value[0] = value[28];
    value[29] = value[1];

    const int s = FindCourse(value, 1, static_cast<float>(b));
    const int m = FindCourse(value, s + 1, static_cast<float>(e));
    int K = s;
    for (int steps = 0; steps < 27 && value[Wrap(K)] == value[Wrap(K + 1)]; ++steps) ++K;
    const bool wrapped = m > 28;
    int M = wrapped ? m - 28 : m;
    for (int steps = 0; steps < 27 && M > 1 && value[M] == value[M - 1]; ++steps) --M;
    if (wrapped) M += 28;

    const int n = std::min<int>(8, st.Torpedoes);
    std::vector<AimPoint> out;
    if (n <= 0) return out;
    if (g.opt.TorSpreadType == SpreadType::Even) {
        const float step = static_cast<float>(M - K) / static_cast<float>(n);
        for (float r = static_cast<float>(K); r <= static_cast<float>(M) + 1e-4f && static_cast<int>(out.size()) < n;
             r += step) {
            out.push_back(EdgeSector(Wrap(static_cast<int>(Int(r)))));
            if (step <= 0) break;
        }
    } else {
        for (int i = 0; i < n; ++i) {
            const int q = static_cast<int>(Int(g.rng.Next() * static_cast<float>(M - K + 1) + static_cast<float>(K)));
            out.push_back(EdgeSector(Wrap(q)));
        }
    }
    return out;
}

}  // namespace qv
