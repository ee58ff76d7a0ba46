/*
 * Turns star systems into tab-separated lines of text and later finds the system again from such a
 * line alone. FillStarList writes the lines with StarListEntry into the shared star list model;
 * accepting a line or asking for its details goes through ReadStarEntry, which picks the figures
 * out by fixed distances from a comma. The layout written and the distances read must therefore
 * change together. Accepting hands the place to the target calculator and, like cancelling,
 * empties the list, so the next opening builds it afresh.
 */
#include "planets/StarList.h"

#include <algorithm>
#include <cctype>

#include "core/Errors.h"
#include "core/Messages.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "core/Windows.h"

namespace qv {
namespace {

// Gives -1 for a position past the end or a character that is no digit, so ReadStarEntry can probe
// without checking lengths and reject both faults with its test for values below 1.
int Digit(const std::string& s, size_t at) {
    if (at >= s.size() || s[at] < '0' || s[at] > '9') return -1;
    return s[at] - '0';
}

bool LessNoCase(const std::string& a, const std::string& b) {
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char above 127 may be.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string StarListEntry(const GameState& st, int slot, int row, int col) {
    const SolarSystem& s = st.SolarSystems[slot][row][col];
    const std::string name = TrimBlanks(s.Name.substr(0, 20));
    // The mark for a system with notes is part of the sorted text, and "*" comes before the
    // letters, so marked systems lead the alphabetical list.
    std::string e = TrimBlanks(s.Notes).empty() ? "" : "* ";
    e += name;
    if (name.size() < 9) e += std::string(8, ' ');
    // Each figure takes a leading blank from Str, giving "\t 3 , 5\t 2 , 7" for quadrant 3,5 and
    // sector 2,7. ReadStarEntry counts on exactly this spacing and on figures of one digit.
    e += "\t" + Str(static_cast<long long>(row)) + " ," + Str(static_cast<long long>(col));
    e += "\t" + Str(static_cast<long long>(s.SectorRow)) + " ," + Str(static_cast<long long>(s.SectorCol));
    // Visited counts in hundredths of the unit of DaysLeft: 2550 with 20 days left shows (2550 -
    // 2000) / 100 = 5.50. An unvisited system listed by ShowStarsFlag has 0 and shows -20.00.
    e += "\t" + Fixed((static_cast<double>(s.Visited) - 100.0 * st.DaysLeft) / 100.0, 2);
    return e;
}

void FillStarList(Game& g) {
    const GameState& st = g.st;
    StarListModel& m = g.views.stars;
    m.Entries.clear();
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            for (int slot = 1; slot <= SystemsOf(st.Galaxy[r][c]) && slot <= 4; ++slot)
                if (st.SolarSystems[slot][r][c].Visited != 0 || st.ShowStarsFlag)
                    m.Entries.push_back(StarListEntry(st, slot, r, c));
    // Lines that compare equal keep the galaxy order in which they were collected.
    if (m.Alphabetical) std::stable_sort(m.Entries.begin(), m.Entries.end(), LessNoCase);
    if (m.Entries.empty()) MessageBox(g, kMsgAlways, "No stars have been recorded.");
}

void StarListShown(Game& g) {
    g.views.stars.Open = true;
    // Entries already present are kept as they are; only an empty list is filled, which also
    // brings the message when nothing qualifies.
    if (g.views.stars.Entries.empty()) FillStarList(g);
}

void SetStarListOrder(Game& g, bool alphabetical) {
    g.views.stars.Alphabetical = alphabetical;
    FillStarList(g);
}

// The figures are read after the name, so a name holding a comma cannot mislead.
std::optional<StarPlace> ReadStarEntry(const std::string& entry) {
    const size_t tab = entry.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    const size_t p = entry.find(',', tab);
    if (p == std::string::npos || p < 2) return std::nullopt;
    // With p on the first comma after the tab, p-2 and p+2 are the quadrant's digits, and p+5 and
    // p+9 the sector's. In "\t 3 , 5\t 2 , 7" these hit 3, 5, 2 and 7.
    StarPlace place{Digit(entry, p - 2), Digit(entry, p + 2), Digit(entry, p + 5), Digit(entry, p + 9)};
    if (place.quadRow < 1 || place.quadCol < 1 || place.sectorRow < 1 || place.sectorCol < 1) return std::nullopt;
    return place;
}

bool StarListAccept(Game& g, const std::string& entry) {
    // Everything needed is taken from the entry before the list is cleared below, so a reference
    // to one of the list's own strings would do no harm here.
    const auto place = ReadStarEntry(entry);
    if (!place) return false;
    StarListModel& m = g.views.stars;
    m.ChosenQuadrant =
        Trim(static_cast<long long>(place->quadRow)) + "," + Trim(static_cast<long long>(place->quadCol));
    m.ChosenSector =
        Trim(static_cast<long long>(place->sectorRow)) + "," + Trim(static_cast<long long>(place->sectorCol));
    m.Entries.clear();
    m.Open = false;
    // The target calculator's labels take the system's place; no option circle
    // stands for it.
    CalculatorModel& calc = g.views.calculator;
    calc.Quadrant = m.ChosenQuadrant;
    calc.Sector = m.ChosenSector;
    // Starts the calculator afresh while keeping both new labels, the ship's quadrant and the
    // timer switch. The values in the braces are read before the assignment overwrites them.
    calc = {calc.Quadrant, calc.Sector, calc.ShipQuadrant, {}, {}, false, calc.TimersOn};
    g.ui.RepaintWindow(frmTargetCalculator);
    return true;
}

void StarListCancel(Game& g) {
    g.views.stars.Open = false;
    g.views.stars.Entries.clear();
}

std::string StarInfoText(Game& g, const std::string& entry) {
    const auto place = ReadStarEntry(entry);
    if (!place) return "";
    GameState& st = g.st;
    // The lookup works in the ship's quadrant, so the chosen one stands in for it.
    const int16_t row = st.QuadRow, col = st.QuadCol;
    st.QuadRow = static_cast<int16_t>(place->quadRow);
    st.QuadCol = static_cast<int16_t>(place->quadCol);
    const int slot = SystemAt(st, place->sectorRow, place->sectorCol);
    // The ship's position goes back before the test of the slot, so the early return cannot leave
    // the ship in the chosen quadrant.
    st.QuadRow = row;
    st.QuadCol = col;
    if (slot == 0) return "";
    const SolarSystem& s = st.SolarSystems[slot][place->quadRow][place->quadCol];
    auto pair = [](int a, int b) { return Trim(static_cast<long long>(a)) + "," + Trim(static_cast<long long>(b)); };
    return JoinLines(
        {"System: " + TrimBlanks(s.Name), "", "Number of planets: " + Trim(static_cast<long long>(s.PlanetCount)), "",
         "Quadrant: " + pair(place->quadRow, place->quadCol) + "\tSector: " + pair(place->sectorRow, place->sectorCol),
         "", "Notes: ", TrimBlanks(s.Notes)});
}

void StarListInfo(Game& g, const std::string& entry) {
    Guarded(g, "frmStars:cmdInfo_Click", [&](std::string&) {
        const std::string text = StarInfoText(g, entry);
        if (!text.empty()) MessageBox(g, kMsgAlways, text);
    });
}

}  // namespace qv
