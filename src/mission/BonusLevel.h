// The bonus level's way in: a click on the hidden "Bonus" label (or the tiny label
// in the menu's corner) sends a hand up the skill bar, which pushes the bar past
// skill 10 until it breaks; the broken bar stands for skill 20.
#pragma once

#include "core/Game.h"
#include "views/MissionScreens.h"

namespace qv {

// Starts the animation (the bar to skill 1, the hand shown, the 100 ms timer on);
// nothing while the bar is already broken or the animation runs.
bool BonusClicked(Game& g, MissionScreens& s);
// One tick of the animation's timer (`BreakInterval` ms apart).
void BreakTick(Game& g, MissionScreens& s);

}  // namespace qv
