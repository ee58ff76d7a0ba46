// One running game: the state record, the settings in force, the output log, the
// random source and the shell. One per program, passed by reference everywhere.
#pragma once

#include <functional>
#include <string>

#include "core/GameState.h"
#include "core/OutputLog.h"
#include "core/Random.h"
#include "core/ScanModel.h"
#include "core/Settings.h"
#include "core/Shell.h"
#include "core/ViewModel.h"

namespace qv {

struct Game {
    explicit Game(Shell& shell, uint32_t seed = 1) : rng(seed), ui(shell) {}

    GameState st;
    Settings opt;
    OutputLog log;
    Random rng;
    ViewModel view;
    ScanModel scan;
    Shell& ui;
    // Where the data files, PICTURES and SOUNDS are.
    std::string ProgramFolder = ".";
    // Saves the mission under a name and gives the file written; set by the saved-game
    // module. Unset, an emergency save has nothing to write and is skipped.
    std::function<bool(Game&, const std::string& name, std::string& file)> SaveGameHook;
};

}  // namespace qv
