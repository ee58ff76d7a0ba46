#include "turn/EndOfTurn.h"

#include <cmath>

#include "core/Messages.h"
#include "core/Mission.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "systems/Displays.h"
#include "systems/Reports.h"
#include "systems/Shields.h"
#include "tactical/EnemyFire.h"
#include "tactical/ScanCycle.h"
#include "tactical/StarbaseEvents.h"

namespace qv {
namespace {

int32_t AssimilatorFullStrength(const GameState& st) { return st.AssimilatorsDestroyed * 200000 + 1000000; }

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
        st.AssimilatorGain = static_cast<int32_t>(RoundEven(static_cast<double>(st.AssimilatorStrength) * 15000 / full));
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
        if (enemies != st.EnemyTotal)
            st.EnemyTotal = static_cast<int16_t>(st.EnemyTotal + enemies - st.LastEnemyTotal);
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

}  // namespace

void CompactQuadrantLists(Game& g) {
    GameState& st = g.st;
    for (int i = 2; i <= 10; ++i)
        if (st.QuadEnemies[i - 1][1] == 0 && st.QuadEnemies[i][1] > 0) {
            SwapValues(st.QuadEnemies[i - 1][1], st.QuadEnemies[i][1]);
            SwapValues(st.QuadEnemies[i - 1][2], st.QuadEnemies[i][2]);
            SwapValues(st.QuadEnemyStrength[i - 1], st.QuadEnemyStrength[i]);
            SwapValues(st.QuadEnemyCaptured[i - 1], st.QuadEnemyCaptured[i]);
        }
    while (st.QuadEnemyCount > 0 && st.QuadEnemies[st.QuadEnemyCount][1] == 0) --st.QuadEnemyCount;
    for (int i = 2; i <= 5; ++i)
        if (st.QuadCloaked[i - 1][1] == 0 && st.QuadCloaked[i][1] > 0) {
            SwapValues(st.QuadCloaked[i - 1][1], st.QuadCloaked[i][1]);
            SwapValues(st.QuadCloaked[i - 1][2], st.QuadCloaked[i][2]);
            SwapValues(st.QuadCloakedStrength[i - 1], st.QuadCloakedStrength[i]);
        }
    if (st.QuadRow >= 1 && st.QuadRow <= 8 && st.QuadCol >= 1 && st.QuadCol <= 8) {
        int16_t& n = st.CloakedShips[st.QuadRow][st.QuadCol];
        while (n > 0 && n <= 5 && st.QuadCloaked[n][1] == 0) --n;
    }
}

void EndOfTurn(Game& g) {
    GameState& st = g.st;
    if (g.views.screens.Briefing.BriefingRunning || !st.GameInProgress) return;
    st.UnsavedChanges = kTrue;
    AdvanceTechnology(g);
    AssimilatorTurn(g);
    Recount(g);
    UpdateCondition(g);
    SRS(g);
    RefreshDisplays(g);
    if (!st.GameInProgress) return;
    CompactQuadrantLists(g);
    RefreshEnemyReport(g);
    EntryAttack(g);
    if (!st.GameInProgress) return;
    // Judging the mission (won, out of time, out of energy, stranded) comes with the
    // mission's evaluation.
    st.TurnDone = 1;
    ShowStarbaseInfo(g);
    AfterTurnDisplays(g);
}

}  // namespace qv
