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
// The main menu has just closed: unless the final report stands, the windows come
// back and the turn ends (which runs the first scan of a new mission).
void AfterMenuClosed(Game& g);
// What the panel's first activation adds to every activation: upgrades allowed
// before a mission, then the main menu (or, for a saved game named at start-up,
// only the report windows), and the end of turn.
void FirstPanelActivation(Game& g);

}  // namespace qv
