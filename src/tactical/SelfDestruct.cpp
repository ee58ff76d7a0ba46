/*
 * Asks the captain, runs a countdown window and, unless it was cancelled, settles the losses in
 * the ship's quadrant before ending the ship. The stages share one window model whose caption is
 * both the running count and the verdict: the full count at the end means cancelled, any other
 * value lets the blast go ahead. Activation starts the timer, ticks lower the caption, and a click
 * can halt it.
 */
#include "tactical/SelfDestruct.h"

#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "tactical/AssimilatorHits.h"
#include "tactical/Quadrant.h"

namespace qv {
namespace {

constexpr const char* kActivated = "Self-destruct sequence activated.";
constexpr const char* kFullCount = "0:10";
constexpr int kEngageQuestion = kButtonsYesNo + kIconExclamation;  // 52
constexpr int kCancelQuestion = kButtonsYesNo + kIconQuestion;     // 36

int CapturedHere(const GameState& st) {
    int n = 0;
    for (int slot = 1; slot <= 10; ++slot)
        if (st.QuadEnemies[slot][1] >= 1 && st.QuadEnemyCaptured[slot] != 0) ++n;
    return n;
}

void StarbasesGoToo(GameState& st) {
    for (int b = 1; b <= 3; ++b) {
        // Zero energy still counts as standing. Clearing the position and setting -1000 below
        // keeps a base from being counted as lost twice.
        if (st.StarbaseTable[b][kBaseEnergy] < 0 || st.StarbaseTable[b][kBaseQuadRow] != st.QuadRow ||
            st.StarbaseTable[b][kBaseQuadCol] != st.QuadCol)
            continue;
        ++st.StarbasesLost;
        st.StarbaseTable[b][kBaseQuadRow] = st.StarbaseTable[b][kBaseQuadCol] = 0;
        st.StarbaseTable[b][kBaseEnergy] = -1000;
    }
}

// The vessel survives the blast only while it is strong, and then only by luck.
void VesselCaughtInTheBlast(Game& g) {
    GameState& st = g.st;
    if (!AssimilatorHere(st)) return;
    const double full = AssimilatorFullStrength(st);
    const double strength = st.AssimilatorStrength;
    const bool destroyed = strength < 0.75 * full || 0.75 * full > strength + 0.25 * full * g.rng.Next();
    if (!destroyed) return;
    ++st.AssimilatorsDestroyed;
    st.AssimilatorCountdown = 0;
    st.AssimilatorStrength = 0;
    for (int i = 1; i <= 4; ++i) st.AssimilatorPos[i] = 0;
}

}  // namespace

bool SelfDestructAsked(Game& g) {
    return MessageQuery(g, kMsgAlways, "Are you sure you want to engage self-destruct?", kEngageQuestion) != kNo;
}

void CountdownActivate(Game& g) {
    CountdownWindow& w = g.views.countdown;
    // A repeated activation leaves the running count alone while the message is still the last
    // output line, which is why the blank line is printed before it.
    if (!w.Showing || LastOutputLine(g) == kActivated) return;
    PlaySound(g, "DESWARN.WAV");
    w.Caption = kFullCount;
    w.TimerOn = true;
    PrintOutput(g, "");
    PrintOutput(g, kActivated);
}

void CountdownTick(Game& g) {
    CountdownWindow& w = g.views.countdown;
    if (!w.TimerOn) return;
    // The last two characters are the count: "0:10" gives 9 and becomes "0:09", while "0:01" gives
    // 0 and closes the window.
    const int left = std::stoi(w.Caption.substr(w.Caption.size() - 2)) - 1;
    PlaySound(g, "COUNTDN.WAV");
    w.Caption = "0:" + std::string(left < 10 ? "0" : "") + Trim(left);
    if (left > 0) return;
    w.TimerOn = false;
    w.Showing = false;
    g.ui.HideWindow(frmDES);
}

void CountdownClicked(Game& g) {
    CountdownWindow& w = g.views.countdown;
    if (!w.Showing) return;
    // Stopped before the question, so the count cannot run out while it is open.
    w.TimerOn = false;
    if (MessageQuery(g, kMsgAlways, "Do you want to cancel self-destruct?", kCancelQuestion) != kYes) {
        w.TimerOn = true;
        return;
    }
    w.Showing = false;
    g.ui.HideWindow(frmDES);
    LogAndShow(g, kMsgSelfDestructCancelled, "Self-destruct cancelled.");
    w.Caption = kFullCount;
    w.TimerOn = false;
}

void SelfDestructEnd(Game& g) {
    GameState& st = g.st;
    if (g.views.countdown.Caption == kFullCount || !st.GameInProgress) return;
    // CaptureEnemy already took captured ships off the galaxy count and EnemiesLeft, so with three
    // ships here, one of them captured, EnemiesLeft drops by two and EnemiesCaptured by one.
    st.EnemiesLeft = static_cast<int16_t>(st.EnemiesLeft - EnemiesOf(st.Galaxy[st.QuadRow][st.QuadCol]));
    st.EnemiesCaptured = static_cast<int16_t>(st.EnemiesCaptured - CapturedHere(st));
    if (EnemyBaseHere(st)) {
        st.EnemyBaseDestroyed = kTrue;
        st.EnemyBase[kEnemyBaseEnergy] = -1000;
        for (int i = kEnemyBaseQuadRow; i <= kEnemyBaseSectorCol; ++i) st.EnemyBase[i] = 0;
        st.EnemiesLeft = static_cast<int16_t>(st.EnemiesLeft - st.DockedEnemies);
    }
    StarbasesGoToo(st);
    VesselCaughtInTheBlast(g);
    ShipLost(g);
}

void SelfDestruct(Game& g) {
    if (!SelfDestructAsked(g)) return;
    g.ui.ShowWindow(frmStatus, false);
    CountdownWindow& w = g.views.countdown;
    w.Caption = kFullCount;
    w.TimerOn = false;
    w.Showing = true;
    // The caption is judged right after this call, so it must return only once the window has
    // closed.
    g.ui.ShowWindow(frmDES, true);
    w.Showing = false;
    w.TimerOn = false;
    SelfDestructEnd(g);
}

}  // namespace qv
