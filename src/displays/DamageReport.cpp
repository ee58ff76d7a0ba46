/*
 * Builds the damage report's rows from the ship's system damage and leaves the painting to the
 * window.
 */
#include "displays/DamageReport.h"

#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"

namespace qv {

DamageReportRows DamageReport(const Game& g) {
    const GameState& st = g.st;
    DamageReportRows rows;
    const bool controlOut = SystemDamaged(st, kDamageControl);
    // Row 0 keeps its defaults, since systems are numbered from 1.
    for (int s = 1; s <= 8; ++s) {
        DamageReportRow& r = rows[s];
        const float d = st.SystemDamage[s];
        r.caption = Trim(static_cast<long long>(s)) + " ";
        r.name = g.tables.SystemNames[s];
        r.visible = !SystemDestroyed(st, s);
        r.raised = d > 0;
        if (controlOut)
            r.damage = d > 0 ? "??? days" : "0";
        else
            r.damage = d > 0 ? TrimSingle(d) + " days" : TrimSingle(d);
    }
    return rows;
}

void RefreshDamageReport(Game& g) {
    g.ui.RepaintWindow(frmDamageReport);
}

}  // namespace qv
