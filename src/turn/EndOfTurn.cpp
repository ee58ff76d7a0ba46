#include "turn/EndOfTurn.h"

#include <cmath>

#include "core/Messages.h"
#include "core/Mission.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "displays/Reports.h"
#include "mission/Evaluation.h"
#include "mission/Rating.h"
#include "systems/Shields.h"
#include "systems/StarbaseInfo.h"
#include "tactical/EnemyFire.h"
#include "tactical/Quadrant.h"
#include "tactical/ScanCycle.h"
#include "tactical/StarbaseEvents.h"
#include "turn/Commands.h"

namespace qv {
namespace {

int32_t AssimilatorFullStrength(const GameState& st) {
    return st.AssimilatorsDestroyed * 200000 + 1000000;
}

// Now and then the galaxy's technology moves on; the news waits while a solar
// system window is open.
void AdvanceTechnology(Game& g) {
    GameState& st = g.st;
    if (st.UpgradesAllowed && st.TechLevel < 9 && st.TechTurns > st.TechTurnsNeeded) {
        if (g.ui.IsVisible(frmSolarSystem) || g.ui.IsVisible(frmSSControl)) {
            ++st.TechTurnsNeeded;
        } else {
            st.TechLevel += 1;
            const std::string& nl = st.NewLine;
            MessageBox(g, kMsgTechLevel,
                       "Incoming message from Haldrane Command:" + nl + nl +
                           "NEW TECHNOLOGY HAS BEEN DISCOVERED REGARDING ENERGY" + nl +
                           "CONTAINMENT, PHOTON CONSTRUCTION AND SHIELD CAPACITY." + nl + "UPGRADES OF LEVEL" +
                           Trim(static_cast<double>(st.TechLevel)) + " ARE NOW AVAILABLE THROUGHOUT THIS" + nl +
                           "AREA OF THE GALAXY.  WE THOUGHT YOU SHOULD KNOW.");
        }
    }
    if (st.TechTurnsNeeded == 0 || st.TechTurnsNeeded < st.TechTurns) {
        st.TechTurnsNeeded =
            static_cast<int16_t>(Int(st.TechLevel * 7 + st.TechLevel * static_cast<double>(g.rng.Next()) * 5));
        st.TechTurns = 0;
    }
    if (st.TechLevel < 9 && st.UpgradesAllowed) ++st.TechTurns;
}

// The countdown to the assimilating vessel, its arrival in a corner quadrant, and
// the strength it regains each turn once here.
void AssimilatorTurn(Game& g) {
    GameState& st = g.st;
    if (st.AssimilatorWait > 0) --st.AssimilatorWait;
    if (st.AssimilatorCountdown > 0) {
        --st.AssimilatorCountdown;
        if (st.AssimilatorCountdown == 0) {
            st.AssimilatorCountdown = -1;
            const int row = static_cast<int>(Int(g.rng.Next() * 1.99)) * 7 + 1;
            const int col = static_cast<int>(Int(g.rng.Next() * 1.99)) * 7 + 1;
            st.AssimilatorPos[1] = st.AssimilatorPos[3] = static_cast<int16_t>(row);
            st.AssimilatorPos[2] = st.AssimilatorPos[4] = static_cast<int16_t>(col);
            st.AssimilatorStrength = AssimilatorFullStrength(st);
        }
    }
    if (st.AssimilatorCountdown == -1 && st.AssimilatorComing) {
        const int32_t full = AssimilatorFullStrength(st);
        st.AssimilatorGain =
            static_cast<int32_t>(RoundEven(static_cast<double>(st.AssimilatorStrength) * 15000 / full));
        st.AssimilatorStrength = std::min(full, st.AssimilatorStrength + st.AssimilatorGain);
    }
}

// Enemies that came in from outside, and the solar systems the galaxy holds now.
void Recount(Game& g) {
    GameState& st = g.st;
    int enemies = 0, systems = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            enemies += EnemiesOf(st.Galaxy[r][c]);
            systems += SystemsOf(st.Galaxy[r][c]);
        }
    if (st.MissionType == 1 || st.MissionType == 3) {
        if (enemies != st.EnemyTotal) st.EnemyTotal = static_cast<int16_t>(st.EnemyTotal + enemies - st.EnemiesLeft);
        st.KillTarget = st.EnemyTotal;
        st.EnemiesLeft = static_cast<int16_t>(enemies);
    } else {
        if (enemies != st.EnemyTotal) st.EnemyTotal = static_cast<int16_t>(st.EnemyTotal + enemies - st.LastEnemyTotal);
        st.LastEnemyTotal = static_cast<int16_t>(enemies);
    }
    st.SystemCount = static_cast<int16_t>(systems);
    if ((st.MissionType == 2 || st.MissionType == 3) && st.ContactMission == 0) st.SystemsTarget = st.SystemCount;
}

void EntryAttack(Game& g) {
    GameState& st = g.st;
    if (st.QuadRow == st.LastQuadRow && st.QuadCol == st.LastQuadCol && st.AttackPending != 1) return;
    st.AttackPending = 0;
    st.LastQuadRow = st.QuadRow;
    st.LastQuadCol = st.QuadCol;
    HitShip(g);
    if (st.GameInProgress) AutoShields(g, 0);
}

bool MissionWon(const GameState& st) {
    switch (st.MissionType) {
        case kStandard:
        case kClearGalaxy: return st.EnemiesLeft <= 0;
        case kExploratory: return SystemsReached(st) >= st.SystemsTarget;
        default: return false;
    }
}

bool OutOfTime(const GameState& st) {
    return st.MissionType != kPractice && st.DaysLeft + st.BonusDays <= 0;
}

// Out of energy: the shields cannot cover the deficit, or cannot be drawn on at all.
bool OutOfEnergy(const GameState& st) {
    return st.Energy < 0 && (st.SystemDamage[kShieldControl] > 0 || st.Shields < -st.Energy);
}

bool AnyFriendlyBaseCanAnswer(const GameState& st) {
    for (int i = 1; i <= 3; ++i)
        if (st.StarbaseTable[i][kBaseEnergy] >= 0) return true;
    return st.EnemyBase[kEnemyBaseCaptured] != 0;
}

bool FoesInTheQuadrant(const GameState& st) {
    const bool enemyBaseHere =
        st.EnemyBase[kEnemyBaseQuadRow] == st.QuadRow && st.EnemyBase[kEnemyBaseQuadCol] == st.QuadCol;
    const bool vesselHere = st.AssimilatorPos[1] == st.QuadRow && st.AssimilatorPos[2] == st.QuadCol;
    return st.Galaxy[st.QuadRow][st.QuadCol] >= 100 || enemyBaseHere || vesselHere;
}

// The warp engines are gone. Among enemies the captain may take them along; alone,
// the mission can be abandoned, a distress call sent (no shuttle ever comes in
// time) or the news ignored. Returns true when the mission ended.
bool StrandedShipChoice(Game& g) {
    GameState& st = g.st;
    const std::string& nl = kNewLine;
    const std::string opening =
        g.tables.SystemNames[1] + " are destroyed." + nl + nl + "You must decide what to do.  You" + nl + "may either";
    if (FoesInTheQuadrant(st)) {
        const std::string& e = st.EnemyName;
        const int answer = MessageQuery(g, kMsgAlways,
                                        opening + " self-destruct to rid this quadrant" + nl + "of " + e +
                                            "s, or ignore this and keep" + nl + "fighting. (a " + e + " would)" + nl +
                                            nl + "Press OK to initiate self-destruct.",
                                        kButtonsOKCancel);
        if (answer == kOK) RunCommand(g, Command::DES);
        return !st.GameInProgress;
    }
    const int answer =
        MessageQuery(g, kMsgAlways,
                     opening + " Abort your mission and return to the" + nl + "menu, Retry your mission by waiting" +
                         nl + "for a starbase to send a shuttle, or Ignore" + nl + "this message.",
                     kButtonsAbortRetryIgnore);
    if (answer == kAbort) {
        StrandedShip(g);
        EndMission(g);
        return true;
    }
    if (answer == kRetry) {
        PrintOutput(g, "Sending distress call . . .");
        MessageBox(g, kMsgAlways,
                   "THIS IS THE USS CORSAVEL." + nl + "OUR SHIP WAS STRANDED IN QUADRANT " +
                       Trim(static_cast<long long>(st.QuadRow)) + "," + Trim(static_cast<long long>(st.QuadCol)) + "." +
                       nl + "PLEASE DISPATCH A SHUTTLE IMMIEDIATELY.");
        if (AnyFriendlyBaseCanAnswer(st))
            MessageBox(g, kMsgAlways,
                       "Message from starbase:" + nl + nl + "Shuttle's ETA exeeds your life support capacity.");
        else
            MessageBox(g, kMsgAlways, "There is no reply.");
    }
    return false;
}

// Won, out of time, stranded: the first that holds ends the mission. Returns true
// when the mission ended.
bool JudgeMission(Game& g) {
    GameState& st = g.st;
    if (MissionWon(st)) {
        MissionSuccess(g);
        EndMission(g);
        return true;
    }
    if (OutOfTime(st)) {
        MissionFailure(g);
        EndMission(g);
        return true;
    }
    if (OutOfEnergy(st)) {
        StrandedShip(g);
        EndMission(g);
        return true;
    }
    if (st.SystemDamage[kWarpEngines] >= 7) return StrandedShipChoice(g);
    return false;
}

// The turn is over: the information strip and the record's starbase alarm follow
// the state (the shield ring's speed followed with the gauges), and the command
// panel comes back unless the solar system view holds the screen.
void TurnOver(Game& g) {
    g.st.TurnDone = 1;
    ShowStarbaseInfo(g);
    AfterTurnDisplays(g);
    g.ui.BusyPointer(false);
    if (g.ui.IsVisible(frmSolarSystem)) return;
    // Away from the system view the planets have nothing more to say.
    g.views.solar.MessageTimer = false;
    g.ui.ShowWindow(frmCommands, false);
}

}  // namespace

Verdict MissionVerdict(const GameState& st) {
    if (MissionWon(st)) return Verdict::Won;
    if (OutOfTime(st)) return Verdict::OutOfTime;
    if (OutOfEnergy(st)) return Verdict::OutOfEnergy;
    return Verdict::None;
}

void EndOfTurn(Game& g) {
    GameState& st = g.st;
    if (g.views.screens.Briefing.BriefingRunning || !st.GameInProgress) return;
    st.UnsavedChanges = kTrue;
    AdvanceTechnology(g);
    AssimilatorTurn(g);
    // The gauges and the information strip stay on top while the turn is worked out.
    g.ui.RaiseWindow(frmBars);
    g.ui.RaiseWindow(frmInfo);
    g.ui.BusyPointer(true);
    Recount(g);
    UpdateCondition(g);
    SRS(g);
    g.views.general.RunningRating = static_cast<long>(Int(RunningRating(st, static_cast<double>(BonusPoints(st)))));
    RefreshDisplays(g);
    if (!st.GameInProgress) return;
    CompactQuadrantLists(g);
    RefreshEnemyReport(g);
    EntryAttack(g);
    if (!st.GameInProgress) return;
    if (JudgeMission(g)) return;
    TurnOver(g);
}

}  // namespace qv
