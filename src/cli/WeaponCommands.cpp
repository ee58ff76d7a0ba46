// Console commands of the weapons: the phaser and torpedo windows driven as a
// player would, from the command button through the marks on the scan view to
// Accept. Every argument is checked before anything happens: one error line and
// nothing fired when one is malformed.
#include <optional>
#include <ostream>
#include <set>

#include "cli/Console.h"
#include "core/Panel.h"
#include "core/Windows.h"
#include "tactical/PhaserTargets.h"
#include "tactical/ScanView.h"
#include "tactical/TorpedoTargets.h"
#include "turn/Commands.h"

namespace qv {
namespace {

// One target as typed. The defaults are what a bare "R,C" means: no energy chosen, one torpedo,
// class 1.
struct Mark {
    int row = 0, col = 0;
    std::string energy;  // phasers: "", a number, "kill" or "disable"
    int count = 1;       // torpedoes
    int cls = 1;
};

// "R,C" at the start of a word; returns the rest.
std::optional<std::string> ParseSector(const std::string& w, Mark& m) {
    // The length is tested first, so the three characters can be read. "3,5x2" gives row 3, column
    // 5 and the rest "x2"; a row or column of 0 or 9 is refused.
    if (w.size() < 3 || w[0] < '1' || w[0] > '8' || w[1] != ',' || w[2] < '1' || w[2] > '8') return std::nullopt;
    m.row = w[0] - '0';
    m.col = w[2] - '0';
    return w.substr(3);
}

// Six digits at most, with no sign or decimal point, so the std::stod in SetEnergy gets a number
// from 0 to 999999 and cannot fail.
bool AllDigits(const std::string& s) {
    return !s.empty() && s.size() <= 6 && s.find_first_not_of("0123456789") == std::string::npos;
}

std::optional<Mark> ParsePhaserMark(const std::string& w) {
    Mark m;
    auto rest = ParseSector(w, m);
    if (!rest) return std::nullopt;
    if (rest->empty()) return m;
    if ((*rest)[0] != ':') return std::nullopt;
    m.energy = rest->substr(1);
    // A colon with nothing after it is refused here, because AllDigits rejects an empty string.
    if (m.energy == "kill" || m.energy == "disable" || AllDigits(m.energy)) return m;
    return std::nullopt;
}

// The count must come before the class. "4,4x3c2" reads x3, then c2; "4,4c2x3" is refused because
// the class part must be exactly two characters long.
std::optional<Mark> ParseTorpedoMark(const std::string& w) {
    Mark m;
    auto rest = ParseSector(w, m);
    if (!rest) return std::nullopt;
    std::string r = *rest;
    if (!r.empty() && r[0] == 'x') {
        if (r.size() < 2 || r[1] < '1' || r[1] > '8') return std::nullopt;
        m.count = r[1] - '0';
        r = r.substr(2);
    }
    if (!r.empty() && r[0] == 'c') {
        if (r.size() != 2 || r[1] < '1' || r[1] > '9') return std::nullopt;
        m.cls = r[1] - '0';
        r.clear();
    }
    // Anything left over makes the word malformed: "4,4x12" reads a count of 1 and still has "2".
    if (!r.empty()) return std::nullopt;
    return m;
}

bool Repeated(const std::vector<Mark>& marks) {
    std::set<int> cells;
    // A set's insert reports false for a value it already holds, so the first cell seen twice ends
    // the search.
    for (const Mark& m : marks)
        if (!cells.insert(CellOf(m.row, m.col)).second) return true;
    return false;
}

// The energy buttons applied to the entry of one sector alone, as a player would
// select it and press Kill, Disable or Other.
void SetEnergy(Console& c, Game& g, const Mark& m) {
    std::vector<PhaserTarget>& list = g.views.phasers.List;
    size_t entry = list.size();
    for (size_t i = 0; i < list.size(); ++i) {
        list[i].Selected = list[i].Row == m.row && list[i].Col == m.col;
        if (list[i].Selected) entry = i;
    }
    if (entry == list.size()) return;  // the mark was not taken
    // The window is told of the new selection before its Kill and Disable flags are read, so that
    // they apply to this entry.
    PhaserSelectionChanged(g);
    const PhaserWindow& w = g.views.phasers;
    if (m.energy == "kill") {
        if (w.KillEnabled)
            PhaserKill(g);
        else
            c.Out() << "[Kill is not available for sector " << m.row << "," << m.col << "]\n";
    } else if (m.energy == "disable") {
        if (w.DisableEnabled)
            PhaserDisable(g);
        else
            c.Out() << "[Disable is not available for sector " << m.row << "," << m.col << "]\n";
    } else {
        // Phasers skips marks without an energy, so what arrives here is digits. The number is
        // queued first, ready for the question PhaserOther asks.
        c.Shell().QueueNumber(std::stod(m.energy));
        PhaserOther(g);
    }
    // The entry is deselected again, so no selection is left over from this mark when PhaserAccept
    // runs.
    list[entry].Selected = false;
}

void Phasers(Console& c, Game& g, const std::vector<std::string>& a) {
    if (a.empty()) return c.Error("usage: pha ROW,COL[:ENERGY|kill|disable] ...");
    std::vector<Mark> marks;
    for (const std::string& w : a) {
        auto m = ParsePhaserMark(w);
        if (!m) return c.Error("a phaser target is ROW,COL[:ENERGY|kill|disable] (rows and columns 1..8): " + w);
        marks.push_back(*m);
    }
    if (Repeated(marks)) return c.Error("a sector is listed twice");
    RunCommand(g, Command::PHA);
    // The command can end without its window showing; the marks are then dropped and nothing is
    // fired.
    if (!g.ui.IsVisible(frmPHA)) return;
    PhaserAdd(g);
    if (g.st.SkipActivate == 2) PhaserActivate(g);  // closing the message
    if (g.st.SelectingSectors == 0) return;
    for (const Mark& m : marks) PressWhileSelecting(g, m.row, m.col, 0);
    PhaserActivate(g);
    if (g.st.SkipActivate == 2) PhaserActivate(g);
    if (!g.st.GameInProgress) return;
    // Energies are set in a second pass, after all sectors are marked and the window is active
    // again, because SetEnergy looks for the entries in its list. A mark without an energy keeps
    // what the window gave it.
    for (const Mark& m : marks)
        if (!m.energy.empty()) SetEnergy(c, g, m);
    PhaserAccept(g);
}

void Torpedoes(Console& c, Game& g, const std::vector<std::string>& a) {
    if (a.empty()) return c.Error("usage: tor ROW,COL[xCOUNT][cCLASS] ...");
    std::vector<Mark> marks;
    for (const std::string& w : a) {
        auto m = ParseTorpedoMark(w);
        if (!m) return c.Error("a torpedo target is ROW,COL[xCOUNT][cCLASS] (count 1..8): " + w);
        // Class 1 passes unchecked; another class must be the one the ship carries, with some
        // left. If TorpedoClass is 3, "c2" is refused, and so is "c3" once Torpedoes2 is 0.
        if (m->cls != 1 && (m->cls != g.st.TorpedoClass || g.st.Torpedoes2 <= 0))
            return c.Error("no class " + std::to_string(m->cls) + " torpedoes aboard: " + w);
        marks.push_back(*m);
    }
    if (Repeated(marks)) return c.Error("a sector is listed twice");
    RunCommand(g, Command::TOR);
    if (!g.ui.IsVisible(frmTOR)) return;
    TorpedoAdd(g);
    if (g.st.SkipActivate == 1) TorpedoActivate(g);
    if (g.st.SelectingSectors == 0) return;
    for (const Mark& m : marks) {
        PressWhileSelecting(g, m.row, m.col, 0);
        // The plain press stands for the first torpedo, so the loop starts at 1. "2,6x3c2" makes
        // one plain press, two with Shift and one with Ctrl.
        for (int i = 1; i < m.count; ++i) PressWhileSelecting(g, m.row, m.col, kShiftKey);
        if (m.cls != 1) PressWhileSelecting(g, m.row, m.col, kCtrlKey);
    }
    TorpedoActivate(g);
    if (g.st.SkipActivate == 1) TorpedoActivate(g);
    // The mission may have ended while the window was being activated; nothing is accepted then.
    if (!g.st.GameInProgress) return;
    TorpedoAccept(g);
}

}  // namespace

// The handlers refer to the console and the game themselves, so both must outlive the commands
// registered here.
void AddWeaponCommands(Console& c, Game& g) {
    c.Add("pha", "pha ROW,COL[:ENERGY|kill|disable] ...  fire phasers at the sectors (energy: a number, kill, disable)",
          [&c, &g](const auto& a) { Phasers(c, g, a); });
    c.Add("tor",
          "tor ROW,COL[xCOUNT][cCLASS] ...  fire torpedoes (count 1..8 a sector, class 1 or the ship's better one)",
          [&c, &g](const auto& a) { Torpedoes(c, g, a); });
}

}  // namespace qv
