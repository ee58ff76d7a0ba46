// What follows the final report once the player has closed it: the saved game and
// its log may be deleted (or the log opened), a winner at skill 10 is offered the
// bonus level, the windows come back and the main menu opens.
#pragma once

#include "core/Game.h"

namespace qv {

// The menu timer's tick: once the report window is no longer showing, the
// after-report steps run. Returns true when they ran (the main menu has been up).
bool ReportMenuTick(Game& g);
// The steps after the report closed: the saved game's files, the bonus level
// offer, the windows back, the main menu (modal). The caller then brings the
// windows of a new mission back and ends the turn.
void AfterReport(Game& g);

// The report window's close box: hides it and shows the command panel.
void FinalReportClosed(Game& g);

}  // namespace qv
