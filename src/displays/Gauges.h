// The five gauges: energy, shields, torpedoes, time and mission, each a bar that
// fills from the bottom with a colour for its level and a black line marking a
// second figure. In a practice mission the last two show systems explored and
// enemies taken. A click on a gauge explains it.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

// The share of the mission still to do (bar 4 outside practice missions).
double MissionLeftFraction(const GameState& st);
// The bar's fill, 0..1.
double GaugeFraction(const GameState& st, int bar);
// The colour of a level-coloured bar: black at 0, light red up to a third, yellow up
// to two thirds, green above.
int GaugeLevelColour(double fraction);
// The height in twips of a line at `fraction` from the top of its bar.
int GaugeLineTop(double fraction);

// The gauges' model as the game state has it (no side effects).
void FillGauges(Game& g);
// The refresh: the shield ring's speed, the general report's energy figures, the
// five bars and their lines; nothing while no mission has set the ship up.
void UpdateGauges(Game& g);

// The explanation of bar 0..4, lines joined by the line break.
std::string GaugeExplanation(const Game& g, int bar);
void ShowGaugeExplanation(Game& g, int bar);

}  // namespace qv
