// The three report windows: the general status report (condition, mission figures,
// stores, upgrade marks, place and running score), the enemy report of the ships in
// the quadrant, and the starbase report, which remembers which bases the player has
// found. Each has a fill (no side effects) and the refresh the rules call.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

void FillGeneralReport(Game& g);
// Fills the general report, then the gauges.
void RefreshGeneralReport(Game& g);
// The text a click on an upgrade mark ("EN", "SH", "PT", "TB", "SN") shows.
std::string UpgradeMarkText(const GameState& st, const std::string& code);
void ShowUpgradeMark(Game& g, const std::string& code);

// "CAPTURED" at 0, "DISABLED" from 1 to 19, "HOSTILE" from 20.
std::string EnemyStatus(int strength);
void FillEnemyReport(Game& g);
void RefreshEnemyReport(Game& g);

// The status word of a friendly starbase (1..3) and of the enemy starbase.
std::string StarbaseStatus(const GameState& st, int base);
std::string EnemyBaseStatus(const GameState& st);
// Marks the bases the player has now seen in their true state; the marks are saved
// with the game and never cleared, so a base once found stays known.
void MarkKnownStarbases(GameState& st);
void FillStarbaseReport(Game& g);
// Marks, fills and repaints.
void RefreshStarbaseReport(Game& g);

}  // namespace qv
