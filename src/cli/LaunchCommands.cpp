// Console commands of the last resorts and the probe: emergency hyperspace, a probe
// launched on a course, and self-destruct. Their windows have no face on a
// terminal: the probe window takes the course the command gave, and the countdown
// runs its ten seconds at once.
#include <memory>
#include <optional>
#include <ostream>

#include "cli/Console.h"
#include "core/Panel.h"
#include "core/Windows.h"
#include "displays/NumberText.h"
#include "tactical/NavigationModel.h"
#include "tactical/Probes.h"
#include "tactical/SelfDestruct.h"
#include "turn/Commands.h"

namespace qv {
namespace {

// The course the next probe window is given; none cancels the window.
struct ConsoleWindows {
    std::optional<std::string> probeCourse;
};

void TypeProbeCourse(Game& g, ConsoleWindows& w) {
    const std::optional<std::string> course = w.probeCourse;
    w.probeCourse.reset();
    if (!course || *course == kCourseCancelled) {
        ProbeCancel(g);
        return;
    }
    if (ProbeCourseTyped(g, *course)) {
        ProbeCancel(g);  // the player would have to type again: nothing launched
        return;
    }
    ProbeAccept(g, *course);
}

void Countdown(Game& g) {
    CountdownActivate(g);
    while (g.views.countdown.TimerOn) CountdownTick(g);
}

}  // namespace

void AddLaunchCommands(Console& c, Game& g) {
    auto windows = std::make_shared<ConsoleWindows>();
    c.Shell().WhileModal.push_back([&g, windows](int id) {
        if (id == frmPRO) TypeProbeCourse(g, *windows);
        if (id == frmDES) Countdown(g);
    });
    c.Add("hyp", "hyp                  emergency hyperspace (answer 6 first to jump)",
          [&g](const auto&) { RunCommand(g, Command::HYP); });
    c.Add("pro", "pro COURSE           launch a probe on the course (1..9; -32767 cancels the window)",
          [&c, &g, windows](const auto& a) {
              if (a.size() != 1) return c.Error("usage: pro COURSE");
              if (!ParseNumber(a[0])) return c.Error("a course is a number: " + a[0]);
              windows->probeCourse = a[0];
              RunCommand(g, Command::PRO);
              windows->probeCourse.reset();
          });
    c.Add("des", "des                  self-destruct; the countdown runs out at once (answer 6 first)",
          [&g](const auto&) { RunCommand(g, Command::DES); });
}

}  // namespace qv
