// The damage report window: one line a ship's system, its damage in days of repair
// time, destroyed systems left out.
#pragma once

#include <array>
#include <string>

#include "core/Game.h"

namespace qv {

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
