// What happens to starbases and captured ships, and the ship's alert condition:
// the condition and its alarms, a starbase's thanks, the capture of an enemy ship,
// the information strip's starbase line, the fall of the quadrant's starbase and of
// the enemy starbase, and the calls for help, falls and reliefs of starbases under
// siege elsewhere in the galaxy.
#pragma once

#include "core/Game.h"

namespace qv {

// The ship's condition ("GREEN", "YELLOW", "*RED*", "DOCKED"), its colour and alarm.
void UpdateCondition(Game& g);
// The ship in enemy slot `slot` gives itself up (its strength fell to exactly 0).
void CaptureEnemy(Game& g, int slot);
// The friendly starbase of the ship's quadrant falls.
void DestroyStarbase(Game& g);
// The enemy starbase falls.
void DestroyEnemyBase(Game& g);
// Fleet command's word on the fall of the enemy starbase (`captured`: it was ours),
// with the extra days it brings.
void EnemyBaseFallNews(Game& g, bool captured);
// The disabled notice, the capture and the recapture of the enemy starbase.
void CheckEnemyBase(Game& g);

// Sieges elsewhere: starbase `b` in quadrant (row, col) calls for help, falls, or
// reports an attacker destroyed (the relief).
void StarbaseCallsForHelp(Game& g, int b, int row, int col);
void StarbaseFalls(Game& g, int b, int row, int col);
void StarbaseRelief(Game& g, int b, int row, int col);

}  // namespace qv
