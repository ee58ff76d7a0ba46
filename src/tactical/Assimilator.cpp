/*
 * Plays the vessel's turn: AssimilatorShipTurn moves it, then may start the tractor beam, then may
 * absorb a star system of the quadrant it began in. CloseIn handles the ship's own quadrant and
 * Travel the rest of the galaxy, ending in ArriveInShipsQuadrant when the two meet. They share
 * AssimilatorPos, with the quadrant in 1 and 2 and the sector in 3 and 4; in the ship's quadrant
 * SectorMap has to agree with it. Blows and absorptions can end the mission, so GameInProgress is
 * checked again after them.
 */
#include "tactical/Assimilator.h"

#include <algorithm>
#include <cstdlib>

#include "core/Clock.h"
#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/GalacticRecord.h"
#include "tactical/Assimilation.h"
#include "tactical/AssimilatorHits.h"
#include "tactical/EnemyMoves.h"
#include "tactical/PullIn.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanCycle.h"
#include "tactical/ScanView.h"
#include "tactical/SectorDrawing.h"

namespace qv {
namespace {

// The scan's Phaser lines lent to the tractor beam; TractorOff hides the same 6 to 9, so the two
// ranges must change together.
constexpr int kFirstTractorBeam = 6, kLastTractorBeam = 9;
// The glide's pace: 4.438 seconds for the height of one sector, one pixel a step.
constexpr double kSlideSecondsPerSector = 4.438;
constexpr double kTwipsPerStep = 15;

// AssimilatorsDestroyed is left alone, so the next vessel still gets its extra strength.
void ResetRace(GameState& st) {
    st.AssimilatorCountdown = 0;
    st.AssimilatorStrength = 0;
    st.AssimilatorGain = 0;
    for (int i = 1; i <= 4; ++i) st.AssimilatorPos[i] = 0;
}

// A friendly starbase in the vessel's quadrant calls once and falls silent.
void StarbaseOverrun(Game& g, int qr, int qc, int b) {
    GameState& st = g.st;
    PlaySound(g, "BGKILLSB.WAV");
    st.StarbaseSectors[b][1] = st.StarbaseSectors[b][2] = 0;
    MessageBox(g, kMsgAlways,
               "Message from Starbase " + Trim(b) + ":" + kNewLine + "EMERGENCY! EMERGENCY! HOSTILE S..." + kNewLine +
                   "*** TRANSMISSION INTERRUPTED ***");
    PrintOutput(g, "Starbase " + Trim(b) + " has been destroyed by the " + st.AssimilatorName + "!");
    st.StarbaseTable[b][kBaseQuadRow] = st.StarbaseTable[b][kBaseQuadCol] = 0;
    st.StarbaseTable[b][kBaseEnergy] = -1000;
    // A base that had called for help counts as not saved as well as lost, so this is read before
    // the call is cleared below.
    if (st.StarbaseDistress[b] != 0) ++st.StarbasesNotSaved;
    ++st.StarbasesLost;
    ++st.StarbasesAssimilated;
    st.StarbaseDistress[b] = 0;
    // Only the units digit, the star systems, survives: 25 becomes 5. WipeOut has already dropped
    // the hundreds, which count the enemies.
    st.Galaxy[qr][qc] = static_cast<int16_t>(st.Galaxy[qr][qc] % 10);
    st.KnownGalaxy[qr][qc] = st.Galaxy[qr][qc];
    RefreshGalacticRecord(g);
}

// Away from the ship the vessel leaves no enemy alive in its quadrant, and no starbase.
void WipeOut(Game& g, int qr, int qc) {
    GameState& st = g.st;
    if (!OnMap(qr, qc)) return;
    st.Galaxy[qr][qc] = static_cast<int16_t>(st.Galaxy[qr][qc] % 100);
    const int b = StarbaseOf(st.Galaxy[qr][qc]);
    if (b >= 1 && b <= 3) StarbaseOverrun(g, qr, qc, b);
}

// Strikes at one of the ship's systems; false when the mission ended with it.
bool Strike(Game& g) {
    PlaySound(g, "BGSTRIKE.WAV");
    if (DestroySystem(g, 0) == kShortRangeScanners) SRS(g);
    return g.st.GameInProgress != 0;
}

// What stood on the sector the vessel has moved onto is taken in.
void TakeWhatWasThere(Game& g, int row, int col, int16_t code) {
    GameState& st = g.st;
    switch (code) {
        case kEnemy:
            if (const int slot = EnemyAt(st, row, col)) SwallowEnemy(g, slot);
            break;
        case kStarSystem:
            if (const int slot = SystemAt(st, row, col)) AssimilateStar(g, st.QuadRow, st.QuadCol, slot);
            break;
        case kStarbase: AssimilateStarbase(g, st.QuadStarbase); break;
        case kEnemyBase: AssimilateStarbase(g, 0); break;
        case kCloaked:
            // A cloaked ship is absorbed unseen, as it lived.
            if (const int slot = CloakedAt(st, row, col)) {
                st.QuadCloaked[slot][1] = st.QuadCloaked[slot][2] = 0;
                st.QuadCloakedStrength[slot] = -1000;
                CompactQuadrantLists(g);
            }
            break;
        default: break;
    }
    // Taking something in can end the mission or leave no vessel here, and then its icon must not
    // be drawn again.
    if (!st.GameInProgress || !AssimilatorHere(st)) return;
    st.SectorMap[row][col] = kAssimilator;
    ShowIconInSight(g, row, col, kIconAssimilator);
}

// In the ship's quadrant: a step closer, or blows from next door. False when the
// mission ended.
bool CloseIn(Game& g) {
    GameState& st = g.st;
    int16_t* a = st.AssimilatorPos;
    if (!OnMap(a[3], a[4])) {
        do {
            a[3] = static_cast<int16_t>(g.rng.Draw(8));
            a[4] = static_cast<int16_t>(g.rng.Draw(8));
        } while (st.SectorMap[a[3]][a[4]] != kEmpty);
    }
    const int row = a[3], col = a[4];
    // The vessel lifts itself off the map first. If it stays put, the sector then reads empty
    // further down and it doesn't try to take in itself.
    st.SectorMap[row][col] = kEmpty;
    const bool followed = st.AssimilatorFollowed != 0;
    int toRow = row, toCol = col;
    if (!followed) {
        // An axis closes only while its gap is above one, so the vessel stops beside the ship and
        // never on it. From (2,5) with the ship at (6,6) it goes to (3,5): the column is already
        // near enough.
        if (std::abs(st.SectorRow - row) > 1) toRow += Sgn(st.SectorRow - row);
        if (std::abs(st.SectorCol - col) > 1) toCol += Sgn(st.SectorCol - col);
    }
    if ((toRow != row || toCol != col) && !followed) {
        PlaySound(g, "BGMOVE.WAV");
        SlideAssimilator(g, row, col, toRow, toCol);
    } else if (!followed) {
        // Back on the map while it strikes, because Strike may run a fresh scan; it is lifted off
        // again afterwards.
        st.SectorMap[row][col] = kAssimilator;
        if (!Strike(g)) return false;
        // The first blow always falls; a second follows about three times in four.
        if (g.rng.Next() > 0.25f && !Strike(g)) return false;
        st.SectorMap[row][col] = kEmpty;
    }
    ShowIconInSight(g, row, col, kIconEmpty);
    ShowIconInSight(g, toRow, toCol, kIconAssimilator);
    RepaintScan(g);
    Refreshes(g, 2);
    a[3] = static_cast<int16_t>(toRow);
    a[4] = static_cast<int16_t>(toCol);
    // Read before the vessel's own code overwrites it, since this decides what is taken in.
    const int16_t was = st.SectorMap[toRow][toCol];
    st.SectorMap[toRow][toCol] = kAssimilator;
    TakeWhatWasThere(g, toRow, toCol, was);
    return st.GameInProgress != 0;
}

// Arrived in the ship's quadrant: it takes its sector, or the nearest free one
// the dice give when something stands there.
void ArriveInShipsQuadrant(Game& g) {
    GameState& st = g.st;
    int16_t* a = st.AssimilatorPos;
    while (!OnMap(a[3], a[4]) || st.SectorMap[a[3]][a[4]] != kEmpty) {
        a[3] = static_cast<int16_t>(g.rng.Draw(8));
        a[4] = static_cast<int16_t>(g.rng.Draw(8));
    }
    st.SectorMap[a[3]][a[4]] = kAssimilator;
    ShowIconInSight(g, a[3], a[4], kIconAssimilator);
    RepaintScan(g);
}

// One sector of the journey along an axis: past the edge of a quadrant it goes on
// in the next one; the galaxy's edge holds it.
void StepAxis(int16_t& quadrant, int16_t& sector, int step) {
    // Steps are -1, 0 or 1, so one correction is enough. Sector 8 of quadrant 3 plus 1 becomes
    // sector 1 of quadrant 4; from sector 8 of quadrant 8 the same step ends where it began.
    sector = static_cast<int16_t>(sector + step);
    if (sector > 8) {
        sector = static_cast<int16_t>(sector - 8);
        ++quadrant;
    } else if (sector < 1) {
        sector = static_cast<int16_t>(sector + 8);
        --quadrant;
    }
    if (quadrant < 1) {
        quadrant = 1;
        sector = 1;
    } else if (quadrant > 8) {
        quadrant = 8;
        sector = 8;
    }
}

// Elsewhere it travels: straight at the ship when near, wandering towards it when far.
void Travel(Game& g) {
    GameState& st = g.st;
    int16_t* a = st.AssimilatorPos;
    const bool near = std::abs(a[1] - st.QuadRow) < 3 && std::abs(a[2] - st.QuadCol) < 3;
    // A draw of 0.5 gives 11 steps when near and 7 when far. Nearness is judged once, before the
    // first step.
    const int steps = static_cast<int>(Int(g.rng.Next() * 10 + (near ? 6 : 2)));
    for (int i = 0; i < steps; ++i) {
        const int towardsRow = Sgn(st.QuadRow - a[1]), towardsCol = Sgn(st.QuadCol - a[2]);
        int rowStep = towardsRow, colStep = towardsCol;
        if (!near) {
            // When far, each axis on its own swaps its heading for a random step about two times
            // in three: a draw of 0.5 gives 0 and 0.9 gives 1.
            if (g.rng.Next() <= 0.66f) rowStep = static_cast<int>(Int(g.rng.Next() * 2.99 - 1));
            if (g.rng.Next() <= 0.66f) colStep = static_cast<int>(Int(g.rng.Next() * 2.99 - 1));
        }
        StepAxis(a[1], a[3], rowStep);
        StepAxis(a[2], a[4], colStep);
        // Arrival ends the journey and the remaining steps are lost, so the vessel strikes no blow
        // this turn, though the tractor beam may still start.
        if (AssimilatorHere(st)) {
            ArriveInShipsQuadrant(g);
            return;
        }
    }
}

}  // namespace

bool VesselNextToShip(const GameState& st) {
    return AssimilatorHere(st) && std::abs(st.AssimilatorPos[3] - st.SectorRow) <= 1 &&
           std::abs(st.AssimilatorPos[4] - st.SectorCol) <= 1;
}

void AssimilatorShipTurn(Game& g) {
    GameState& st = g.st;
    int16_t* a = st.AssimilatorPos;
    if (a[1] == 0 || a[2] == 0) {
        if (st.AssimilatorCountdown == -1) ResetRace(st);
        return;
    }
    // The starting quadrant is kept because the move changes AssimilatorPos, and the last step
    // needs to know where the vessel came from.
    const int qr = a[1], qc = a[2];
    bool going = true;
    MovemStep(g, st.AssimilatorName.c_str(), [&] {
        if (qr != st.QuadRow && qc != st.QuadCol) WipeOut(g, qr, qc);
        if (AssimilatorHere(st))
            going = CloseIn(g);
        else
            Travel(g);
    });
    if (!going || !st.GameInProgress) return;
    MovemStep(g, (st.AssimilatorName + "Tractor Init").c_str(), [&] {
        if (VesselNextToShip(st) && st.AssimilatorWait == 0) TractorOn(g);
    });
    MovemStep(g, "Resistance is futile", [&] {
        const bool stayed = a[1] == qr && a[2] == qc;
        const bool chance = g.rng.Next() > 0.5f;
        // A vessel that stayed in its quadrant always tries to absorb a system; one that moved on
        // does so half the time, from the quadrant it left. In the ship's quadrant systems are
        // taken only by moving onto them.
        if ((stayed || chance) && !AssimilatorHere(st) && st.AssimilatorFollowed == 0 && OnMap(qr, qc)) {
            const int units = std::min(4, SystemsOf(st.Galaxy[qr][qc]));
            // Picks one of the first `units` slots: with 3 units a draw of 0.5 gives 2.499, so
            // slot 2.
            if (units > 0) AssimilateStar(g, qr, qc, static_cast<int>(Int(g.rng.Next() * units + 0.999)));
        }
    });
    // Having followed the ship excuses the vessel from moving and striking for this one turn only.
    st.AssimilatorFollowed = 0;
}

void SlideAssimilator(Game& g, int fromRow, int fromCol, int toRow, int toCol) {
    const GameState& st = g.st;
    ScanModel& scan = g.views.scan;
    if (NearMidnight(g.Clock())) g.ui.ShowWindow(frmEgg, true);
    if (!SectorInSight(st, fromRow, fromCol) && !SectorInSight(st, toRow, toCol)) return;
    ShowIconInSight(g, fromRow, fromCol, kIconEmpty);
    const TwipRect from = IconRect(fromRow, fromCol, kTwipsPerStep), to = IconRect(toRow, toCol, kTwipsPerStep);
    scan.Slide = {true, from.Left, from.Top, kIconAssimilator};
    const int ms = static_cast<int>(kSlideSecondsPerSector * 1000 * kTwipsPerStep / kCellPitch);
    // The last step is cut to land exactly on the target, from 100 towards 110 giving 110 and not
    // 115. The loop below compares for equality and would never end if a step overshot.
    auto towards = [](double& v, double target) {
        if (v < target) v = std::min(target, v + kTwipsPerStep);
        if (v > target) v = std::max(target, v - kTwipsPerStep);
    };
    while (scan.Slide.Left != to.Left || scan.Slide.Top != to.Top) {
        towards(scan.Slide.Left, to.Left);
        towards(scan.Slide.Top, to.Top);
        RepaintScan(g);
        g.ui.Pause(ms);
    }
    scan.Slide.Visible = false;
}

void TractorOn(Game& g) {
    // Only the flag is set here; TractorTick draws the beams. While it is set, a friendly starbase
    // won't let the ship dock.
    g.views.scan.TractorTimerRunning = true;
    RepaintScan(g);
}

void TractorTick(Game& g) {
    const GameState& st = g.st;
    const int distance = AssimilatorHere(st) ? std::max(std::abs(st.AssimilatorPos[3] - st.SectorRow),
                                                        std::abs(st.AssimilatorPos[4] - st.SectorCol))
                                             : 0;
    // A distance of 0 also stands for a vessel that is elsewhere, so anything but 1 lets go.
    if (!AssimilatorHere(st) || !st.GameInProgress || distance != 1) {
        TractorOff(g);
        return;
    }
    for (int pass = 0; pass < 2; ++pass)
        for (int line = kFirstTractorBeam; line <= kLastTractorBeam; ++line)
            DrawPhaserBeam(g, st.AssimilatorPos[3], st.AssimilatorPos[4], st.SectorRow, st.SectorCol, line);
    RepaintScan(g);
}

}  // namespace qv
