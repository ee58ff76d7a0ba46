// The short range scan cycle that ends most commands: rebuild the quadrant when the
// ship has entered a new one, deal with the shields at entry, let the starbases
// refresh the galactic record, redraw the scan, give the enemies their entry
// attack, and let the automatic shields settle.
#pragma once

#include "core/Game.h"

namespace qv {

// The "AttackPending" value while the enemies' turn is being resolved; any value
// below -32765 keeps a scan run from inside that turn from starting another.
inline constexpr int16_t kAttackRunning = -32767;
void SRS(Game& g);

// Enemy ships in the quadrant, the assimilating vessel here, or an enemy starbase
// here that the player has not captured.
bool BattleNear(const GameState& st);
// The scan's drawing step alone: the full picture, or with the short range
// scanners damaged only what lies within two sectors of the ship (and the fixed
// objects) over a map that keeps its previous codes.
void DrawFullScan(Game& g);
void DrawReducedScan(Game& g);

// The entry question's text.
inline constexpr const char* kRaiseShieldsQuestion =
    "Your ship is about to enter battle.  Do you want to raise shields?";

}  // namespace qv
