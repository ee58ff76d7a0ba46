// Console commands of the ship's systems: navigation, shields, damage control,
// repairs with energy, and letting time pass. Each one does what the window or
// button it stands for does; a malformed argument is refused before anything runs.
#include <ostream>

#include "cli/Console.h"
#include "core/Panel.h"
#include "core/Text.h"
#include "displays/NumberText.h"
#include "systems/Damage.h"
#include "systems/DamageControl.h"
#include "systems/EnergyTransfer.h"
#include "systems/PassTime.h"
#include "systems/Shields.h"
#include "tactical/Movement.h"
#include "tactical/NavigationModel.h"
#include "turn/Commands.h"

namespace qv {
namespace {

// The NAV button, then the two boxes typed into and accepted. Texts the boxes
// would refuse get their message without pressing NAV first.
void Navigate(Console& c, Game& g, const std::vector<std::string>& a) {
    if (a.size() != 2) return c.Error("usage: nav COURSE WARP");
    const bool cancelled = TrimBlanks(a[0]) == kCourseCancelled;
    if (cancelled || !CourseTextInRange(a[0]) || !WarpTextInRange(a[1], MaxWarp(g.st))) {
        NavigateAccept(g, a[0], a[1], MaxWarp(g.st));
        return;
    }
    RunCommand(g, Command::NAV);
    NavigateAccept(g, a[0], a[1], MaxWarp(g.st));
}

void ShieldCommand(Console& c, Game& g, const std::vector<std::string>& a) {
    if (a.size() != 1) return c.Error("usage: she LEVEL");
    if (!ParseNumber(a[0])) return c.Error("a shield level is a number: " + a[0]);
    if (!CheckSystem(g, Command::SHE)) return;
    if (!ShieldControlOpen(g, 0)) return;
    ShieldControlAccept(g, a[0]);
    ShieldControlClose(g);
}

// DAM pressed on the panel: the panel's activation decides first whether
// repairs may be chosen, as it does before every command.
// The report's rows are printed as the window shows them.
void DamageCommand(Console& c, Game& g) {
    ResetRepairChoice(g.st);
    const DamageReportRows rows = DamageReport(g);
    c.Out() << "[Damage Report]\n";
    for (int s = 1; s <= 8; ++s)
        if (rows[s].visible) c.Out() << "[" << rows[s].caption << rows[s].name << ": " << rows[s].damage << "]\n";
    DamageControl(g);
}

// A click on a system of the damage report, then the transfer window accepted
// with the amount given.
void Repair(Console& c, Game& g, const std::vector<std::string>& a) {
    if (a.size() != 2) return c.Error("usage: repair SYSTEM ENERGY");
    const auto system = ParseNumber(a[0]);
    if (!system || *system != static_cast<int>(*system) || *system < 1 || *system > 8)
        return c.Error("a system is a number 1..8: " + a[0]);
    const auto amount = ParseNumber(a[1]);
    if (!amount || *amount < 0) return c.Error("an amount of energy is a number 0 or more: " + a[1]);
    const int16_t before = g.st.RepairSystem;
    const auto transfer = ChooseRepairSystem(g, static_cast<int>(*system));
    if (!transfer) return c.Error(g.tables.SystemNames[static_cast<int>(*system)] + " cannot be chosen for repair now");
    if (*amount > transfer->maximum) {
        g.st.RepairSystem = before;
        return c.Error("at most " + Trim(static_cast<long long>(transfer->maximum)) + " units can go to " +
                       transfer->systemName);
    }
    c.Out() << "[Energy Transfer: " << transfer->systemName << ", " << Trim(*amount) << " of at most "
            << transfer->maximum << ", " << transfer->energy << " available]\n";
    EnergyTransferAccept(g, *transfer, a[1]);
}

void Pass(Console& c, Game& g, const std::vector<std::string>& a) {
    if (a.size() != 1) return c.Error("usage: pass DAYS");
    const auto days = ParseNumber(a[0]);
    if (!days) return c.Error("days are a number: " + a[0]);
    PassTime(g, static_cast<float>(*days));
}

}  // namespace

void AddShipCommands(Console& c, Game& g) {
    Console* con = &c;
    Game* game = &g;
    c.Add("nav", "nav COURSE WARP      navigate: course 1..9, warp factor 0..8 (0.5 with damaged engines)",
          [con, game](const auto& a) { Navigate(*con, *game, a); });
    c.Add("she", "she LEVEL            set the shields to a level and accept",
          [con, game](const auto& a) { ShieldCommand(*con, *game, a); });
    c.Add("dam", "dam                  damage control: the damage report and the bypass", [con, game](const auto& a) {
        if (!a.empty()) return con->Error("usage: dam");
        DamageCommand(*con, *game);
    });
    c.Add("repair", "repair SYSTEM ENERGY move energy into a damaged system (1..8)",
          [con, game](const auto& a) { Repair(*con, *game, a); });
    c.Add("pass", "pass DAYS            let time pass (negative: extra days granted)",
          [con, game](const auto& a) { Pass(*con, *game, a); });
}

}  // namespace qv
