#include "tactical/Hyperspace.h"

#include "core/Clock.h"
#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/GalacticRecord.h"
#include "systems/Damage.h"
#include "systems/PassTime.h"
#include "tactical/AssimilatorHits.h"
#include "tactical/LongRangeScan.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanCycle.h"
#include "tactical/SectorDrawing.h"
#include "tactical/StarbaseEvents.h"

namespace qv {
namespace {

constexpr int kFlashes = 8;
constexpr int kFlashMs = 236;
constexpr int kHyperspaceQuestion = kButtonsYesNo + kIconExclamation;  // 52

bool AskToJump(Game& g, bool held) {
    const std::string text =
        held ? "Using emergency hyperspace while in a tractor beam is" + kNewLine +
                   "extremely dangerous!  Want to risk it?"
             : "Using emergency hyperspace may damage up to 4 systems!" + kNewLine + "Want to risk it?";
    return MessageQuery(g, kMsgAlways, text, kHyperspaceQuestion) != kNo;
}

// The scan view goes blank and flashes red and orange while the ship is away.
void Flashes(Game& g) {
    ScanModel& scan = g.views.scan;
    scan.RingRow = scan.RingCol = 0;
    scan.HyperspaceVisible = true;
    for (auto& row : scan.Icon)
        for (int16_t& icon : row) icon = kIconEmpty;
    for (int i = 0; i < kFlashes; ++i) {
        scan.HyperspaceGreen = static_cast<uint8_t>(RoundEvenInt(g.rng.Next() * 255.0));
        RepaintScan(g);
        PlaySound(g, "HYP.WAV");
        if (NearMidnight(g.Clock())) g.ui.ShowWindow(frmEgg, true);
        g.ui.Pause(kFlashMs);
    }
    scan.HyperspaceVisible = false;
}

// The new quadrant is entered afresh: no docking, no announcements yet, its map to
// be built and its value known.
void ArriveInQuadrant(Game& g) {
    GameState& st = g.st;
    st.Docked = kFalse;
    UpdateCondition(g);
    st.EnemyBaseAnnounced = 0;
    g.views.status.EnemyLightCaption = " " + Upper(st.EnemyName) + "S PRESENT";
    st.NeedTactical = kTrue;
    st.KnownGalaxy[st.QuadRow][st.QuadCol] = st.Galaxy[st.QuadRow][st.QuadCol];
    RefreshGalacticRecord(g);
}

// A system hit on the way; false when the mission ended with it.
bool AfterHit(Game& g, int system) {
    if (system == kShortRangeScanners) SRS(g);
    return g.st.GameInProgress != 0;
}

// Torn out of the tractor beam: one system destroyed, and even odds of a second.
bool TornFromTheBeam(Game& g) {
    if (!AfterHit(g, DestroySystem(g, 0))) return false;
    if (g.rng.Next() > 0.5f && !AfterHit(g, DestroySystem(g, 0))) return false;
    return true;
}

// Up to four systems shaken, none beyond repair.
bool ShakenSystems(Game& g) {
    const int n = static_cast<int>(Int(g.rng.Next() * 4.999));
    for (int i = 0; i < n; ++i) {
        const int severity = static_cast<int>(Int(g.rng.Next() * 300 + 100));
        if (!AfterHit(g, DamageSystem(g, severity, 0, false))) return false;
        RefreshView(g);
    }
    return true;
}

// The scan the computer panel's box asks for on arrival; false when the long
// range scanners cannot make it, which ends the jump there.
bool ScanOnArrival(Game& g) {
    if (!g.opt.ComputerLRS || !g.ui.IsVisible(frmCOM) || LastOutputLine(g) == kLrsHeading) return true;
    GameState& st = g.st;
    if (st.SystemDamage[kLongRangeScanners] > 0) return false;
    PrintOutput(g, kLrsHeading);
    PassTime(g, 0.1f * static_cast<float>(st.SensorRange));
    LongRangeScan(g);
    RefreshGalacticRecord(g);
    if (g.ui.IsVisible(frmGalaxy)) g.ui.BringToFront(frmGalaxy);
    return true;
}

}  // namespace

SectorPlace HyperspaceLanding(Game& g, int row, int col) {
    const GameState& st = g.st;
    SectorPlace at{st.SolarSystems[1][row][col].SectorRow, st.SolarSystems[1][row][col].SectorCol};
    auto onStar = [&] {
        for (int k = 1; k <= 4; ++k) {
            const SolarSystem& sys = st.SolarSystems[k][row][col];
            if (sys.SectorRow == at.row && sys.SectorCol == at.col) return true;
        }
        return false;
    };
    while (!OnMap(at.row, at.col) || onStar()) at = {g.rng.Draw(8), g.rng.Draw(8)};
    return at;
}

void Hyperspace(Game& g) {
    GameState& st = g.st;
    const bool held = g.views.scan.TractorTimerRunning;
    if (!AskToJump(g, held)) return;
    PrintOutput(g, "");
    PrintOutput(g, "* Ship in hyperspace *");
    PrintOutput(g, "");
    TractorOff(g);
    Flashes(g);

    st.QuadRow = static_cast<int16_t>(g.rng.Draw(8));
    st.QuadCol = static_cast<int16_t>(g.rng.Draw(8));
    const SectorPlace at = HyperspaceLanding(g, st.QuadRow, st.QuadCol);
    st.SectorRow = static_cast<int16_t>(at.row);
    st.SectorCol = static_cast<int16_t>(at.col);
    ArriveInQuadrant(g);

    if (held && !TornFromTheBeam(g)) return;
    if (!ShakenSystems(g)) return;
    PrintOutput(g, "");
    PrintOutput(g, "Came out of hyperspace in quadrant" + Str(st.QuadRow) + " ," + Str(st.QuadCol));
    PrintOutput(g, "");
    SRS(g);
    if (!st.GameInProgress) return;
    st.Energy -= 1;
    PassTime(g, 0.2f);
    if (!ScanOnArrival(g)) return;
    EndTheTurn(g);
}

}  // namespace qv
