#include "systems/EnergyTransfer.h"

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "displays/NumberText.h"
#include "systems/Damage.h"
#include "systems/Shields.h"

namespace qv {

// Only a raised panel answers a click, so a system that is not damaged never gets
// this far and the report's "That system is not damaged!" cannot come up.
std::optional<EnergyTransfer> ChooseRepairSystem(Game& g, int system) {
    GameState& st = g.st;
    if (system < 1 || system > 8 || st.RepairSystem == 0) return std::nullopt;
    if (!(st.SystemDamage[system] > 0) || SystemDestroyed(st, system)) return std::nullopt;
    st.RepairSystem = static_cast<int16_t>(system);
    if (g.ui.IsVisible(frmDAM)) return std::nullopt;
    RefreshDamageReport(g);
    const float damage = st.SystemDamage[system];
    EnergyTransfer t;
    t.system = system;
    t.energy = st.Energy;
    t.systemName = g.tables.SystemNames[system];
    long long most = SystemDamaged(st, kDamageControl) ? st.Energy : RoundEvenInt(static_cast<double>(damage) * 100);
    if (most > st.Energy) most = st.Energy;
    t.maximum = static_cast<int32_t>(most);
    // A full repair that can be paid for is offered at once; otherwise start at 0.
    t.initialAmount = t.maximum < st.Energy ? Trim(static_cast<long long>(t.maximum)) : "0";
    return t;
}

int32_t TransferAmountFromScroll(const EnergyTransfer& t, int scrollValue) {
    return t.maximum - scrollValue;
}
int TransferScrollValue(const EnergyTransfer& t, int32_t amount) {
    return t.maximum - amount;
}

// A hundred units mend one day, the rest of the damage stays.
TransferResult EnergyTransferAccept(Game& g, const EnergyTransfer& t, const std::string& amountText) {
    GameState& st = g.st;
    const std::optional<double> amount = ParseNumber(amountText);
    if (!amount) return TransferResult::NotANumber;
    if (*amount < 0 || *amount > t.maximum) return TransferResult::OutOfRange;
    const long long p = RoundEvenInt(*amount);
    if (p <= 0 || t.system < 1 || t.system > 8) return TransferResult::Nothing;
    float& damage = st.SystemDamage[t.system];
    st.Energy -= static_cast<int32_t>(p);
    damage = static_cast<float>(Int((static_cast<double>(damage) - p / 100.0) * 100) / 100.0);
    if (damage > 0) {
        RefreshDamageReport(g);
        return TransferResult::Mended;
    }
    damage = 0;
    MessageBox(g, kMsgDamageRepair, g.tables.SystemNames[t.system] + " repaired!");
    RepaintCommandButtons(g);
    RepaintGeneralReport(g);
    RefreshDamageReport(g);
    RepaintEnemyReport(g);
    if (t.system == 2) RerunScanCycle(g);
    if (t.system == 2 || t.system == 6 || t.system == 8) AutoShields(g, 0);
    return TransferResult::Repaired;
}

}  // namespace qv
