// Console commands of the library computer: the target calculator (`calc`), the
// panel's one-click commands (`com`) and the library options by their settings-file
// keys (`libopt`). The calculator's confirmation takes its answer from `answer`.
#include <ostream>

#include "cli/Console.h"
#include "computer/ComputerPanel.h"
#include "computer/TargetCalculator.h"
#include "core/LibraryOptions.h"
#include "core/Windows.h"

namespace qv {
namespace {

// Only three characters of the form digit, comma, digit pass, with both digits 1..8: "3,7" gives
// row 3 and column 7, while "3, 7" and "9,1" are refused. On failure row and col are left as they
// were, which lets Calc read a sector row still at 0 as "no sector given".
bool ParsePlace(const std::string& w, int& row, int& col) {
    if (w.size() != 3 || w[0] < '1' || w[0] > '8' || w[1] != ',' || w[2] < '1' || w[2] > '8') return false;
    row = w[0] - '0';
    col = w[2] - '0';
    return true;
}

// The calculator's quadrant pickers by name; false for no such picker.
bool Pick(Game& g, const std::string& how) {
    if (how == "stars")
        PickNeighbour(g, NeighbourRule::MostStars);
    else if (how == "safety")
        PickNeighbour(g, NeighbourRule::Safest);
    else if (how == "zorakis")
        PickNeighbour(g, NeighbourRule::MostEnemies);
    else if (how == "closest")
        ClosestBase(g);
    else if (how == "previous")
        ChoosePrevious(g, true);
    else
        return false;
    return true;
}

// Tells Calc whether a picker left anything marked in the model: a base, a neighbour or the
// previous choice. If none of them is marked, there is no target to accept.
bool AnyCircle(const CalculatorModel& m) {
    for (bool b : m.Base)
        if (b) return true;
    for (bool b : m.Neighbour)
        if (b) return true;
    return m.Previous;
}

void Calc(Console& con, Game& g, const std::vector<std::string>& a) {
    const char* usage = "usage: calc QR,QC SR,SC | calc stars|safety|closest|zorakis|previous [SR,SC]";
    int qr = 0, qc = 0, sr = 0, sc = 0;
    // The && stops at the first place that fails, so for "calc stars 4,5" the word "stars" ends
    // this test and the sector is parsed by the picker test that follows.
    const bool byPlace = a.size() == 2 && ParsePlace(a[0], qr, qc) && ParsePlace(a[1], sr, sc);
    // The picker names are checked here, before the calculator is opened, so a misspelt one costs
    // only a usage line. A name added to Pick must be added to this list too, or Calc refuses it.
    const bool byPicker =
        !byPlace && (a.size() == 1 || (a.size() == 2 && ParsePlace(a[1], sr, sc))) &&
        (a[0] == "stars" || a[0] == "safety" || a[0] == "closest" || a[0] == "zorakis" || a[0] == "previous");
    if (!byPlace && !byPicker) return con.Error(usage);
    ComTargetCalculator(g);
    // Opening the calculator need not leave its window visible. Unless it does, the model is not
    // filled and nothing is accepted.
    if (!g.ui.IsVisible(frmTargetCalculator)) return;
    CalculatorModel& m = g.views.calculator;
    if (byPlace) {
        m.Quadrant = PlaceLabel(qr, qc);
        m.Sector = PlaceLabel(sr, sc);
    } else {
        Pick(g, a[0]);
        if (!AnyCircle(m)) {
            con.Out() << "The calculator found no quadrant." << std::endl;
            CalculatorCancel(g);
            return;
        }
        // A parsed sector row is at least 1, so 0 means that the command gave no sector. The one
        // already in the model then stands.
        if (sr > 0) m.Sector = PlaceLabel(sr, sc);
    }
    con.Out() << "Target: " << m.Quadrant << " / " << m.Sector << std::endl;
    CalculatorAccept(g);
}

// The word count is part of each match, so "com dock on" and a bare "com lrs" both fall through to
// the usage line.
void Com(Console& con, Game& g, const std::vector<std::string>& a) {
    const char* usage = "usage: com torpedoes|phasers|dock|lrs on|off";
    if (a.size() == 1 && a[0] == "torpedoes") return ComFireTorpedoes(g);
    if (a.size() == 1 && a[0] == "phasers") return ComFirePhasers(g);
    if (a.size() == 1 && a[0] == "dock") return ComDock(g);
    if (a.size() == 2 && a[0] == "lrs" && (a[1] == "on" || a[1] == "off")) return ComClickLRS(g, a[1] == "on");
    con.Error(usage);
}

// With no words it lists each key with its current value. Otherwise the key is checked before the
// value, so that the error can say which of the two was wrong.
void LibOpt(Console& con, Game& g, const std::vector<std::string>& a) {
    if (a.empty()) {
        for (const std::string& key : LibraryOptionKeys())
            con.Out() << key << " " << LibraryOptionValue(g.opt, key) << std::endl;
        return;
    }
    if (a.size() != 2) return con.Error("usage: libopt [KEY VALUE]");
    if (LibraryOptionKey(a[0]).empty()) return con.Error("no library option " + a[0]);
    if (!ChooseLibraryOption(g, a[0], a[1])) return con.Error("not a value of " + LibraryOptionKey(a[0]) + ": " + a[1]);
}

}  // namespace

// The handlers stay in the console's table after this function returns, so they copy the pointers
// con and game; capturing those locals by reference would leave them dangling. The console and the
// game must both outlive the table's use.
void AddComputerCommands(Console& c, Game& g) {
    Console* con = &c;
    Game* game = &g;
    c.Add("calc",
          "calc QR,QC SR,SC     the target calculator: jump to that quadrant and sector (asks first); or\n"
          "calc stars|safety|closest|zorakis|previous [SR,SC]  the quadrant the calculator picks",
          [con, game](const auto& a) { Calc(*con, *game, a); });
    c.Add("com", "com torpedoes|phasers|dock|lrs on|off  the library computer panel's commands",
          [con, game](const auto& a) { Com(*con, *game, a); });
    c.Add("libopt", "libopt [KEY VALUE]   list or set a library option by its settings key (libopt SheLevel 1)",
          [con, game](const auto& a) { LibOpt(*con, *game, a); });
}

}  // namespace qv
