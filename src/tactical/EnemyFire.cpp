/*
 * Plays out the enemies' volley and what follows it. HitShip fixes the evade chance, then copies
 * each live slot into an Attacker and hands it to Fire, which picks a target, rolls for a miss and
 * applies the hit to the ship or to a base. Hits on the ship add up in one total that the closing
 * stages judge again. A false from Fire ends the turn at once, before the totals, Movem and the
 * sieges. The stages share their state through GameState, so their order matters.
 */
#include "tactical/EnemyFire.h"

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "displays/Displays.h"
#include "systems/Damage.h"
#include "systems/StarbaseInfo.h"
#include "tactical/EnemyMoves.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanCycle.h"
#include "tactical/ScanView.h"
#include "tactical/SectorDrawing.h"
#include "tactical/StarbaseEvents.h"
#include "views/ScanModel.h"

namespace qv {
namespace {

constexpr const char* kLocation = "ZORARIV:HitShip";

enum class Target { None, Ship, Starbase, EnemyBase };

// A copy of one slot's position and strength, so that Fire treats warships and cloaked ships alike
// although they come from separate lists.
struct Attacker {
    int row = 0, col = 0, strength = 0;
    bool cloaked = false;
};

bool CapturedEnemyBaseHere(const GameState& st) {
    return EnemyBaseHere(st) && st.EnemyBase[kEnemyBaseCaptured] != 0;
}

// A docked ship hides behind its starbase, which takes every shot; otherwise half
// the shots go at a friendly starbase in the quadrant. A captured enemy starbase
// draws fire only while the ship is docked there, and none once it is nearly spent.
Target ChooseTarget(Game& g) {
    const GameState& st = g.st;
    // Drawn even when the ship is docked and the number decides nothing, so each call uses up
    // exactly one random number.
    const float r = g.rng.Next();
    const bool atBase = st.Docked != 0 || (r > 0.5f && (st.QuadStarbase > 0 || CapturedEnemyBaseHere(st)));
    if (!atBase) return Target::Ship;
    if (st.QuadStarbase >= 1 && st.QuadStarbase <= 3) return Target::Starbase;
    // Reached undocked only when a captured enemy starbase won the draw; the shot then goes back
    // to the ship.
    if (!st.Docked) return Target::Ship;
    if (CapturedEnemyBaseHere(st) && st.EnemyBase[kEnemyBaseEnergy] > st.EnemyBaseMaxStrength / 10.0)
        return Target::EnemyBase;
    // Docked with no base able to draw fire: Fire treats this as a shot not taken, with no miss
    // message and no damage.
    return Target::None;
}

// A cloaked ship that still has its strength gives nothing away but its miss.
void Missed(Game& g, const Attacker& a) {
    const GameState& st = g.st;
    PlaySound(g, "ZMISS.WAV");
    if (a.strength >= 21) Refreshes(g, 4);
    Refreshes(g, 2);
    const bool stillCloaked = a.cloaked && a.strength >= 20;
    std::string text = (stillCloaked ? "Cloaked " : "") + st.EnemyName + " missed ";
    if (st.SystemDamage[kShortRangeScanners] <= 0 && !stillCloaked) text += InSector(a.row, a.col);
    PrintOutput(g, text);
}

void ShotAnimation(Game& g, const Attacker& a, Target t, int row, int col) {
    ScanModel& view = g.views.scan;
    if (t == Target::EnemyBase) ShowRing(view.ZShield, row, col);
    if (t == Target::Starbase) ShowRing(view.BShield, row, col);
    DrawPhaserBeam(g, a.row, a.col, row, col, a.cloaked ? 4 : 2);
    RepaintScan(g);
    PlaySound(g, "ZHIT.WAV");
    if (a.strength >= 21) Refreshes(g, 4);
    HideBeamsAndRings(g);
    RepaintScan(g);
    Refreshes(g, 1);
}

// The computer's guess at where a cloaked ship fired from: better sensors, a
// truer position.
std::string ApproximateLocation(Game& g, const Attacker& a) {
    const GameState& st = g.st;
    // The range divides the error below, so zero is raised as a run error; InTurn reports it and
    // the turn goes on with the next shot.
    if (st.SensorRange == 0) throw RunError(kErrDivisionByZero, "no sensor range");
    // The error is at most one sector each way before the division. At range 1 the guess can be a
    // full sector off; at range 3 a third of a sector rounds away and the position is exact.
    const double e1 = static_cast<double>(Int(g.rng.Next() * 2 - 0.5));
    const double e2 = static_cast<double>(Int(g.rng.Next() * 2 - 0.5));
    return "\tApproximate location from vector computation:" + Str(RoundEvenInt(a.row + e1 / st.SensorRange)) + " ," +
           Str(RoundEvenInt(a.col + e2 / st.SensorRange));
}

// A starbase's shields soak up the hit at the cost of its energy, scaled by skill.
void HitStarbase(Game& g, Target t, const std::string& text, long long hit) {
    GameState& st = g.st;
    // A hit of 100 costs the base 100 at skill 2 and 150 at skill 3.
    const double loss = static_cast<double>(hit) * st.SkillLevel / 2;
    if (t == Target::EnemyBase) {
        PrintOutput(g, text + "on " + st.EnemyName + " starbase **");
        Refreshes(g, 1);
        st.EnemyBase[kEnemyBaseEnergy] = static_cast<int32_t>(RoundEvenInt(st.EnemyBase[kEnemyBaseEnergy] - loss));
        // The base falls only below zero; one drained to exactly zero still stands.
        if (st.EnemyBase[kEnemyBaseEnergy] < 0) DestroyEnemyBase(g);
    } else {
        const int b = st.QuadStarbase;
        PrintOutput(g, text + "on starbase" + Str(b) + " **");
        Refreshes(g, 1);
        st.StarbaseTable[b][kBaseEnergy] = static_cast<int32_t>(RoundEvenInt(st.StarbaseTable[b][kBaseEnergy] - loss));
        if (st.StarbaseTable[b][kBaseEnergy] < 0) DestroyStarbase(g);
    }
    ShowStarbaseInfo(g);
}

// One attacker's shot. Returns false when the turn must stop.
bool Fire(Game& g, const Attacker& a, long long& total) {
    GameState& st = g.st;
    const Target t = ChooseTarget(g);
    if (t == Target::None) return true;
    int row = st.SectorRow, col = st.SectorCol;
    if (t == Target::Ship) {
        // The chance to evade is rolled only for shots at the ship; shots at a base always land.
        if (g.rng.Next() > st.EvadeChance) {
            Missed(g, a);
            return true;
        }
    } else if (t == Target::Starbase) {
        row = st.StarbaseSectors[st.QuadStarbase][1];
        col = st.StarbaseSectors[st.QuadStarbase][2];
    } else {
        row = st.EnemyBase[kEnemyBaseSectorRow];
        col = st.EnemyBase[kEnemyBaseSectorCol];
    }
    const int d = SectorDistance(a.row, a.col, row, col);
    const double scale = a.cloaked ? 17.0 : 20.0;
    // Falls with distance and grows with strength. At distance 2 a warship of strength 100 does
    // (64 + 10) * 5 = 370 units, a cloaked ship 435 because of its smaller divisor.
    const long long hit = Int(((10 - d) * (10 - d) + 10) * (a.strength / scale));
    ShotAnimation(g, a, t, row, col);

    const std::string text = "**" + Str(hit) + " unit hit ";
    // Hits on a base leave before the total is raised, so the total counts damage to the ship
    // alone.
    if (t != Target::Ship) {
        HitStarbase(g, t, text, hit);
        return true;
    }
    if (a.cloaked && a.strength >= 20) {
        PrintOutput(g, text + " from cloaked vessel **");
        if (st.SystemDamage[kLibraryComputer] <= 0) PrintOutput(g, ApproximateLocation(g, a));
    } else {
        PrintOutput(g, text + "from sector" + Str(a.row) + " ," + Str(a.col) + " **");
    }
    total += hit;
    TakeHit(g, static_cast<int>(hit));
    Refreshes(g, 1);
    // TakeHit comes first, so the hull is judged on the shields and energy left after this hit,
    // and only if the mission is still running.
    if (st.GameInProgress == 0) return false;
    return HullHolds(g, hit);
}

void AbandonShip(Game& g) {
    PrintOutput(g, "Inner hull penetrated!");
    PrintOutput(g, "Abandon ship!");
    Refreshes(g, 1);
    ShipLost(g);
}

template <class Body>
void InTurn(Game& g, Body&& body) {
    Guarded(g, kLocation, [&](std::string&) { body(); });
}

}  // namespace

// The result is the chance of being hit: standing still, nine shots in ten land; up to warp 1,
// half; faster than that, one in five.
float EvadeChanceFor(float warpFactor) {
    if (warpFactor == 0) return 0.9f;
    return warpFactor <= 1 ? 0.5f : 0.2f;
}

bool HullHolds(Game& g, long long hit) {
    GameState& st = g.st;
    if (st.Shields >= 1) return true;
    // With 100 energy left and no shields, a hit of 301 loses the ship, 151 to 300 damages a
    // system, and 150 or less does nothing more here.
    if (static_cast<double>(hit) / 3 > st.Energy) {
        AbandonShip(g);
        return false;
    }
    if (static_cast<double>(hit) / 1.5 > st.Energy) {
        const int system = DamageSystem(g, static_cast<int>(Int(g.rng.Next() * 300 + 100)), 0);
        if (system == 2) SRS(g);
        // Checked again because the calls just above may have ended the mission.
        if (st.GameInProgress == 0) return false;
        PrintOutput(g, "Outer hull penetrated!");
        Refreshes(g, 1);
    }
    return true;
}

void BesiegeStarbases(Game& g) {
    GameState& st = g.st;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            // The ship's own quadrant is left out, since its starbase already took its fire in the
            // volley.
            if (row == st.QuadRow && col == st.QuadCol) continue;
            InTurn(g, [&] {
                const int value = st.Galaxy[row][col];
                const int b = StarbaseOf(value), n = EnemiesOf(value);
                if (b < 1 || b > 3 || n < 1) return;
                long long siege = 0;
                // Each enemy adds 100 to 349 units, so a group of three takes 300 to 1047 before
                // the skill factor.
                for (int k = 0; k < n; ++k) siege += Int(g.rng.Next() * 250 + 100);
                int32_t& energy = st.StarbaseTable[b][kBaseEnergy];
                energy = static_cast<int32_t>(RoundEvenInt(energy - static_cast<double>(siege) * st.SkillLevel / 2));
                // Judged on the energy left after this siege. Three enemies bring the call below
                // 40 percent of full energy, six below 80 percent, and nine even at full energy. A
                // starbase already in distress doesn't call again.
                if (st.StarbaseDistress[b] == 0 && n >= 3 &&
                    n / 1.5 > 5.0 * energy / static_cast<double>(st.StarbaseMaxEnergy))
                    StarbaseCallsForHelp(g, b, row, col);
                if (energy < 0) StarbaseFalls(g, b, row, col);
            });
        }
}

// Each shot, the totals and each later stage run under the error convention by
// themselves, so a fault in one is reported and the turn goes on with the next.
void HitShip(Game& g) {
    GameState& st = g.st;
    bool stop = false;
    long long total = 0;
    InTurn(g, [&] {
        st.AttackPending = kAttackRunning;
        st.ShieldsManual = kFalse;
        // Must come before the warp factor is cleared on the next line; clearing it makes the ship
        // count as standing still next turn unless it moves again.
        st.EvadeChance = EvadeChanceFor(st.WarpFactor);
        st.WarpFactor = 0;
    });
    for (int j = 1; !stop && j <= st.QuadEnemyCount && j <= 10; ++j)
        InTurn(g, [&] {
            // Emptied slots have row 0 or a strength below 1 and don't fire.
            if (st.QuadEnemyStrength[j] < 1 || st.QuadEnemies[j][1] < 1) return;
            stop = !Fire(g, {st.QuadEnemies[j][1], st.QuadEnemies[j][2], st.QuadEnemyStrength[j], false}, total);
        });
    for (int j = 1; !stop && j <= CloakedHere(st); ++j)
        InTurn(g, [&] {
            if (st.QuadCloakedStrength[j] < 1 || st.QuadCloaked[j][1] < 1) return;
            stop = !Fire(g, {st.QuadCloaked[j][1], st.QuadCloaked[j][2], st.QuadCloakedStrength[j], true}, total);
        });
    if (stop) return;
    InTurn(g, [&] {
        // The hundreds digit counts the quadrant's warships, so the sum is printed only when at
        // least two are here.
        if (st.Galaxy[st.QuadRow][st.QuadCol] >= 200 && total > 0) PrintOutput(g, "Total unit hit =" + Str(total));
    });
    InTurn(g, [&] {
        // Several hits can sink the ship together though none did alone: with 100 energy left at
        // the end, four hits of 130 each stay under the 150 limit, but their 520 is over 500.
        if (total > 0 && static_cast<double>(total) / 5 > st.Energy && st.Shields < 1) {
            AbandonShip(g);
            stop = true;
        }
    });
    if (stop) return;
    InTurn(g, [&] {
        const int b = st.QuadStarbase;
        if (b >= 1 && b <= 3 && st.StarbaseTable[b][kBaseEnergy] < 0) DestroyStarbase(g);
    });
    InTurn(g, [&] {
        if (total <= 0) return;
        RepaintGauges(g);
        ShowStarbaseInfo(g);
        PrintOutput(g, "* Shields down to" + Str(st.Shields) + " units *");
    });
    InTurn(g, [&] { Movem(g); });
    // The moves can end the mission too, and then no sieges follow.
    if (st.GameInProgress == 0) return;
    BesiegeStarbases(g);
}

}  // namespace qv
