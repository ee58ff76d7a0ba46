// Starting a mission: the checks and questions of the main menu's "&New Game", the
// ship's fit-out, the galaxy, the solar systems, the briefing and the first scan.
#pragma once

#include <string>

#include "core/Game.h"
#include "views/MissionScreens.h"

namespace qv {

// What the player chose for a new mission: the captain's name, the mission type
// (0 Standard, 1 Clear Galaxy, 2 Exploratory, 3 Practice; -1 none chosen), the
// skill (1..10, or 20 for the bonus level), the length and the "Upgrades" box.
struct NewGameChoice {
    std::string Name;
    int MissionType = 0;
    int Skill = 1;
    int Length = 1;
    bool Upgrades = true;
};

// The "&New" entry and the "&New Game" button. The menu's controls have set the
// state already; during a mission the difficulty window opens (modally) to choose
// again, and `difficulty`, when given, is what is chosen there (the console's way
// of filling that window). Returns whether a mission was started.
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
