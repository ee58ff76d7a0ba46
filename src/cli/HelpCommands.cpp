// The manual in the terminal: "manual" lists the sections of HELP.TXT, one a line;
// "manual NAME" prints that section as the help window shows it.
#include <ostream>

#include "cli/Console.h"
#include "core/HelpText.h"

namespace qv {

void AddHelpCommands(Console& c, Game& g) {
    c.Add("manual", "manual [NAME]        the manual's sections, or one section", [&c, &g](const auto& a) {
        const std::string path = HelpFilePath(g.ProgramFolder);
        const HelpIndex index = ReadHelpIndex(path);
        if (!index.Available) return c.Error(kHelpNotAvailable);
        if (a.empty()) {
            for (const auto& name : index.Sections) c.Out() << name << "\n";
            return;
        }
        std::string name;
        for (const auto& w : a) name += (name.empty() ? "" : " ") + w;
        const auto lines = ReadHelpSection(path, name);
        if (lines.empty()) return c.Error("no section " + name + " in the manual (try manual)");
        for (const auto& line : lines) c.Out() << line << "\n";
    });
}

}  // namespace qv
