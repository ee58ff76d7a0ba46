// Console commands of a mission's start and the short range scan.
#include <cstdio>
#include <memory>
#include <ostream>

#include "cli/Console.h"
#include "core/Mission.h"
#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "mission/DebugMode.h"
#include "mission/MenuRules.h"
#include "persist/Names.h"
#include "tactical/ScanCycle.h"
#include "turn/Commands.h"
#include "turn/EndOfTurn.h"
#include "views/MissionScreens.h"

namespace qv {
namespace {

// The menu's windows as the console keeps them, with the names list read from the
// settings file the first time a mission is asked for.
struct ConsoleMenu {
    // Shared by the handlers through one pointer. Once set, later missions use the list already in
    // memory instead of reading it again.
    bool namesLoaded = false;
};

// Six digits at most keeps std::stoi far from overflow, so it cannot throw here. Signs, blanks and
// an empty text are refused and leave n unchanged; "007" passes as 7.
bool WholeNumber(const std::string& s, int& n) {
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    n = std::stoi(s);
    return true;
}

// The grids are 9 by 9 but are used from index 1, so row 0 and column 0 are not printed.
// Two-character cells keep the columns straight for values of one or two digits.
void PrintGrid(std::ostream& out, const int16_t (&grid)[9][9]) {
    for (int r = 1; r <= 8; ++r) {
        std::string line;
        for (int c = 1; c <= 8; ++c) {
            // The widest int16_t text, "-32768", takes six characters and the terminating zero, so
            // eight are enough.
            char cell[8];
            std::snprintf(cell, sizeof cell, "%2d", grid[r][c]);
            if (c > 1) line += ' ';
            line += cell;
        }
        out << line << "\n";
    }
}

// Reads "key=value" words into a choice; returns an error text, "" when all parsed.
std::string ParseChoice(const std::vector<std::string>& a, const MenuState& menu, NewGameChoice& c) {
    // Parsing stops at the first bad word and may leave the choice partly filled, so the caller
    // must discard it on an error. When a key is repeated, the last one wins.
    for (const auto& w : a) {
        // Splits at the first equals sign, so a name may itself contain one: name=a=b gives "a=b".
        const auto eq = w.find('=');
        if (eq == std::string::npos) return "expected key=value, got " + w;
        const std::string key = w.substr(0, eq), value = w.substr(eq + 1);
        // The name is handled before the number test because it is the one setting that takes free
        // text.
        if (key == "name") {
            c.Name = value;
            continue;
        }
        int n = 0;
        if (!WholeNumber(value, n)) return key + " needs a whole number: " + value;
        if (key == "type") {
            // WholeNumber refuses a minus sign, so n cannot be negative and only the upper bound
            // needs a test.
            if (n > 3) return "type is 0..3 (Standard, Clear Galaxy, Exploratory, Practice)";
            c.MissionType = n;
        } else if (key == "skill") {
            // Levels 11 to 19 are refused and 20 is let through: 15 fails the range and is not 20,
            // so it gives the error.
            if ((n < 1 || n > 10) && n != 20) return "skill is 1..10, or 20 for the bonus level";
            c.Skill = n;
        } else if (key == "length") {
            // The upper limit comes from the menu's state, not from the range in the usage text,
            // so the error names the limit in force.
            if (n < 1 || n > menu.LengthMax) return "length is 1.." + std::to_string(menu.LengthMax);
            c.Length = n;
        } else if (key == "upgrades") {
            if (n > 1) return "upgrades is 0 or 1";
            c.Upgrades = n == 1;
        } else {
            return "unknown setting " + key + " (name, type, skill, length, upgrades)";
        }
    }
    return "";
}

}  // namespace

void AddMissionCommands(Console& c, Game& g) {
    // The handlers outlive this function, so the menu state is held by a shared pointer that each
    // handler capturing it keeps alive.
    auto menu = std::make_shared<ConsoleMenu>();
    c.Add("new", "new [name=N] [type=0..3] [skill=1..10|20] [length=1..3] [upgrades=0|1]  start a mission",
          [&c, &g, menu](const std::vector<std::string>& a) {
              NewGameChoice choice;
              // The default is set before parsing so that a name= word can replace it.
              choice.Name = g.st.PlayerName.empty() ? "Player" : g.st.PlayerName;
              // All words are checked before the names are loaded or a game is started, so a
              // mistyped setting leaves the mission in progress alone.
              if (auto err = ParseChoice(a, g.views.screens.Menu, choice); !err.empty()) return c.Error(err);
              if (!menu->namesLoaded) {
                  LoadCaptainNames(g, g.views.screens.Names);
                  menu->namesLoaded = true;
              }
              // If the start is refused, the handler stops here: no briefing is printed and the
              // steps that follow the menu's closing do not run.
              if (!NewGamePressed(g, g.views.screens, choice)) return;
              // The bonus level's briefing scrolls on the background window; here it
              // is printed, one label a line.
              const auto& lines = g.views.screens.Briefing.Lines;
              if (g.st.SkillLevel > 10)
                  for (size_t i = 0; i + 1 < lines.size(); ++i) c.Out() << "[briefing] " << OneLine(lines[i]) << "\n";
              AfterMenuClosed(g);
          });
    c.Add("srs", "srs                  the short range scan", [&g](const std::vector<std::string>&) {
        // The panel's button hides a showing scan window; the console always scans.
        if (!g.ui.IsVisible(frmSRS))
            RunCommand(g, Command::SRS);
        else
            SRS(g);
    });
    c.Add("view", "view                 the scan picture: the icon of each sector, 8 rows of 8",
          [&c, &g](const std::vector<std::string>&) { PrintGrid(c.Out(), g.views.scan.Icon); });
    c.Add("map", "map                  the sector map codes, 8 rows of 8",
          [&c, &g](const std::vector<std::string>&) { PrintGrid(c.Out(), g.st.SectorMap); });
    c.Add("debug", "debug CODE | debug option NAME on|off   the menu's debug mode",
          [&c, &g, menu](const std::vector<std::string>& a) {
              MissionScreens& s = g.views.screens;
              if (a.size() == 3 && a[0] == "option") {
                  // Three words beginning with "option" select this form; any other use must be a
                  // single word, which is taken as the code.
                  DebugOption option;
                  if (!DebugOptionNamed(a[1], option))
                      return c.Error("no debug option " + a[1] +
                                     " (UpgradeAll, CaptureAll, ShowCloak, ShowStars, LengthIncrease)");
                  if (a[2] != "on" && a[2] != "off") return c.Error("a debug option is on or off");
                  if (!SetDebugOption(g, s, option, a[2] == "on")) c.Error("the debug options need debug mode");
                  return;
              }
              if (a.size() != 1) return c.Error("usage: debug CODE | debug option NAME on|off");
              if (g.st.DebugMode) return c.Error("debug mode is already on");
              // The console stands for a program started with /DEBUG.
              NameLabelClicked(g, s, true);
              // The code goes in as keystrokes: for "AB" the box receives A, B, * and then 13, the
              // Enter key. The cast keeps characters above 127 from turning negative where char is
              // signed.
              for (char ch : a[0]) CodeBoxKey(g, s, static_cast<unsigned char>(ch));
              CodeBoxKey(g, s, '*');
              CodeBoxKey(g, s, 13);
          });
    c.Add("tech", "tech N               the debug panel's technology level, 1..9",
          [&c, &g, menu](const std::vector<std::string>& a) {
              int n = 0;
              // The order of the tests matters: the word count guards a[0], and n is compared only
              // after WholeNumber has set it.
              if (a.size() != 1 || !WholeNumber(a[0], n) || n < 1 || n > 9) return c.Error("usage: tech N (1..9)");
              if (!SetTechSpinner(g, g.views.screens, n)) c.Error("the technology spinner needs debug mode");
          });
}

}  // namespace qv
