// The final report's menu timer as every front end runs it: once the player has
// closed the report, the after-report steps run (the main menu among them) and the
// windows of whatever the player chose there come back.
#pragma once

#include "core/Game.h"

namespace qv {

// One tick; returns true when the report had closed and the steps ran.
bool FinalReportTick(Game& g);

}  // namespace qv
