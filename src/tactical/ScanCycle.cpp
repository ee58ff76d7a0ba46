/*
 * Runs the scan cycle in a fixed order: build the quadrant if asked, handle entry shields, draw,
 * let the enemies attack, settle the shields and repaint. SRS drives the steps; the two drawing
 * methods turn the quadrant lists into sector codes and icons, with later layers covering earlier
 * ones. MakeTactical must come first because drawing reads the lists it fills, and it also saves
 * the last quadrant before the attack step overwrites it. The attack step in turn marks the
 * quadrant as seen before it calls HitShip, which keeps the entry attack from starting twice.
 */
#include "tactical/ScanCycle.h"

#include <cstdlib>

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Windows.h"
#include "systems/Shields.h"
#include "tactical/EnemyFire.h"
#include "tactical/Quadrant.h"
#include "views/ScanModel.h"

namespace qv {
namespace {

constexpr const char* kLocation = "ZORARIV : SRS";

// A cloaked ship below strength 20 becomes visible. Above that its sector looks empty, or shows a
// glitch while ShowCloakFlag is set. Unused slots hold -1 and would look visible, so callers check
// the slot's row first.
int16_t CloakedIcon(const GameState& st, int slot) {
    if (st.QuadCloakedStrength[slot] < 20) return kIconDecloaked;
    return st.ShowCloakFlag ? kIconGlitch : kIconEmpty;
}

int16_t StarIcon(const SolarSystem& sys) {
    return sys.Visited != 0 ? kIconStarVisited : kIconStar;
}

// Covers a square of 5 by 5 sectors around the ship. It does not test the map's edge: with the
// ship at 1, 1 even sector 0, 0 is inside, so callers check the row or rely on SetIcon.
bool InBox(const GameState& st, int row, int col) {
    return std::abs(row - st.SectorRow) <= 2 && std::abs(col - st.SectorCol) <= 2;
}

void PlaceRing(Game& g) {
    g.views.scan.RingRow = g.st.SectorRow;
    g.views.scan.RingCol = g.st.SectorCol;
}

// Writes code and icon together and ignores sectors off the map, so stored positions can be passed
// in unchecked.
void SetCell(Game& g, int row, int col, int16_t code, int16_t icon) {
    if (!OnMap(row, col)) return;
    g.st.SectorMap[row][col] = code;
    g.views.scan.Icon[row][col] = icon;
}

// Changes the picture alone; the reduced scan uses it where the sector map must keep its earlier
// code.
void SetIcon(Game& g, int row, int col, int16_t icon) {
    if (OnMap(row, col)) g.views.scan.Icon[row][col] = icon;
}

// At quadrant entry: the shield computer raises the shields when it can see the
// quadrant; blind, it asks the player instead, but only when battle is near, the
// shields are down and shield control can answer.
void EntryShields(Game& g) {
    const GameState& st = g.st;
    // A damage value of 0 or less means the system works. The automatic path needs both the
    // scanners and the library computer.
    if (st.SystemDamage[kShortRangeScanners] <= 0 && st.SystemDamage[kLibraryComputer] <= 0) {
        AutoShields(g, 1);
        return;
    }
    if (!BattleNear(st) || st.Shields != 0 || st.SystemDamage[kShieldControl] > 0) return;
    if (MessageQuery(g, kMsgAlways, kRaiseShieldsQuestion, kButtonsYesNo + kIconQuestion) == kYes)
        OpenShieldControl(g, 1);
}

// A starbase reports its quadrant truly once the player knows something stands there.
void StarbaseReports(Game& g) {
    GameState& st = g.st;
    bool changed = false;
    for (int i = 1; i <= 3; ++i) {
        const int r = st.StarbaseTable[i][kBaseQuadRow], c = st.StarbaseTable[i][kBaseQuadCol];
        if (r == 0 || !OnMap(r, c)) continue;
        // A known value below 10 shows stars at most, so it is left as it is. A known 10 becomes
        // 213 if that is what the galaxy holds, since the tens or hundreds already gave something
        // away.
        if (st.KnownGalaxy[r][c] >= 10 && st.KnownGalaxy[r][c] != st.Galaxy[r][c]) {
            st.KnownGalaxy[r][c] = st.Galaxy[r][c];
            changed = true;
        }
    }
    if (changed) g.ui.RedrawGalaxy();
}

}  // namespace

bool BattleNear(const GameState& st) {
    // Enemies are counted in hundreds, so any value from 100 up means at least one.
    if (OnMap(st.QuadRow, st.QuadCol) && st.Galaxy[st.QuadRow][st.QuadCol] > 99) return true;
    if (AssimilatorHere(st)) return true;
    return EnemyBaseHere(st) && st.EnemyBase[kEnemyBaseCaptured] == 0;
}

void DrawFullScan(Game& g) {
    GameState& st = g.st;
    ScanModel& v = g.views.scan;
    // Everything is wiped first, including torpedo counts and sector marks, because the layers
    // below write just the sectors they occupy.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            st.SectorMap[r][c] = kEmpty;
            v.Icon[r][c] = kIconEmpty;
            v.TorpedoCount[r][c] = 0;
            v.Marked[r][c] = false;
            v.MarkWidth[r][c] = kMarkWidthPlain;
            v.MarkColour[r][c] = kMarkColourFirst;
        }
    if (OnMap(st.SectorRow, st.SectorCol)) st.SectorMap[st.SectorRow][st.SectorCol] = kShip;
    // Drawn before the ship's icon, so the ship stays on top if a stored enemy sector coincides
    // with its own.
    for (int s = 1; s <= st.QuadEnemyCount; ++s)
        if (st.QuadEnemies[s][1] >= 1)
            SetCell(g, st.QuadEnemies[s][1], st.QuadEnemies[s][2], kEnemy,
                    st.QuadEnemyStrength[s] >= 1 ? kIconEnemy : kIconCaptured);
    SetIcon(g, st.SectorRow, st.SectorCol, kIconShip);
    PlaceRing(g);
    if (AssimilatorHere(st)) SetCell(g, st.AssimilatorPos[3], st.AssimilatorPos[4], kAssimilator, kIconAssimilator);
    Guarded(
        g, kLocation,
        [&](std::string&) {
            // Overwrites both code and icon, so a ship standing in a system leaves the star's code
            // on the map and the star's icon in the picture.
            for (int k = 1; k <= std::min<int>(st.QuadStars, 4); ++k) {
                const SolarSystem& sys = st.SolarSystems[k][st.QuadRow][st.QuadCol];
                if (sys.SectorRow >= 1) SetCell(g, sys.SectorRow, sys.SectorCol, kStarSystem, StarIcon(sys));
            }
        },
        "Stars");
    Guarded(
        g, kLocation,
        [&](std::string&) {
            if (st.QuadStarbase >= 1 && st.QuadStarbase <= 3)
                SetCell(g, st.StarbaseSectors[st.QuadStarbase][1], st.StarbaseSectors[st.QuadStarbase][2], kStarbase,
                        kIconStarbase);
            if (EnemyBaseHere(st))
                SetCell(g, st.EnemyBase[kEnemyBaseSectorRow], st.EnemyBase[kEnemyBaseSectorCol], kEnemyBase,
                        st.EnemyBase[kEnemyBaseCaptured] != 0 ? kIconEnemyBaseCaptured : kIconEnemyBase);
        },
        "Starbase");
    Guarded(
        g, kLocation,
        [&](std::string&) {
            // The hidden ship's code goes on the map even when its icon is the empty one;
            // ClickText then answers as for an empty sector.
            for (int s = 1; s <= CloakedHere(st); ++s)
                if (st.QuadCloaked[s][1] >= 1)
                    SetCell(g, st.QuadCloaked[s][1], st.QuadCloaked[s][2], kCloaked, CloakedIcon(st, s));
        },
        "Other");
}

void DrawReducedScan(Game& g) {
    GameState& st = g.st;
    ScanModel& v = g.views.scan;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            // Sectors beyond the box get their own icon, which ClickText uses to say that the
            // scanners are out. The sector map is not cleared here, unlike in the full scan.
            v.Icon[r][c] = InBox(st, r, c) ? kIconEmpty : kIconOutOfRange;
            v.TorpedoCount[r][c] = 0;
            v.Marked[r][c] = false;
        }
    SetIcon(g, st.SectorRow, st.SectorCol, kIconShip);
    PlaceRing(g);
    if (AssimilatorHere(st)) {
        const int r = st.AssimilatorPos[3], c = st.AssimilatorPos[4];
        // The vessel's code is stored even when it is too far away to be shown.
        if (OnMap(r, c)) st.SectorMap[r][c] = kAssimilator;
        if (InBox(st, r, c)) SetIcon(g, r, c, kIconAssimilator);
    }
    for (int s = 1; s <= st.QuadEnemyCount; ++s) {
        const int r = st.QuadEnemies[s][1], c = st.QuadEnemies[s][2];
        if (r >= 1 && InBox(st, r, c)) SetIcon(g, r, c, st.QuadEnemyStrength[s] >= 1 ? kIconEnemy : kIconCaptured);
    }
    Guarded(
        g, kLocation,
        [&](std::string&) {
            for (int k = 1; k <= std::min<int>(st.QuadStars, 4); ++k) {
                const SolarSystem& sys = st.SolarSystems[k][st.QuadRow][st.QuadCol];
                // Not limited to the box: systems, and the bases after them, stay visible at any
                // distance.
                if (sys.SectorRow >= 1) SetIcon(g, sys.SectorRow, sys.SectorCol, StarIcon(sys));
            }
        },
        "Stars");
    Guarded(
        g, kLocation,
        [&](std::string&) {
            if (st.QuadStarbase >= 1 && st.QuadStarbase <= 3)
                SetIcon(g, st.StarbaseSectors[st.QuadStarbase][1], st.StarbaseSectors[st.QuadStarbase][2],
                        kIconStarbase);
            if (EnemyBaseHere(st))
                SetCell(g, st.EnemyBase[kEnemyBaseSectorRow], st.EnemyBase[kEnemyBaseSectorCol], kEnemyBase,
                        st.EnemyBase[kEnemyBaseCaptured] != 0 ? kIconEnemyBaseCaptured : kIconEnemyBase);
        },
        "Starbase");
    Guarded(
        g, kLocation,
        [&](std::string&) {
            for (int s = 1; s <= CloakedHere(st); ++s) {
                const int r = st.QuadCloaked[s][1], c = st.QuadCloaked[s][2];
                // The row test is needed because an unused slot at 0, 0 can fall inside the box
                // when the ship is near the corner.
                if (r >= 1 && InBox(st, r, c)) SetIcon(g, r, c, CloakedIcon(st, s));
            }
        },
        "Other");
}

// Each step is guarded by itself, so a fault in one part of the scan is reported
// with its step and the cycle still reaches the entry attack and the repaint.
void SRS(Game& g) {
    GameState& st = g.st;
    g.views.scan.SystemLabelVisible = false;
    Guarded(
        g, kLocation,
        [&](std::string&) {
            if (st.NeedTactical) MakeTactical(g);
        },
        "MakeTactical");
    Guarded(
        g, kLocation,
        [&](std::string&) {
            const int32_t entry = st.ShieldSettings[kShieldEntryScan];
            if (entry == 1 || entry == -1) EntryShields(g);
        },
        "AutoShields");
    Guarded(
        g, kLocation,
        [&](std::string&) {
            StarbaseReports(g);
            if (st.SystemDamage[kShortRangeScanners] <= 0)
                DrawFullScan(g);
            else
                DrawReducedScan(g);
        },
        "Quad Setup");
    // Lives outside the guarded block so that the result of the attack is still known after it.
    bool ended = false;
    Guarded(
        g, kLocation,
        [&](std::string&) {
            const bool newQuadrant = st.QuadRow != st.LastQuadRow || st.QuadCol != st.LastQuadCol;
            // A pending attack fires even without a change of quadrant. While kAttackRunning is
            // set the value is -32767, so the second test fails and a nested scan only redraws.
            if ((newQuadrant || st.AttackPending != 0) && st.AttackPending >= -32765) {
                // The trigger is cleared and the quadrant recorded before HitShip, so a scan
                // started from inside it finds neither reason to attack again.
                st.AttackPending = 0;
                st.LastQuadRow = st.QuadRow;
                st.LastQuadCol = st.QuadCol;
                HitShip(g);
                ended = st.GameInProgress != kTrue;
            }
        },
        "Other");
    // If the attack ended the game, neither the shields nor the view are touched any more.
    if (ended) return;
    Guarded(
        g, kLocation, [&](std::string&) { AutoShields(g, 0); }, "Other");
    RefreshView(g);
    // The picture the scan has just built is always shown: /FAST only leaves out
    // the repaints that animate, never the last one.
    if (g.st.FastMode) g.ui.RepaintWindow(frmSRS);
}

}  // namespace qv
