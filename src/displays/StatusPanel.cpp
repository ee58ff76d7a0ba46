/*
 * Keeps the six status lights in step with the game and runs the blink of one light at a time.
 * LightFromState decides each light from the game state, and SetFromState stores it unless that
 * light is blinking. UpdateStatusPanel refreshes all of them and starts a blink when cloaked ships
 * appear; StatusBlinkTick then owns that light until the blink ends. A click opens the report that
 * belongs to a light.
 */
#include "displays/StatusPanel.h"

#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/DamageReport.h"
#include "displays/Reports.h"

namespace qv {
namespace {

bool InShipQuadrant(const GameState& st, int row, int col) {
    // The lower limit keeps a base without a place, at row 0, from matching a ship that has none
    // either.
    return row >= 1 && row == st.QuadRow && col == st.QuadCol;
}

int CloakedHere(const GameState& st) {
    if (st.QuadRow < 1 || st.QuadRow > 8 || st.QuadCol < 1 || st.QuadCol > 8) return 0;
    return st.CloakedShips[st.QuadRow][st.QuadCol];
}

// The threats of the quadrant: the enemy starbase while the enemy holds it, the
// cloaked ships, and every enemy slot still under power.
int ThreatsHere(const GameState& st) {
    int n = 0;
    if (InShipQuadrant(st, st.EnemyBase[kEnemyBaseQuadRow], st.EnemyBase[kEnemyBaseQuadCol]) &&
        st.EnemyBase[kEnemyBaseCaptured] == 0 && st.EnemyBase[kEnemyBaseEnergy] >= 0)
        ++n;
    n += CloakedHere(st);
    // Checks all ten slots, not just the current count. Captured ships have strength 0 and are no
    // threat.
    for (int s = 1; s <= 10; ++s)
        if (st.QuadEnemyStrength[s] > 0) ++n;
    return n;
}

bool LightFromState(const GameState& st, int light) {
    switch (light) {
        case 1:
            // A destroyed base has negative energy and no longer lights the panel, even if its
            // distress flag is still set.
            for (int i = 1; i <= 3; ++i)
                if (st.StarbaseTable[i][kBaseEnergy] >= 0 && st.StarbaseDistress[i] != 0) return true;
            return false;
        case 2: return ThreatsHere(st) > 0;
        case 3:
            for (int s = 1; s <= 8; ++s)
                if (st.SystemDamage[s] > 0) return true;
            return false;
        case 4: return st.Docked != 0;
        case 5: return st.EnemyBase[kEnemyBaseCaptured] != 0;
        // Lights at a fifth of the time or less: 5 of 30 days lights it, 7 does not. The test of
        // the total comes before the division it protects.
        case 6: return st.MissionType != 3 && st.DaysTotal > 0 && st.DaysLeft / st.DaysTotal <= 0.2f;
        default: return false;
    }
}

// Between missions the record still holds the last mission's figures, but every
// light stays off (and a blink under way is over) until the next one starts.
void SetFromState(Game& g, int light) {
    StatusModel& m = g.views.status;
    if (!g.st.GameInProgress) {
        if (m.BlinkPanel == light) EndStatusBlink(g);
        m.LightOn[light] = false;
        return;
    }
    // While a light blinks, its stored value alternates, and a refresh writing to it would break
    // the pattern.
    if (m.BlinkPanel == light) return;
    m.LightOn[light] = LightFromState(g.st, light);
}

}  // namespace

std::string StatusLightCaption(const Game& g, int light) {
    switch (light) {
        case 1: return "ATTACK ON BASE";
        case 2: {
            const std::string& c = g.views.status.EnemyLightCaption;
            // Before the first refresh no caption is stored, so the usual one is built here.
            return c.empty() ? " " + Upper(g.st.EnemyName) + "S PRESENT" : c;
        }
        case 3: return "DAMAGE";
        case 4: return "DOCKED";
        case 5: return " Z BASE CAPTURED";
        case 6: return " TIME CRITICAL";
        default: return "";
    }
}

const char* StatusLightName(int light) {
    // Lights count from 1, so entry 0 is only a filler.
    static const char* const names[] = {"",          "pnlAttackBase",   "pnlZoraki", "pnlDamage",
                                        "pnlDocked", "pnlBaseCaptured", "pnlTimeLow"};
    return light >= 1 && light <= kStatusLights ? names[light] : "";
}

LightColours StatusLightColours(int light, bool on) {
    const bool green = light == 4 || light == 5;
    LightColours c;
    if (green)
        c.back = on ? 0x00C000u : 0x004000u;
    else
        c.back = on ? 0xFF0000u : 0x800000u;
    c.fore = on ? 0xFFFFFFu : 0xC0C0C0u;
    return c;
}

void SetStatusLight(Game& g, int light, bool on) {
    if (light < 1 || light > kStatusLights) return;
    g.views.status.LightOn[light] = on;
    g.ui.RepaintWindow(frmStatus);
}

bool StatusLightOn(const Game& g, int light) {
    return light >= 1 && light <= kStatusLights && g.views.status.LightOn[light];
}

void FillStatusLights(Game& g) {
    for (int light = 1; light <= kStatusLights; ++light) SetFromState(g, light);
    if (g.views.status.EnemyLightCaption.empty()) g.views.status.EnemyLightCaption = StatusLightCaption(g, 2);
}

void UpdateStatusPanel(Game& g) {
    StatusModel& m = g.views.status;
    // A refresh called from within a refresh returns at once instead of recursing.
    if (m.Refreshing) return;
    // Cleared however the refresh is left, a fault in the check included.
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(m.Refreshing);
    const GameState& st = g.st;
    SetFromState(g, 1);
    // Must precede the blink started below: afterwards SetFromState would skip this light, and the
    // blink would remember an outdated value.
    SetFromState(g, 2);
    if (CloakedHere(st) == 0) {
        m.EnemyLightCaption = " " + Upper(st.EnemyName) + "S PRESENT";
    } else if (m.EnemyLightCaption != " CLOAKED SHIPS") {
        m.EnemyLightCaption = " CLOAKED SHIPS";
        if (st.GameInProgress) StartStatusBlink(g, 2);
    }
    SetFromState(g, 3);
    SetFromState(g, 4);
    // Runs before light 5 is read, so a change it makes to the enemy base shows in this same
    // refresh.
    CheckEnemyBaseAbove(g);
    SetFromState(g, 5);
    SetFromState(g, 6);
    g.ui.RepaintWindow(frmStatus);
}

void StartStatusBlink(Game& g, int light) {
    StatusModel& m = g.views.status;
    if (light < 1 || light > kStatusLights) return;
    if (m.BlinkPanel == 0) m.BlinkCount = 0;
    m.BlinkPanel = light;
}

void EndStatusBlink(Game& g) {
    StatusModel& m = g.views.status;
    m.BlinkPanel = 0;
    m.BlinkCount = 0;
}

// Advances the blink by one step and returns whether the timer should go on. Odd steps show the
// remembered state and even steps its opposite, so a lit light goes dark on steps 2, 4 and so on
// up to 12, and step 13 restores it and ends the blink.
bool StatusBlinkTick(Game& g) {
    StatusModel& m = g.views.status;
    if (m.BlinkPanel == 0) return false;
    if (!g.st.GameInProgress) {
        // Copied first, because ending the blink clears the number that is still needed to switch
        // this light off.
        const int light = m.BlinkPanel;
        EndStatusBlink(g);
        SetFromState(g, light);
        g.ui.RepaintWindow(frmStatus);
        return false;
    }
    bool& light = m.LightOn[m.BlinkPanel];
    // The state is taken at the first step only; later the light may hold the inverted value.
    if (m.BlinkCount == 0) m.BlinkRemembered = light;
    ++m.BlinkCount;
    light = m.BlinkCount % 2 == 1 ? m.BlinkRemembered : !m.BlinkRemembered;
    if (m.BlinkCount >= 13) {
        m.BlinkCount = 0;
        light = m.BlinkRemembered;
        m.BlinkPanel = 0;
    }
    g.ui.RepaintWindow(frmStatus);
    return m.BlinkPanel != 0;
}

void StatusLightClick(Game& g, int light) {
    switch (light) {
        case 1:
            g.ui.ShowWindow(frmBaseReport, false);
            RefreshStarbaseReport(g);
            break;
        case 2:
            g.ui.ShowWindow(frmZorakiReport, false);
            RefreshEnemyReport(g);
            break;
        case 3:
            g.ui.ShowWindow(frmDamageReport, false);
            RefreshDamageReport(g);
            break;
        case 4:
            g.ui.ShowWindow(frmGeneralReport, false);
            RefreshGeneralReport(g);
            break;
        // Lights 5 and 6 have no report to open.
        default: break;
    }
}

}  // namespace qv
