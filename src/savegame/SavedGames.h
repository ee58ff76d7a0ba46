// How the rest of the program reaches the saved games: the emergency save and the
// save before leaving go through the game's SaveGameHook, which start-up points
// here, and a saved game named on the command line is loaded at start-up.
#pragma once

#include "core/CommandLine.h"
#include "core/Game.h"

namespace qv {

// Points the game's SaveGameHook at SaveGame; the file it names is the save name
// followed by ".QVW". Both programs call this at start-up.
void InstallSavedGames(Game& g);

// Loads the saved game the command line names, if any; returns whether one loaded.
bool LoadCommandLineGame(Game& g, const StartOptions& options);

}  // namespace qv
