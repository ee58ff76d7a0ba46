// One running game: the state record, the settings in force, the output log, the
// random source and the shell. One per program, passed by reference everywhere.
#pragma once

#include <functional>
#include <string>

#include "core/GameState.h"
#include "core/OutputLog.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/Tables.h"
#include "views/Views.h"

namespace qv {

struct Game;

// The few calls that climb the house: rules low down that end in a step of a higher
// floor (a move ends the turn; damage to the sensors re-runs the scan cycle). Every
// game is born with the turn rules' own functions here (turn/Game.cpp).
struct RulesAbove {
    std::function<void(Game&)> EndOfTurn;
    std::function<void(Game&)> ScanCycle;
    // The end of a mission: its final report and the displays cleared.
    std::function<void(Game&)> EndMission;
    // Loading a saved game fits out a fresh ship first, and an old plain file gets
    // new solar systems: the mission's own steps, reached from the saved games.
    std::function<void(Game&)> FitOutShip;
    std::function<void(Game&)> PlaceSolarSystems;
    // Closes the gaps in the ship's quadrant's lists (a ship docked or left).
    std::function<void(Game&)> CompactQuadrantLists;
    // The enemy starbase's check (disabled, captured, recaptured), which every
    // refresh of the status lights runs.
    std::function<void(Game&)> CheckEnemyBase;
};

struct Game {
    explicit Game(Shell& shell, uint32_t seed = 1);

    GameState st;
    Tables tables;  // the fixed tables, loaded once
    Settings opt;
    OutputLog log;
    Random rng;
    Views views;  // what every window shows
    Shell& ui;
    RulesAbove above;
    // Where the data files, PICTURES and SOUNDS are.
    std::string ProgramFolder = ".";
    // Saves the mission under a name and gives the file written; set by the saved-game
    // module. Unset, an emergency save has nothing to write and is skipped.
    std::function<bool(Game&, const std::string& name, std::string& file)> SaveGameHook;
};

}  // namespace qv
