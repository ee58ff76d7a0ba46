/*
 * Opens the damage report and, if damage control itself is damaged, makes the player get past
 * Bypass first. Only a bypass that also pays for the repair leads on to the prompt; the mending
 * itself happens elsewhere, once a system is chosen while `RepairSystem` is not 0.
 */
#include "systems/DamageControl.h"

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "systems/Damage.h"

namespace qv {
namespace {

// Returns whether the command goes on to offer repairs.
bool Bypass(Game& g) {
    GameState& st = g.st;
    const int answer =
        MessageQuery(g, kMsgAlways, g.tables.SystemNames[7] + " is out!" + kNewLine + "Do you want to bypass it?",
                     kButtonsYesNo + kIconExclamation);
    if (answer != kYes) return false;
    // A draw below 0.6 fails, and the failed attempt damages a system picked at random.
    if (g.rng.Next() < 0.6f) {
        const int hit = DamageSystem(g, static_cast<int>(Int(g.rng.Next() * 150 + 1)), 0);
        MessageBox(g, kMsgDamageBypassed, "Bypass failed: " + g.tables.SystemNames[hit] + " damaged in the attempt.");
        return false;
    }
    MessageBox(g, kMsgDamageBypassed, "Damage Control bypassed successfully!");
    // A hundred units per day of damage: 2.5 days cost 250. The energy must exceed the cost, so
    // exactly 250 aboard is not enough.
    const double cost = static_cast<double>(st.SystemDamage[kDamageControl]) * 100;
    if (st.Energy > cost) {
        st.Energy -= static_cast<int32_t>(RoundEvenInt(cost));
        st.SystemDamage[kDamageControl] = 0;
        // Working again, damage control lets the player choose repairs at once, as
        // the panel's next activation would allow.
        st.RepairSystem = -1;
        MessageBox(g, kMsgDamageRepair, "Damage Control repaired!");
        RefreshDamageReport(g);
        RepaintCommandButtons(g);
        return true;
    }
    MessageBox(g, kMsgDamageRepair,
               "You can't repair Damage Control due to lack of power," + kNewLine + "but you may use the" +
                   Str(static_cast<long long>(st.Energy)) + " units you have.");
    RefreshDamageReport(g);
    // Damage control stays damaged, yet repairs are opened: ChooseRepairSystem then offers all the
    // energy aboard as the maximum. False only skips the caller's prompt, since the message above
    // has already given the energy.
    st.RepairSystem = -1;
    return false;
}

}  // namespace

void DamageControl(Game& g) {
    GameState& st = g.st;
    g.ui.ShowWindow(frmDamageReport, false);
    RefreshDamageReport(g);
    if (SystemDamaged(st, kDamageControl) && !Bypass(g)) return;
    // Summed after the bypass, so if damage control was the only damaged system the total is now 0
    // and everything is reported operational.
    float total = 0;
    for (int s = 1; s <= 8; ++s) total += st.SystemDamage[s];
    if (total != 0) {
        RepaintGeneralReport(g);
        MessageBox(g, kMsgDamageControl,
                   "Click on the system you wish to repair." + kNewLine + kNewLine + "You have" +
                       Str(static_cast<long long>(st.Energy)) + " units of power available.");
    } else {
        MessageBox(g, kMsgDamageControl, "All systems are operational.");
        RepaintCommandButtons(g);
    }
}

}  // namespace qv
