// One running game: the state record, the settings in force, the output log, the
// random source and the shell. One per program, passed by reference everywhere.
#pragma once

#include <functional>
#include <string>

#include "core/Clock.h"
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
// floor. Every game is born with all four set to the higher floors' own functions
// (turn/Game.cpp), so a caller never finds one empty; each is reached through the
// named function below it.
struct RulesAbove {
    std::function<void(Game&)> EndOfTurn;
    std::function<void(Game&)> ScanCycle;
    std::function<void(Game&)> EndMission;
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
    // Seconds since midnight; tests set their own hour.
    std::function<double()> Clock = SecondsSinceMidnight;
};

// A move, a volley or a docking ends the turn: the end of turn of the top floor.
inline void EndTheTurn(Game& g) {
    g.above.EndOfTurn(g);
}
// Damage to the short range scanners (or energy given to them) reruns the scan cycle
// of the tactical floor.
inline void RerunScanCycle(Game& g) {
    g.above.ScanCycle(g);
}
// A lost ship or a finished mission: the final report and the cleared displays of
// the mission floor.
inline void EndMissionAbove(Game& g) {
    g.above.EndMission(g);
}
// Every refresh of the status lights first checks the enemy starbase (disabled,
// captured, recaptured) on the tactical floor.
inline void CheckEnemyBaseAbove(Game& g) {
    g.above.CheckEnemyBase(g);
}

}  // namespace qv
