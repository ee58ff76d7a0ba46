// The report at the end of a mission: the rating, the report lines in the output
// log, the report window's labels and the assimilating race's animated report,
// the high-score posting; and what follows once the player closes the report (the
// saved game's files, the bonus level offer, the main menu).
#pragma once

#include "core/Game.h"

namespace qv {

// Writes the report, fills both windows, posts the high score, shows the report
// window, hides windows 2..29 (remembering them) and starts the menu timer.
void FinalReport(Game& g);

// The menu timer's tick: once the report window is no longer showing, the
// after-report steps run. Returns true when they ran (the main menu has been up).
bool ReportMenuTick(Game& g);
// The steps after the report closed: the saved game's files, the bonus level
// offer, the windows back, the main menu (modal). The caller then brings the
// windows of a new mission back and ends the turn.
void AfterReport(Game& g);

// The report window's close box: hides it and shows the command panel.
void FinalReportClosed(Game& g);

// The animated report: activation starts the typing, each 75 ms tick types one
// character (returns false when the timer should stop), "Close" asks it to stop.
void SkarridAnimationStart(Game& g);
bool SkarridAnimationTick(Game& g);
void SkarridAnimationClose(Game& g);

}  // namespace qv
