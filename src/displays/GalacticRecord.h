// The galactic record: the player's knowledge of the 64 quadrants as three-digit
// codes (enemies, starbase number, star systems), the enemy starbase's own marks,
// the colour overlays of its tabs, the ship's quadrant drawn sunken, the alarm blink
// of starbases calling for help, and the explanation a click on a code gives.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

// The code a quadrant shows: "" never scanned, "000" form otherwise; the enemy
// starbase's quadrant "?Z" + its star systems while the enemy holds it, the normal
// code with a "Z" for the tens once captured.
std::string QuadrantCode(const GameState& st, int row, int col);

// Codes, colours and the sunken ship's quadrant into the record's model, without
// touching the game; the highlights of a scan are left as they are.
void FillGalacticRecord(Game& g);
// The refresh: clears the highlights, copies the true value of the ship's quadrant
// into the player's record, fills and repaints.
void RefreshGalacticRecord(Game& g);

// The blink runs while a living starbase calls for help; each tick switches those
// quadrants' codes between light red and red. Returns whether it goes on.
bool StarbaseAlarmWanted(const GameState& st);
void UpdateGalaxyBlink(Game& g);
bool GalaxyBlinkTick(Game& g);

// The explanation of a code (the label's text).
std::string QuadrantCodeExplanation(const GameState& st, const std::string& code);
// A click on quadrant cell 0..63: picks it for the target calculator while that
// waits for one, otherwise explains its code.
void ClickQuadrant(Game& g, int cell);

}  // namespace qv
