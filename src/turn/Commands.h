// What each button of the command panel does once pressed, for the program and the
// console to share. Windows open through the shell; modal ones have closed when a
// call returns.
#pragma once

#include "core/Game.h"
#include "core/Panel.h"

namespace qv {

// Everything a panel button does once pressed.
void RunCommand(Game& g, Command c);
// A key typed on the panel: the command, or the error sound of a destroyed system.
void PanelKeyPress(Game& g, int key);
// Shows again what was showing before, sets the report windows by the options'
// boxes, and ends the turn.
void RestoreWindows(Game& g);

}  // namespace qv
