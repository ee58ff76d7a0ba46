// The displays the ship's systems keep up to date: each helper runs the refresh of
// its window (the lights, the gauges, a report) so the window's model follows the
// game, and the window repaints from that model.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

// The gauges (energy, shields, torpedoes, time, mission).
void RepaintGauges(Game& g);
// The status lights.
void RepaintStatusLine(Game& g);
void RepaintGeneralReport(Game& g);
void RepaintEnemyReport(Game& g);
void RepaintStarbaseReport(Game& g);
// The command panel and the library computer panel, whose buttons show damage.
void RepaintCommandButtons(Game& g);

// The displays an end of turn brings up to date: the damage colours, the galactic
// record, the reports, the damage report, the status lights (as the state has
// them) and the gauges.
void RefreshDisplays(Game& g);
// At the end of a completed turn: the information strip, and the galactic record's
// blink on while a starbase calls for help.
void AfterTurnDisplays(Game& g);

// A line that belongs in the output log and in a numbered message: logged here when
// the player reads that message in a box, and by the message rules themselves when
// the player switched it to the log, so it is logged exactly once either way.
void LogAndShow(Game& g, int number, const std::string& text);

}  // namespace qv
