// How a mission is told to the player: the mission type's adjustments to its goal
// and time, the briefing in the output log, the bonus level's scrolling briefing on
// the background window, and the greetings that close the set-up.
#pragma once

#include <string>

#include "core/Game.h"
#include "views/MissionScreens.h"

namespace qv {

// Appends one line to the scrolling briefing; "RESET" empties it instead. A line
// may hold NewLine breaks, which break it within its label.
void AddScrollLine(Game& g, BriefingScroll& scroll, const std::string& text);

// The mission type's goal and time on the normal levels (skill 10 or below) and on
// the bonus level.
void AdjustMission(Game& g);
void AdjustBonusMission(Game& g);

// The normal briefing: the adjustments, then the lines in the output log.
void NormalBriefing(Game& g);
// The bonus level's briefing: the captain's bonus counter, the adjustments, the
// scrolling lines shown on the background window, then the log's heading.
void BonusBriefing(Game& g, MissionScreens& s);

// The upgrade summary, a starbase's welcome below skill 3, and the enemy
// starbase's challenge at skill 4 or below.
void StartGreetings(Game& g);

}  // namespace qv
