/*
 * Fires a list of torpedoes and works out what they do to the quadrant. FireTorpedoes runs the
 * whole turn: HitShip, then TorpedoSalvo, then the passing of time. TorpedoSalvo charges the
 * energy and drives a Salvo, whose Launch must come before Fly because it fills the flight that
 * Fly moves step by step. A torpedo that meets something goes to Hit, which picks the handler by
 * the sector map and, for class 2 and up, sends a shock wave through the same handlers. The flag
 * over, set deep in those handlers, stops the loops on the way out and leaves the turn unfinished.
 */
#include "tactical/Torpedoes.h"

#include <cmath>
#include <vector>

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "systems/Damage.h"
#include "systems/PassTime.h"
#include "systems/Shields.h"
#include "tactical/AssimilatorHits.h"
#include "tactical/CourseTo.h"
#include "tactical/EnemyFire.h"
#include "tactical/EnemyRemoval.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanCycle.h"
#include "tactical/ScanView.h"
#include "tactical/StarbaseEvents.h"

namespace qv {
namespace {

// One torpedo in flight. The exact position gathers fractional steps, while the cell is its
// rounded value, used for the map and the picture; the two must not be merged or slanted courses
// would drift.
struct Torpedo {
    int cls = 1;
    double row = 0, col = 0;       // exact position
    double dRow = 0, dCol = 0;     // one flight step
    int cellRow = 0, cellCol = 0;  // the sector it is drawn in, 0 for none
    bool finished = false;
};

std::string InSector(int row, int col) {
    return " in sector" + Str(row) + " ," + Str(col) + " ";
}

// The damage a class c torpedo or its shock wave does, from a draw of r:
// "base" + r * "spread", whole, then times the class (a hit) or over the shock
// factor (the wave).
long long Dose(double r, int spread, int base) {
    // The spread comes before the base in the arguments. With r = 0.5, (60, 81) gives 111 and
    // (1500, 1500) gives 2250.
    return Int(r * spread + base);
}

// State of one salvo, built for a single Launch followed by a single Fly. Any handler may set
// over, so code that calls one must test it before touching the game further.
class Salvo {
public:
    explicit Salvo(Game& g) : g_(g), st_(g.st), scan_(g.views.scan) {}

    bool over = false;  // the salvo ended at once: no time passes

    // Takes each torpedo from its store and fixes its course from the ship to the target. The
    // stores are not checked here; TorpedoAccept has compared the list with them before.
    void Launch(const std::vector<TorpedoTarget>& list) {
        for (const TorpedoTarget& t : list) {
            Torpedo p;
            p.cls = t.Class;
            if (p.cls == 1)
                --st_.Torpedoes;
            else
                --st_.Torpedoes2;
            CourseTo(st_, static_cast<float>(st_.SectorCol), static_cast<float>(st_.SectorRow),
                     static_cast<float>(t.Col), static_cast<float>(t.Row));
            // CourseTo leaves its answer in CalcCourse, so it has to be read before the next call.
            const float theta = st_.CalcCourse;
            const float k = CourseNumber(theta);
            // Cosine and sine give sizes only, and the course number gives the signs: 3 to 7 flies
            // towards lower columns, 1 to 5 towards lower rows. Course 2 thus has a negative row
            // step and a positive column step. The two sizes together make a step one sector long.
            p.dCol = std::fabs(std::cos(theta));
            if (k > 3 && k < 7) p.dCol = -p.dCol;
            p.dRow = std::fabs(std::sin(theta));
            if (k > 1 && k < 5) p.dRow = -p.dRow;
            p.row = st_.SectorRow;
            p.col = st_.SectorCol;
            flight_.push_back(p);
            PlaySound(g_, "TORPEDO.WAV");
            AnimationSteps(g_, 5);
        }
    }

    // Moves the torpedoes together, one sector length a step. Corner to corner on an 8 by 8 map is
    // 7 * 1.41 = 9.9, so ten steps reach any sector. The map is read anew for each torpedo, so a
    // hit earlier in the same step can change what the next one meets.
    void Fly() {
        for (int step = 1; step <= 10 && !over; ++step) {
            bool flying = false;
            for (Torpedo& p : flight_) {
                if (p.finished) continue;
                // The old picture has to go before the cell changes, or the weight would be taken
                // from the wrong sector. On step 1 nothing has been drawn yet.
                if (step > 1) Picture(p, -1);
                p.row += p.dRow;
                p.col += p.dCol;
                // From row 4 on a diagonal course the exact row becomes 4.71 and the cell 5. The
                // longer part of a step is at least 0.71, so the first step already leaves the
                // ship's own sector.
                p.cellRow = static_cast<int>(RoundEvenInt(p.row));
                p.cellCol = static_cast<int>(RoundEvenInt(p.col));
                // Has to come before the map lookup below, which would otherwise be indexed
                // outside the map.
                if (!OnMap(p.cellRow, p.cellCol)) {
                    p.finished = true;
                    continue;
                }
                if (st_.SectorMap[p.cellRow][p.cellCol] == kEmpty) {
                    Picture(p, +1);
                    flying = true;
                    continue;
                }
                // Marked before the hit is worked out, so the torpedo neither moves nor strikes
                // again in later steps.
                p.finished = true;
                Hit(p.cellRow, p.cellCol, p.cls);
                if (over) return;
                RepaintStatusLine(g_);
            }
            AnimationSteps(g_, 5);
            g_.ui.RepaintWindow(frmSRS);
            // Ends the flight early once no torpedo has moved into an empty sector during this
            // step.
            if (!flying) break;
        }
    }

private:
    // Adds a torpedo to the picture of its sector, or takes it off.
    void Picture(Torpedo& p, int sign) {
        // Cell 0 means not drawn yet. Adding and removing use the same class weight, so torpedoes
        // sharing a sector add up in one count and can be taken out one by one.
        if (!OnMap(p.cellRow, p.cellCol)) return;
        scan_.TorpedoCount[p.cellRow][p.cellCol] =
            static_cast<int16_t>(scan_.TorpedoCount[p.cellRow][p.cellCol] + sign * TorpedoPictureWeight(p.cls));
        g_.ui.RepaintWindow(frmSRS);
    }

    void Pause7() {
        AnimationSteps(g_, 7);
        HideBeamsAndRings(g_);
        g_.ui.RepaintWindow(frmSRS);
    }

    // Chooses the handler from what the map shows at the moment of impact. Direct hits pass wave
    // as false and a factor of 0, which the handlers then never divide by.
    void Hit(int row, int col, int c) {
        switch (st_.SectorMap[row][col]) {
            case kShip: break;
            case kEnemy: HitEnemy(row, col, c, false, 0); break;
            case kStarSystem:
                PrintOutput(g_, "Solar Flare!");
                SolarFlare(g_, row, col);
                // A flare that reached the ship ends the salvo with it.
                if (st_.ShipDestroyed) over = true;
                break;
            case kStarbase:
                // The message is for a starbase that survived; StarbaseHit returns false when it
                // was destroyed or when the quadrant's starbase number is outside 1 to 3.
                if (StarbaseHit(Dose(g_.rng.Next(), 1500, 1500) * static_cast<double>(c)))
                    PrintLines({"Starbase" + Str(st_.QuadStarbase) + " is sending a message to Haldrane Command",
                                "involving your court martial!"});
                break;
            case kEnemyBase:
                if (EnemyBaseHit(Dose(g_.rng.Next(), 1500, 1500) * static_cast<double>(c)))
                    PrintOutput(g_, st_.EnemyName + " Starbase is damaged!");
                break;
            case kCloaked: HitCloaked(row, col, c, false, 0); break;
            case kAssimilator: HitVessel(row, col, c); break;
            default: break;
        }
        // A salvo that is over must not go on to a shock wave, which would act on a finished
        // fight.
        if (over) return;
        if (c >= 2) ShockWave(row, col, c);
    }

    void PrintLines(std::initializer_list<std::string> lines) {
        for (const std::string& l : lines) PrintOutput(g_, l);
    }

    // The quadrant's starbase loses `damage`; true when it still stands (its ring
    // has flashed and the shot is counted against the player).
    bool StarbaseHit(double damage) {
        const int b = st_.QuadStarbase;
        // Guards the table index: the starbase tables are used here for slots 1 to 3.
        if (b < 1 || b > 3) return false;
        int32_t& energy = st_.StarbaseTable[b][kBaseEnergy];
        energy = static_cast<int32_t>(RoundEvenInt(energy - damage));
        // Energy of exactly 0 still stands: 2000 less a damage of 2000 survives, and one unit more
        // destroys it.
        if (energy < 0) {
            DestroyStarbase(g_);
            RepaintStatusLine(g_);
            return false;
        }
        RepaintStatusLine(g_);
        ShowRing(scan_.BShield, st_.StarbaseSectors[b][1], st_.StarbaseSectors[b][2]);
        PlaySound(g_, "SBHIT.WAV");
        Pause7();
        ++st_.TimesShotStarbase;
        RepaintStatusLine(g_);
        return true;
    }

    // The enemy starbase's counterpart of StarbaseHit, with the same rule that exactly 0 survives,
    // but without a count of shots against the player.
    bool EnemyBaseHit(double damage) {
        st_.EnemyBase[kEnemyBaseEnergy] = static_cast<int32_t>(RoundEvenInt(st_.EnemyBase[kEnemyBaseEnergy] - damage));
        if (st_.EnemyBase[kEnemyBaseEnergy] < 0) {
            DestroyEnemyBase(g_);
            RepaintStatusLine(g_);
            return false;
        }
        RepaintStatusLine(g_);
        ShowRing(scan_.ZShield, static_cast<int>(st_.EnemyBase[kEnemyBaseSectorRow]),
                 static_cast<int>(st_.EnemyBase[kEnemyBaseSectorCol]));
        PlaySound(g_, "ZSBHIT.WAV");
        Pause7();
        return true;
    }

    // A warship hit directly (f = 0) or by a shock wave of factor f.
    void HitEnemy(int row, int col, int c, bool wave, double f) {
        const int k = EnemyAt(st_, row, col);
        // The map and the enemy list can disagree, and slot 0 means that the list holds no enemy
        // in this sector.
        if (k == 0) return StaleSector(row, col);
        std::string line = "The " + st_.EnemyName + InSector(row, col);
        // Both numbers are drawn before the outcome is known, r for deflection and r2 for the
        // dose, so each hit uses up the same amount of the random sequence.
        const double r = g_.rng.Next(), r2 = g_.rng.Next();
        const int s = st_.QuadEnemyStrength[k];
        const std::string by = wave ? " by the shock wave" : "";
        // Below 71 nothing is deflected. Otherwise a direct hit is deflected with a chance of 30%
        // for class 1 and 20% for class 2, and a shock wave with 35%.
        if (s < 71 || r > (wave ? 0.35 : 0.4 - 0.1 * c)) {
            line += "has been ";
            const double dose = static_cast<double>(Dose(r2, 60, 81));
            // The dose is 81 to 140, multiplied by the class or divided by the wave factor. With a
            // dose of 100 and class 2, a strength of 210 leaves 10 (disabled), 200 leaves 0
            // (captured), 190 goes below 0 (destroyed) and 250 leaves 50 (damaged).
            const int n = static_cast<int>(RoundEvenInt(s - (wave ? dose / f : dose * c)));
            st_.QuadEnemyStrength[k] = static_cast<int16_t>(n);
            if (n >= 1 && n <= 19) {
                line += "disabled" + by + ".";
                PlaySound(g_, "DISABLE.WAV");
            } else if (n == 0) {
                line += "captured" + by + "!";
                CaptureEnemy(g_, k);
            } else if (n < 0) {
                line += "destroyed" + by + "!";
                DestroyEnemy(g_, k);
            } else {
                line += "damaged" + by + ".";
            }
        } else {
            line += wave ? "deflected the shock wave." : "deflected the torpedo.";
            // Deflecting still costs strength, from a smaller dose of 6 to 20: class 1 takes a
            // ship of 71 down to 51 at the lowest.
            const double dose = static_cast<double>(Dose(r2, 15, 6));
            st_.QuadEnemyStrength[k] = static_cast<int16_t>(RoundEvenInt(s - (wave ? dose / f : dose * c)));
            Deflected(row, col);
        }
        PrintOutput(g_, line);
        RepaintEnemyReport(g_);
    }

    // Follows HitEnemy with the cloaked ships' own slots and strengths. The difference is in the
    // outcomes: there is no capture, so a result of exactly 0 destroys, and a disabled ship
    // becomes visible.
    void HitCloaked(int row, int col, int c, bool wave, double f) {
        const int k = CloakedAt(st_, row, col);
        if (k == 0) return StaleSector(row, col);
        std::string line = "The cloaked " + st_.EnemyName + InSector(row, col);
        const double r = g_.rng.Next(), r2 = g_.rng.Next();
        const int s = st_.QuadCloakedStrength[k];
        const std::string by = wave ? " by the shock wave" : "";
        if (s < 71 || r > (wave ? 0.35 : 0.4 - 0.1 * c)) {
            line += "has been ";
            const double dose = static_cast<double>(Dose(r2, 60, 81));
            const int n = static_cast<int>(RoundEvenInt(s - (wave ? dose / f : dose * c)));
            st_.QuadCloakedStrength[k] = static_cast<int16_t>(n);
            if (n >= 1 && n <= 19) {
                line += "disabled" + by + ".";
                PlaySound(g_, "DISABLE.WAV");
                // The disabled ship gets its de-cloaked icon. Its first message is printed at once
                // because line is reused for the second, which the common print at the end shows.
                scan_.Icon[row][col] = kIconDecloaked;
                PrintOutput(g_, line);
                line = st_.EnemyName + " de-cloaking in sector " + Str(row) + " ," + Str(col);
            } else if (n < 1) {
                line += "destroyed" + by + "!";
                DestroyCloaked(g_, k);
            } else {
                line += "damaged" + by + ".";
            }
        } else {
            line += wave ? "deflected the shock wave." : "deflected the torpedo.";
            const double dose = static_cast<double>(Dose(r2, 15, 6));
            st_.QuadCloakedStrength[k] = static_cast<int16_t>(RoundEvenInt(s - (wave ? dose / f : dose * c)));
            Deflected(row, col);
        }
        PrintOutput(g_, line);
        RepaintEnemyReport(g_);
    }

    void Deflected(int row, int col) {
        ShowRing(scan_.ZShield, row, col);
        PlaySound(g_, "DEFLECT.WAV");
        Pause7();
    }

    // The map shows a ship that the lists no longer hold (the damaged scanners
    // kept an old picture): the torpedo stops there and finds nothing.
    void StaleSector(int row, int col) {
        PrintOutput(g_, "The torpedo found nothing" + InSector(row, col) + "- the sensor picture was old.");
    }

    // Strength drops by 1500 to 2999 times the class, and again 0 survives. Destroying the vessel
    // sets over, so the remaining torpedoes stop and FireTorpedoes skips the end of the turn.
    void HitVessel(int row, int col, int c) {
        const double r = g_.rng.Next();
        st_.AssimilatorStrength =
            static_cast<int32_t>(RoundEvenInt(st_.AssimilatorStrength - static_cast<double>(Dose(r, 1500, 1500)) * c));
        if (st_.AssimilatorStrength < 0) {
            DestroyAssimilator(g_);
            over = true;
            return;
        }
        RepaintStatusLine(g_);
        // The shield ring appears only while at least three quarters of the full strength is left
        // after the hit.
        if (st_.AssimilatorStrength >= 0.75 * AssimilatorFullStrength(st_)) ShowRing(scan_.SkarridShield, row, col);
        PlaySound(g_, "BGHIT.WAV");
        Pause7();
        PrintOutput(g_, "The " + st_.AssimilatorName + " ship is damaged!");
        // The chance to break the beam is the class plus 9 in 100, so 10% for class 1 and 11% for
        // class 2. The number is drawn only while the beam is on.
        if (scan_.TractorTimerRunning && g_.rng.Next() * 100 < c + 9) {
            st_.AssimilatorWait = 3;
            TractorOff(g_);
            const std::string text = "The " + st_.AssimilatorName + " tractor beam has been damaged!";
            PrintOutput(g_, text);
            MessageBox(g_, kMsgAlways, text);
        }
    }

    // Visits the sectors within half the class of the impact. Class 2 reaches the four direct
    // neighbours, since a diagonal is 1.41 away and the limit is 1; class 3, with a limit of 1.5,
    // reaches all eight.
    void ShockWave(int r0, int c0, int c) {
        ShockWaveAnimation(g_, r0, c0, c);
        const int m = c / 2;
        for (int j = r0 - m; j <= r0 + m; ++j)
            for (int k = c0 - m; k <= c0 + m; ++k) {
                const double dist = std::sqrt(static_cast<double>((j - r0) * (j - r0) + (k - c0) * (k - c0)));
                // The factor grows with distance and is 3 at the very edge: class 2 at distance 1
                // gives 3, class 3 gives 2. The centre yields 0 and is skipped, as it took the
                // direct hit and the handlers divide by f.
                const double f = dist * 2 / c * 3;
                if (f == 0 || !OnMap(j, k) || dist > c / 2.0) continue;
                WaveAt(j, k, c, f);
                if (over) return;
            }
    }

    // The tests are separate, and each reads the map again, so a later one sees what an earlier
    // one changed. The ship is found by its coordinates instead of the map, and a docked ship is
    // spared.
    void WaveAt(int j, int k, int c, double f) {
        if (st_.SectorMap[j][k] == kStarbase) {
            if (StarbaseHit(Dose(g_.rng.Next(), 1500, 1500) / f))
                PrintLines({"Starbase" + Str(st_.QuadStarbase) + " is sending a message to Haldrane Command",
                            "requesting your court martial for shooting high-powered weaponry", "around a starbase!"});
        }
        if (st_.SectorMap[j][k] == kEnemyBase) {
            if (EnemyBaseHit(Dose(g_.rng.Next(), 1500, 1500) / f))
                PrintOutput(g_, st_.EnemyName + " Starbase is damaged by the shock wave!");
        }
        if (st_.SectorMap[j][k] == kStarSystem) {
            PrintOutput(g_, "A solar flare was caused by the shock wave.");
            SolarFlare(g_, j, k);
            if (st_.ShipDestroyed) {
                over = true;
                return;
            }
        }
        // Asking the list first keeps an outdated map entry from producing the message about a
        // torpedo that found nothing.
        if (st_.SectorMap[j][k] == kEnemy && EnemyAt(st_, j, k) > 0) HitEnemy(j, k, c, true, f);
        if (st_.SectorMap[j][k] == kCloaked && CloakedAt(st_, j, k) > 0) HitCloaked(j, k, c, true, f);
        if (j == st_.SectorRow && k == st_.SectorCol && !st_.Docked) ShipInWave(f);
    }

    // Damage is 1500 to 2999 over the factor, so a class 2 torpedo striking right beside the ship
    // does 500 to 1000.
    void ShipInWave(double f) {
        PrintOutput(g_, "Your ship was hit by the shock wave!");
        const int h = static_cast<int>(RoundEvenInt(static_cast<double>(Dose(g_.rng.Next(), 1500, 1500)) / f));
        TakeHit(g_, h);
        RefreshView(g_);
        // Judged after TakeHit, with the shields gone. A hit of 900 loses the ship when energy is
        // below 300 and pierces the outer hull when it is below 600, so the harsher test has to
        // come first.
        if (st_.Shields < 1 && h / 3.0 > st_.Energy) {
            PrintLines({"Inner hull penetrated!", "Abandon ship!"});
            RefreshView(g_);
            ShipLost(g_);
            over = true;
            return;
        }
        if (st_.Shields < 1 && h / 1.5 > st_.Energy) {
            const int severity = static_cast<int>(RoundEvenInt(static_cast<double>(Dose(g_.rng.Next(), 300, 100))));
            // A result of 2 calls for a new scan, and that scan can end the mission, hence the
            // test right after it.
            if (DamageSystem(g_, severity, 0) == 2) {
                SRS(g_);
                if (!st_.GameInProgress) {
                    over = true;
                    return;
                }
            }
            PrintOutput(g_, "Outer hull penetrated!");
        }
        // Catches a mission that ended during the hit or the system damage, so that the wave and
        // the salvo stop as well.
        if (!st_.GameInProgress) over = true;
    }

    Game& g_;
    GameState& st_;
    ScanModel& scan_;
    std::vector<Torpedo> flight_;
};

}  // namespace

// Draws the wave as circles that pile up in the drawing list, growing by one pixel to half the
// class in icon widths: class 2 ends at a radius of 17 pixels. The list is emptied at the end, so
// the circles do not stay on the scan.
void ShockWaveAnimation(Game& g, int row, int col, int cls) {
    constexpr double kHalfIconPixels = 8.5;  // the 255-twip icon is 17 pixels wide
    ScanModel& s = g.views.scan;
    const TwipPoint centre = SectorCentre(row, col);
    for (int radius = 1; radius <= cls * kHalfIconPixels; ++radius) {
        s.Drawing.push_back(ScanCircle{centre.Left, centre.Top, static_cast<double>(radius), 11, 2});
        g.ui.RepaintWindow(frmSRS);
        g.ui.Pause(kAnimationStepMs / 3);
    }
    AnimationSteps(g, 5);
    s.Drawing.clear();
}

// Charges 10 energy per torpedo of whatever class and flies the salvo. Returns false when it ended
// at once, which tells FireTorpedoes to leave the rest of the turn out.
bool TorpedoSalvo(Game& g, const std::vector<TorpedoTarget>& list) {
    GameState& st = g.st;
    st.AttackPending = 0;
    RepaintEnemyReport(g);
    st.Energy -= 10 * static_cast<int32_t>(list.size());
    // Shields can cover a shortfall if their control is undamaged and they hold more than is
    // missing. With 30 energy and 5 torpedoes, 20 are missing, so shields of 100 fall to 80 and
    // energy is set to 0.
    if (st.Energy < 0 && st.SystemDamage[kShieldControl] == 0 && -st.Energy < st.Shields) {
        MessageBox(g, kMsgAlways, "Power from shields to complete operation.");
        st.Shields = static_cast<int16_t>(st.Shields + st.Energy);
        st.Energy = 0;
    }
    Salvo salvo(g);
    salvo.Launch(list);
    RepaintGauges(g);
    PrintOutput(g, "*** Firing Torpedoes ***");
    salvo.Fly();
    return !salvo.over;
}

// Runs the turn in fixed order, naming the current stage in step for Guarded. An empty list
// returns before anything is spent or any time passes.
void FireTorpedoes(Game& g) {
    Guarded(g, "ZORARIV : FireTorpedoes", [&](std::string& step) {
        GameState& st = g.st;
        // A copy, so that changes to the window's list during the turn cannot disturb the salvo.
        const std::vector<TorpedoTarget> list = g.views.torpedoes.List;
        if (list.empty()) {
            MessageBox(g, kMsgAlways, "No torpedos targeted.");
            return;
        }
        step = "HitShip";
        // Comes before the launch: if the mission ends here, no torpedo or energy is used.
        HitShip(g);
        if (!st.GameInProgress) return;
        step = "Salvo";
        // Time, shields and the end of the turn follow only a salvo that ran its course.
        if (!TorpedoSalvo(g, list)) return;
        step = "PassTime";
        PassTime(g, 0.2f);
        AutoShields(g, 0);
        EndTheTurn(g);
    });
}

}  // namespace qv
