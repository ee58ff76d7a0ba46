// Starting a mission: the checks and questions of the main menu's "&New Game", the
// ship's fit-out, the galaxy, the solar systems, the briefing and the first scan.
#pragma once

#include <string>

#include "core/Game.h"
#include "views/MissionScreens.h"

namespace qv {

// The "&New" entry and the "&New Game" button. The menu's controls have set the
// state already; during a mission the difficulty window opens (modally) to choose
// again, and `difficulty`, when given, is what is chosen there (the console's way
// of filling that window). The difficulty window's choice is put in force only
// after the last question, so a Cancel leaves the running mission as it was.
// Returns whether a mission was started.
bool NewMission(Game& g, MissionScreens& s, const NewGameChoice* difficulty = nullptr);

// Clears the mission state and equips the ship: kill target, days, the standard
// fit and the random start upgrades of the technology level, stores, starbase
// figures. Also the first step of loading a saved game.
void FitOutShip(Game& g);

// The kill target and the days a mission of this skill and length is given; each
// draws one random number.
int KillTargetFor(Game& g);
float DaysTotalFor(Game& g);

}  // namespace qv
