// How a mission ends: the success, out-of-time and stranded messages, and the end
// of the mission itself (the final report, then the displays cleared).
#pragma once

#include "core/Game.h"

namespace qv {

// The goal was reached (nothing in Practice).
void MissionSuccess(Game& g);
// The days ran out (nothing in Practice); the last lines follow the mission's record.
void MissionFailure(Game& g);
// The ship can no longer go on: the stranded message; the energy is gone.
void StrandedShip(Game& g);

// The end of a mission in progress: the final report, then the displays cleared.
// Nothing without a mission in progress, so a second call is harmless. Every game
// reaches it through EndMission (core/Mission.h).
void EndMissionWithReport(Game& g);
// The windows after the report: empty scan, blank record, lights off, no damage,
// empty stores and gauges, no upgrade marks, no starbase label.
void ClearDisplays(Game& g);

}  // namespace qv
