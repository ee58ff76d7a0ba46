// The displays the ship's systems keep up to date. The rules only say which window
// shows stale figures; each window reads the state record again when repainted.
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

// A line that belongs in the output log and in a numbered message: logged here when
// the player reads that message in a box, and by the message rules themselves when
// the player switched it to the log, so it is logged exactly once either way.
void LogAndShow(Game& g, int number, const std::string& text);

}  // namespace qv
