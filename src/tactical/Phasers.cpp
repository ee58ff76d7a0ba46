/*
 * Carries out a phaser attack as one turn. FirePhasers lets the enemies shoot, hands a copy of the
 * window's list to PhaserVolley, and then passes the time and ends the turn. For each entry
 * Volley::Fire takes the energy, settles where the shot lands and passes it to the At method for
 * whatever stands there. Ships lose strength by DamageRule, which depends on distance, while bases
 * and the vessel lose a fixed multiple of the energy. Entries share the game state, so each one
 * meets the energy, positions and losses that earlier ones left behind.
 */
#include "tactical/Phasers.h"

#include <cmath>

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "systems/PassTime.h"
#include "systems/Shields.h"
#include "tactical/AssimilatorHits.h"
#include "tactical/EnemyFire.h"
#include "tactical/EnemyRemoval.h"
#include "tactical/PhaserTargets.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanView.h"
#include "tactical/StarbaseEvents.h"

namespace qv {
namespace {

constexpr int kBeam = 3;

// Six refreshes with the beam and ring up, then both down and two more.
void PhaserPause(Game& g) {
    AnimationSteps(g, 6);
    // Hidden before the repaint, so that the last two steps show the scan without beam and ring.
    HideBeamsAndRings(g);
    g.ui.RepaintWindow(frmSRS);
    AnimationSteps(g, 2);
}

void Beam(Game& g, int row, int col) {
    DrawPhaserBeam(g, g.st.SectorRow, g.st.SectorCol, row, col, kBeam);
}

// The enemy slot an entry's code names ("Z3"), or 0.
int SlotOfCode(const std::string& code) {
    if (code.size() < 2 || code[0] != 'Z') return 0;
    int slot = 0;
    for (size_t i = 1; i < code.size(); ++i) {
        if (code[i] < '0' || code[i] > '9') return 0;
        slot = slot * 10 + (code[i] - '0');
    }
    return slot >= 1 && slot <= 10 ? slot : 0;
}

std::string InSector(int row, int col) {
    return " in sector" + Str(row) + " ," + Str(col);
}

// What one entry of the volley does. Returns false when the volley is over at
// once (the vessel destroyed).
class Volley {
public:
    explicit Volley(Game& g) : g_(g), st_(g.st) {}

    // An entry the ship cannot pay for is reported and skipped, and a cheaper one after it may
    // still fire. The energy is taken before the lock is tried and given back if the lock is lost.
    bool Fire(int index, const PhaserTarget& entry) {
        line_ = "Fire" + Str(index) + " -> ";
        const int32_t a = entry.Energy;
        if (a < 1 || a > st_.Energy) {
            Print("No energy!");
            return true;
        }
        st_.Energy -= a;
        RepaintGauges(g_);
        const LockChances lock = PhaserLock(st_);
        int row = entry.Row, col = entry.Col;
        int locked = kNone;
        const int named = SlotOfCode(entry.Code);
        bool lost = false;
        if (named > 0) {
            // Three draws are made whether or not the ship moved, so the number of draws per named
            // entry stays the same.
            const double r1 = g_.rng.Next(), r2 = g_.rng.Next(), r3 = g_.rng.Next();
            const int dr = std::abs(st_.QuadEnemies[named][1] - entry.Row);
            const int dc = std::abs(st_.QuadEnemies[named][2] - entry.Col);
            // A ship that has not moved is always held. One that moved a single row is held if r1
            // beats t or r3 beats o: with t 0.5, o 0.6 and even draws from 0 to 1, that is 0.5 +
            // 0.5 * 0.4 = 0.7. After a move of two rows only r3 can hold it, a chance of 0.4.
            const bool holds =
                ((dr == 0 || (dr == 1 && r1 > lock.t)) && (dc == 0 || (dc == 1 && r2 > lock.t))) || r3 > lock.o;
            if (holds) {
                locked = named;
                // The shot follows the ship to where it is now, not to the sector in the entry.
                row = st_.QuadEnemies[named][1];
                col = st_.QuadEnemies[named][2];
            } else {
                lost = true;
            }
        } else if (entry.Code == "BG" && AssimilatorHere(st_)) {
            // The vessel is followed to its present sector without a lock draw.
            locked = kVessel;
            row = st_.AssimilatorPos[3];
            col = st_.AssimilatorPos[4];
        }
        if (lost) {
            st_.Energy += a;
            Print("Target lock-on lost.");
            return true;
        }
        const int code = OnMap(row, col) ? st_.SectorMap[row][col] : 0;
        // Firing on an empty sector still costs the energy.
        if (locked <= 0 && code == kEmpty) {
            PlaySound(g_, "PHASER.WAV");
            RefreshView(g_);
            Print(Trim(a) + " units of power fired on empty space.");
            return true;
        }
        if (locked <= 0) {
            locked = EnemyAt(st_, row, col);
            if (locked == 0) return AtSector(code, row, col, a);
        }
        AtEnemy(locked, row, col, a);
        return true;
    }

private:
    // Slots start at 1, so the test locked <= 0 covers both values. A shot at the vessel therefore
    // goes through the sector map and reaches AtVessel by way of AtSector.
    static constexpr int kNone = -1, kVessel = 0;

    void Print(const std::string& tail) { PrintOutput(g_, line_ + tail); }

    // Reached when no enemy slot stands in the sector, so the map code decides. Just the vessel's
    // case can return false and end the volley; a shot at our own ship gets its energy back.
    bool AtSector(int code, int row, int col, int32_t a) {
        switch (code) {
            case kShip:
                st_.Energy += a;
                Print("Targeted to our ship - not fired.");
                return true;
            case kEnemy: Print(st_.EnemyName + " is supposed to be here!"); return true;
            case kStarSystem:
                PhaserHitAnimation(g_, row, col);
                SolarFlare(g_, row, col);
                Print("Solar Flare!");
                return true;
            case kStarbase: AtStarbase(row, col, a); return true;
            case kEnemyBase: AtEnemyBase(row, col, a); return true;
            case kCloaked: AtCloaked(row, col, a); return true;
            case kAssimilator: return AtVessel(row, col, a);
            default: Print(""); return true;
        }
    }

    void AtStarbase(int row, int col, int32_t a) {
        const int b = st_.QuadStarbase;
        if (b < 1 || b > 3) return Print("");
        int32_t& energy = st_.StarbaseTable[b][kBaseEnergy];
        // The loss grows with the skill level: 100 units at level 3 take 150. A base left with
        // exactly 0 still stands, as only a negative energy destroys it.
        energy = static_cast<int32_t>(RoundEvenInt(energy - a * static_cast<double>(st_.SkillLevel) / 2));
        std::string tail;
        if (energy < 0) {
            DestroyStarbase(g_);
        } else {
            Beam(g_, row, col);
            PlaySound(g_, "PHASER.WAV");
            PhaserPause(g_);
            ++st_.TimesShotStarbase;
            tail = "Starbase" + Str(b) + " " + "notes your incompetance!";
        }
        RepaintStatusLine(g_);
        Print(tail);
    }

    void AtEnemyBase(int row, int col, int32_t a) {
        // Each unit takes 5 from the base, so 100 units take 500; it falls once its energy is
        // below 0.
        st_.EnemyBase[kEnemyBaseEnergy] -= a * 5;
        Beam(g_, row, col);
        PlaySound(g_, "PHASER.WAV");
        PhaserPause(g_);
        std::string tail = st_.EnemyName + " Starbase is damaged!";
        if (st_.EnemyBase[kEnemyBaseEnergy] < 0) {
            DestroyEnemyBase(g_);
            tail = st_.EnemyName + " Starbase's hull penertrated!";
        }
        RepaintStatusLine(g_);
        Print(tail);
    }

    void AtCloaked(int row, int col, int32_t a) {
        const int c = CloakedAt(st_, row, col);
        // A negative strength marks a cloaked ship that is already gone.
        if (c == 0 || st_.QuadCloakedStrength[c] < 0) return Print("");
        Beam(g_, row, col);
        PlaySound(g_, "PHASER.WAV");
        PhaserPause(g_);
        const int s = DamageRule(st_.QuadCloakedStrength[c], a, DistanceFromShip(st_, row, col));
        st_.QuadCloakedStrength[c] = static_cast<int16_t>(s);
        std::string text = line_ + "The cloaked " + st_.EnemyName + InSector(row, col) + " has been ";
        // Unlike a warship, a cloaked ship cannot be captured: 0 already counts as destroyed.
        if (s < 1) {
            text += "destroyed!";
            DestroyCloaked(g_, c);
        } else if (s < 20) {
            text += "disabled.";
            g_.views.scan.Icon[row][col] = kIconDecloaked;
            // A disabled ship gets two output lines, this one and the de-cloaking notice printed
            // below.
            PrintOutput(g_, text);
            text = st_.EnemyName + " de-cloaking in sector " + Str(row) + " ," + Str(col);
        } else {
            text += "damaged.";
        }
        PrintOutput(g_, text);
        RepaintEnemyReport(g_);
    }

    // The return value tells the volley whether to go on. Destroying the vessel gives false, which
    // also makes FirePhasers skip the passing of time and the end of the turn.
    bool AtVessel(int row, int col, int32_t a) {
        st_.AssimilatorStrength -= a * 5;
        if (st_.AssimilatorStrength < 0) {
            DestroyAssimilator(g_);
            return false;
        }
        RepaintStatusLine(g_);
        Beam(g_, row, col);
        PlaySound(g_, "PHASER.WAV");
        // Tested after the loss, so the shield ring shows while at least three quarters of the
        // full strength remains.
        if (st_.AssimilatorStrength >= 0.75 * AssimilatorFullStrength(st_))
            ShowRing(g_.views.scan.SkarridShield, row, col);
        PlaySound(g_, "BGHIT.WAV");
        PhaserPause(g_);
        Print("The " + st_.AssimilatorName + " ship is damaged!");
        // With even draws from 0 to 1, a shot of 2000 units breaks the tractor beam with a chance
        // of 100 in 1000. No draw is made while the tractor timer is stopped.
        if (g_.views.scan.TractorTimerRunning && 0.05 * a > g_.rng.Next() * 1000.0) {
            st_.AssimilatorWait = 3;
            TractorOff(g_);
            const std::string text = "The " + st_.AssimilatorName + " tractor beam has been damaged!";
            PrintOutput(g_, text);
            MessageBox(g_, kMsgAlways, text);
        }
        return true;
    }

    void AtEnemy(int k, int row, int col, int32_t a) {
        // A ship already gone (or a slot emptied since the entry was made): the
        // energy is spent on nothing.
        if (st_.QuadEnemyStrength[k] < 0 || !OnMap(row, col)) return Print("");
        Beam(g_, row, col);
        ShowRing(g_.views.scan.ZShield, row, col);
        PlaySound(g_, "PHASER.WAV");
        PhaserPause(g_);
        // At strength 100 and distance 3, 155 units leave -3 (destroyed), 150 leave 0 (captured),
        // 127 leave 15 (disabled) and 100 leave 33 (damaged). A captured ship keeps strength 0, so
        // it passes the check above and can be fired on again.
        const int s = DamageRule(st_.QuadEnemyStrength[k], a, DistanceFromShip(st_, row, col));
        st_.QuadEnemyStrength[k] = static_cast<int16_t>(s);
        std::string tail = "The " + st_.EnemyName + InSector(row, col) + " has been ";
        if (s == 0) {
            tail += "captured!";
            CaptureEnemy(g_, k);
        } else if (s < 0) {
            tail += "destroyed!";
            DestroyEnemy(g_, k);
        } else if (s < 20) {
            tail += "disabled.";
        } else {
            tail += "damaged.";
        }
        Print(tail);
        RepaintEnemyReport(g_);
    }

    Game& g_;
    GameState& st_;
    // The "Fire n -> " prefix of the current entry; Fire sets it first, because Print puts it
    // before each result.
    std::string line_;
};

}  // namespace

// The energy that would bring the ship to exactly 0 is worked out first, and what the shot falls
// short of it is turned back into strength. Overshooting gives a negative result, which callers
// read as destroyed. The distance must not be 0, since it is divided by.
int DamageRule(double s, double energy, double distance) {
    const double needed = RoundEven(s / 2 * distance);
    return static_cast<int>(RoundEvenInt((needed - energy) / distance * 2));
}

// These are thresholds to beat, so higher values are worse for the player. Sensor range 1 gives o
// 0.6 and t 0.5, range 3 gives 0.2 and 0.3. The two damage steps add up: range 1 with scanner
// damage of 7 or more ends at o 1.0 and t 0.7.
LockChances PhaserLock(const GameState& st) {
    LockChances c;
    c.o = 0.6 - 0.2 * (st.SensorRange - 1);
    c.t = 0.5 - 0.1 * (st.SensorRange - 1);
    if (st.SystemDamage[kShortRangeScanners] > 0) {
        c.o += 0.2;
        c.t += 0.1;
    }
    if (st.SystemDamage[kShortRangeScanners] >= 7) {
        c.o += 0.2;
        c.t += 0.1;
    }
    return c;
}

// Shows the hit without changing any strength. A star has no ring, so it gets the beam alone.
void PhaserHitAnimation(Game& g, int row, int col) {
    GameState& st = g.st;
    Beam(g, row, col);
    ScanModel& s = g.views.scan;
    switch (OnMap(row, col) ? st.SectorMap[row][col] : 0) {
        case kEnemyBase:
            ShowRing(s.ZShield, st.EnemyBase[kEnemyBaseSectorRow], st.EnemyBase[kEnemyBaseSectorCol]);
            break;
        case kStarbase:
            if (st.QuadStarbase >= 1)
                ShowRing(s.BShield, st.StarbaseSectors[st.QuadStarbase][1], st.StarbaseSectors[st.QuadStarbase][2]);
            break;
        case kCloaked: ShowRing(s.ZShield, row, col); break;
        default: break;
    }
    PlaySound(g, "PHASER.WAV");
    AnimationSteps(g, 6);
    HideBeamsAndRings(g);
    g.ui.RepaintWindow(frmSRS);
    AnimationSteps(g, 3);
}

// Entries are numbered from 1 in the output. A false from Fire drops the rest of the list.
bool PhaserVolley(Game& g, const std::vector<PhaserTarget>& list) {
    Volley volley(g);
    for (size_t i = 0; i < list.size(); ++i)
        if (!volley.Fire(static_cast<int>(i) + 1, list[i])) return false;
    return true;
}

void FirePhasers(Game& g) {
    Guarded(g, "ZORARIV : FirePhasers", [&](std::string& step) {
        // A copy, so changes to the window's list during the attack do not disturb the loop. An
        // empty list returns before HitShip and costs no turn.
        const std::vector<PhaserTarget> list = g.views.phasers.List;
        if (list.empty()) {
            MessageBox(g, kMsgAlways, "No targets defined!");
            return;
        }
        step = "HitShip";
        HitShip(g);
        // The enemies' fire may destroy the ship, and then no shot is fired.
        if (g.st.ShipDestroyed) return;
        step = "Fire";
        if (!PhaserVolley(g, list)) return;
        step = "PassTime";
        PassTime(g, 0.2f);
        AutoShields(g, 0);
        EndTheTurn(g);
    });
}

}  // namespace qv
