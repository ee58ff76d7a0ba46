// What damage does to the ship. Each of the eight systems carries its damage in
// days of repair time: above 0 it is damaged and refuses its commands, at 7 or more
// it is destroyed and only a starbase can mend it. A hit first drains the shields;
// what gets through turns into damage, and with every system gone, into the hull.
#pragma once

#include <array>
#include <string>

#include "core/Game.h"

namespace qv {

// A hit of the given strength against the ship.
void TakeHit(Game& g, int hit);
// Damages a system by severity/100 days, give or take a quarter; system 0 picks
// one at random. Returns the system damaged, or 0 when only the hull was.
int DamageSystem(Game& g, int severity, int system);

// One line of the damage report: panel `pnlSystem`(n-1) with its labels.
struct DamageReportRow {
    bool visible = true;  // destroyed systems disappear from the report
    bool raised = false;  // a damaged system's panel stands out and can be clicked
    std::string caption;  // "1 " .. "8 "
    std::string name;     // lblSystemName
    std::string damage;   // lblSysDamage
};
using DamageReportRows = std::array<DamageReportRow, 9>;  // 1..8

// What the damage report shows now. While damage control itself is out, the
// estimates of damaged systems read "??? days" and the others "0".
DamageReportRows DamageReport(const Game& g);
// Asks the damage report to show DamageReport() again.
void RefreshDamageReport(Game& g);

}  // namespace qv
