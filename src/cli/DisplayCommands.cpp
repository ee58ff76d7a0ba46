// The console's view of the always-visible displays and the reports: the status
// lights, gauges and information strip, the galactic record's codes, and the rows of
// each report, printed from the same models the windows paint.
#include <ostream>

#include "cli/Console.h"
#include "displays/GalacticRecord.h"
#include "displays/Gauges.h"
#include "displays/InfoStrip.h"
#include "displays/Reports.h"
#include "displays/StatusPanel.h"
#include "planets/StarList.h"

namespace qv {
namespace {

// A number outside 0..15 gives "?" instead of reading past the table.
const char* ColourName(int c) {
    static const char* const names[16] = {
        "black",     "dark blue", "green",       "cyan",       "dark red",  "dark magenta", "dark yellow", "grey",
        "dark grey", "blue",      "light green", "light cyan", "light red", "magenta",      "yellow",      "white"};
    return c >= 0 && c < 16 ? names[c] : "?";
}

// Pads on the right and never cuts, so a text longer than its column stays whole and pushes the
// rest of the row along.
std::string Padded(const std::string& s, size_t width) {
    return s.size() >= width ? s : s + std::string(width - s.size(), ' ');
}

// The console has no blink timer: a blink the rules started is over by the time the
// player asks, and every light reads as the state sets it.
void PrintStatus(Game& g, std::ostream& out) {
    EndStatusBlink(g);
    FillStatusLights(g);
    for (int n = 1; n <= kStatusLights; ++n)
        out << (StatusLightOn(g, n) ? "[ ON  ] " : "[ off ] ") << StatusLightCaption(g, n) << "\n";
    FillGauges(g);
    const GaugesModel& m = g.views.gauges;
    if (!m.Set) {
        out << "gauges: no mission\n";
    } else {
        for (const Gauge& b : m.Bars) {
            std::string pct = std::to_string(b.Percent) + "%";
            // Right-aligns the percentage in four characters: "7%" gets two blanks and "100%"
            // none. The size test matters because the subtraction is unsigned and would wrap to a
            // huge count for a text such as "1000%".
            out << b.Label << " " << std::string(pct.size() < 4 ? 4 - pct.size() : 0, ' ') << pct << " "
                << ColourName(b.Colour);
            // Adding 0.5 before the cut to int rounds to the nearest percent: 0.256 becomes 25.6,
            // then 26.1, and prints as 26.
            if (b.LineVisible) out << ", line at " << static_cast<int>(b.LineFraction * 100 + 0.5) << "%";
            out << "\n";
        }
    }
    FillInfoStrip(g);
    out << "info: " << g.views.info.StarbaseLine << "\n";
}

void PrintGalaxy(Game& g, std::ostream& out) {
    FillGalacticRecord(g);
    const RecordModel& m = g.views.record;
    // Each quadrant below takes four characters, a mark and a three-wide code, after a
    // two-character row label. The spacing here puts each column number over the middle of its
    // code, so a change to either width must be made in both places.
    out << "    1   2   3   4   5   6   7   8\n";
    for (int r = 1; r <= 8; ++r) {
        std::string line = std::to_string(r) + " ";
        for (int c = 1; c <= 8; ++c) line += (m.Sunken[r][c] ? "*" : " ") + Padded(m.Code[r][c], 3);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << "\n";
    }
}

// Fills the model first and then prints from it alone. The mission's own figures are a list in the
// model, whereas the fixed figures are named one by one below, and that list sets their order.
void PrintGeneral(Game& g, std::ostream& out) {
    FillGeneralReport(g);
    const GeneralReportModel& m = g.views.general;
    out << "Condition: " << m.Condition << "\n";
    out << m.MissionCaption << "\n";
    for (const ReportFigure& f : m.Mission) out << "  " << Padded(f.Caption, 15) << f.Value << "\n";
    for (const ReportFigure* f : {&m.Skill, &m.Rating, &m.Energy, &m.Shields, &m.TotalEnergy, &m.Torpedoes, &m.Probes,
                                  &m.SystemsOut, &m.Quadrant, &m.Sector}) {
        out << Padded(f->Caption, 15) << f->Value;
        // Colour 0 is left unsaid, so a colour name appears only beside a figure whose colour is
        // set to something else.
        if (f->Colour != 0) out << " (" << ColourName(f->Colour) << ")";
        out << "\n";
    }
    out << "Upgrades:";
    for (const UpgradeMark& u : m.Upgrades)
        if (u.Visible) out << " " << u.Code << (u.Border != 0 ? "(limit)" : "");
    out << "\n";
}

void PrintEnemy(Game& g, std::ostream& out) {
    FillEnemyReport(g);
    const EnemyReportModel& m = g.views.enemy;
    out << "#  Sector  Strength  Status\n";
    // With the sensors down the heading is still printed, but one line takes the place of the
    // rows, whatever the model holds in them.
    if (m.SensorsDown) {
        out << "SENSORS DOWN\n";
        return;
    }
    for (const EnemyReportRow& r : m.Rows)
        out << Padded(r.Number, 3) << Padded(r.Sector, 8) << Padded(r.Strength, 10) << r.Status << "\n";
}

void PrintBases(Game& g, std::ostream& out) {
    FillStarbaseReport(g);
    const BaseReportModel& m = g.views.bases;
    out << "#   Quadrant  Strength  Status\n";
    // Row 0 is printed last, after rows 1 to 3, so the printed order differs from the order of the
    // model's array.
    for (int i : {1, 2, 3, 0}) {
        const BaseReportRow& r = m.Rows[i];
        // Hidden rows are skipped altogether. A visible row that is not known shows its caption
        // but none of its figures, so the player learns only that the entry exists.
        if (!r.Visible) continue;
        if (r.Known)
            out << Padded(r.Caption, 4) << Padded(r.Quadrant, 10) << Padded(r.Strength, 10) << r.Status << "\n";
        else
            out << Padded(r.Caption, 4) << "***  UNKNOWN  ***\n";
    }
}

// The entries arrive as finished lines of text, so the heading has to match the columns that
// FillStarList lays out.
void PrintStars(Game& g, std::ostream& out) {
    FillStarList(g);
    out << "System Name      Quadrant   Sector  Last Visit\n";
    for (const std::string& e : g.views.stars.Entries) out << e << "\n";
}

}  // namespace

// The handlers hold references to the console and the game themselves, not to this function's
// parameters, so they stay valid after it returns for as long as both objects live. Each command
// refills its model before printing, so the output follows the state at that moment.
void AddDisplayCommands(Console& c, Game& g) {
    c.Add("status", "status               the status lights, the gauges and the information strip",
          [&c, &g](const std::vector<std::string>&) { PrintStatus(g, c.Out()); });
    c.Add("galaxy", "galaxy               the galactic record's codes (* the ship's quadrant)",
          [&c, &g](const std::vector<std::string>&) { PrintGalaxy(g, c.Out()); });
    c.Add("report", "report general|enemy|starbase|stars   one report's rows",
          [&c, &g](const std::vector<std::string>& a) {
              // Any word count other than one becomes an empty name, which matches no report and
              // so ends at the usage line.
              const std::string which = a.size() == 1 ? a[0] : "";
              if (which == "general")
                  PrintGeneral(g, c.Out());
              else if (which == "enemy")
                  PrintEnemy(g, c.Out());
              else if (which == "starbase")
                  PrintBases(g, c.Out());
              else if (which == "stars")
                  PrintStars(g, c.Out());
              else
                  c.Error("usage: report general|enemy|starbase|stars");
          });
}

}  // namespace qv
