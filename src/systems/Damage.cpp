#include "systems/Damage.h"

#include <algorithm>
#include <cmath>

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "systems/StarbaseInfo.h"

namespace qv {
namespace {

bool AllSystemsDestroyed(const GameState& st) {
    for (int s = 1; s <= 8; ++s)
        if (!SystemDestroyed(st, s)) return false;
    return true;
}

// Severity 100..149 for a random system: each full hundred beyond the shields.
int HeavySeverity(Game& g) {
    return static_cast<int>(Int(g.rng.Next() * 50 + 100));
}

int16_t ClampShort(long long v) {
    if (v < -32768) return -32768;
    if (v > 32767) return 32767;
    return static_cast<int16_t>(v);
}

}  // namespace

// The 50 points after the shields are a last reserve: a hit that only reaches
// into it does no damage. Every further 100 points give one certain damage, and
// what is left over a chance of one in proportion. When the short range scanners
// are hit the scan runs at once, so the player sees what is left of the picture.
void TakeHit(Game& g, int hit) {
    GameState& st = g.st;
    long long shields = static_cast<long long>(st.Shields) - hit;
    if (shields < 0) {
        shields += 50;
        if (shields > 0) {
            PrintOutput(g, "Only minor damage!");
            shields = 0;
        }
        // Whether the hit goes on. A mission that has ended (the hull gave out, or
        // the scan's enemies finished the ship) takes no further damage. The scan
        // sees the shields as the hit has left them so far, and the hit goes on from
        // whatever the scan left: enemies it set firing drain the same shields.
        auto afterDamage = [&](int system) {
            if (system == 2) {
                st.Shields = ClampShort(shields);
                RerunScanCycle(g);
                shields = st.Shields;
            }
            if (st.GameInProgress != 0) return true;
            st.Shields = 0;
            return false;
        };
        while (shields < 0) {
            if (shields < -99 && !afterDamage(DamageSystem(g, HeavySeverity(g), 0))) return;
            const float r = g.rng.Next();
            if (r < static_cast<double>(-shields) / 100.0) {
                if (!afterDamage(DamageSystem(g, HeavySeverity(g), 0))) return;
            } else if (hit < 150) {
                PrintOutput(g, "The hit missed all critical systems!");
            }
            shields += 100;
        }
        shields = 0;
    }
    st.Shields = ClampShort(shields);
    RepaintGauges(g);
    RepaintStatusLine(g);
}

int DamageSystem(Game& g, int severity, int system, bool mayDestroy) {
    GameState& st = g.st;
    const long long hundredths = RoundEvenInt(severity + Int(g.rng.Next() * 50 - 25));
    const float amount = static_cast<float>(hundredths < 1 ? 1 : hundredths) / 100.0f;
    if (AllSystemsDestroyed(st)) {
        st.SystemDamage[0] += amount;
        if (st.SystemDamage[0] >= 7) ShipDestroyedEnd(g);
        return 0;
    }
    int n;
    do n = static_cast<int>(Int(g.rng.Next() * 8)) + 1;
    while (SystemDestroyed(st, n));
    if (system >= 1 && system <= 8 && !SystemDestroyed(st, system)) n = system;

    st.SystemDamage[n] += amount;
    if (!mayDestroy && st.SystemDamage[n] >= 7)
        st.SystemDamage[n] = std::max(st.SystemDamage[n] - amount, kWorstSurvivableDamage);
    if (st.SystemDamage[n] >= 7)
        LogAndShow(g, kMsgSystemDestroyed, g.tables.SystemNames[n] + " destroyed!");
    else
        PrintOutput(g, g.tables.SystemNames[n] + " damaged!");
    if (n == 8) g.ui.HideWindow(frmCOM);

    RefreshDamageReport(g);
    RepaintGeneralReport(g);
    RepaintStatusLine(g);
    RepaintCommandButtons(g);
    return n;
}

int DestroySystem(Game& g, int preferred) {
    GameState& st = g.st;
    if (AllSystemsDestroyed(st)) {
        ShipDestroyedEnd(g);
        return 0;
    }
    int n;
    do n = static_cast<int>(Int(g.rng.Next() * 8 + 1));
    while (SystemDestroyed(st, n));
    if (preferred >= 1 && preferred <= 8 && !SystemDestroyed(st, preferred)) n = preferred;

    st.SystemDamage[n] = 8;
    LogAndShow(g, kMsgSystemDestroyed, g.tables.SystemNames[n] + " destroyed!");
    if (n == kLibraryComputer) g.ui.HideWindow(frmCOM);

    RefreshDamageReport(g);
    RepaintGeneralReport(g);
    RepaintStatusLine(g);
    RepaintCommandButtons(g);
    ShowStarbaseInfo(g);
    return n;
}

}  // namespace qv
