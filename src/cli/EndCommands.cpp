// Console commands of a mission's end: the menu's "&End Mission", closing the final
// report (the questions that follow it come next), the running score and the
// captain's service record.
#include <memory>
#include <ostream>

#include "cli/Console.h"
#include "core/Windows.h"
#include "mission/AfterReport.h"
#include "mission/MenuRules.h"
#include "mission/Rating.h"
#include "mission/ServiceRecord.h"
#include "turn/ReportTimer.h"

namespace qv {

void AddEndCommands(Console& c, Game& g) {
    c.Add("end", "end                  the menu's End Mission: the final report follows",
          [&c, &g](const std::vector<std::string>& a) {
              if (!a.empty()) return c.Error("usage: end");
              if (!g.st.GameInProgress) return c.Error("there is no mission in progress");
              EndMissionPressed(g);
          });
    c.Add("close", "close                close the final report (its questions follow, then the menu)",
          [&c, &g](const std::vector<std::string>& a) {
              if (!a.empty()) return c.Error("usage: close");
              if (!g.ui.IsVisible(frmFinalReport)) return c.Error("the final report is not open");
              FinalReportClosed(g);
              FinalReportTick(g);
          });
    c.Add("score", "score                the running rating as the general report shows it, and the bonus points",
          [&c, &g](const std::vector<std::string>& a) {
              if (!a.empty()) return c.Error("usage: score");
              c.Out() << "Rating: " << RunningRatingText(g.st) << "\n";
              // A Practice mission has no bonus at all: the value is empty.
              c.Out() << "Bonus points:";
              if (g.st.MissionType != kPractice) c.Out() << " " << BonusPoints(g.st);
              c.Out() << "\n";
          });
    c.Add("record", "record               the captain's service record: every finished mission, newest first",
          [&c](const std::vector<std::string>& a) {
              if (!a.empty()) return c.Error("usage: record");
              const auto entries = ReadServiceRecord(ServiceRecordFile());
              if (entries.empty()) {
                  c.Out() << "[no missions on record]\n";
                  return;
              }
              for (const std::string& line : ServiceRecordLines(entries)) c.Out() << line << "\n";
          });
    // The report window's menu timer has no window to wait for here: the console
    // says once that the report is open and waits for `close`.
    auto told = std::make_shared<bool>(false);
    c.AfterEach([&c, &g, told] {
        const bool open = g.views.report.MenuTimerOn && g.ui.IsVisible(frmFinalReport);
        if (open && !*told) c.Out() << "[final report open: close it with `close`]\n";
        *told = open;
    });
}

}  // namespace qv
