/*
 * Restores the windows, and so ends the turn, once ReportMenuTick returns true.
 */
#include "turn/ReportTimer.h"

#include "mission/AfterReport.h"
#include "turn/Commands.h"

namespace qv {

bool FinalReportTick(Game& g) {
    if (!ReportMenuTick(g)) return false;
    RestoreWindows(g);
    return true;
}

}  // namespace qv
