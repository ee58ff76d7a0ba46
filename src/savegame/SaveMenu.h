// The main menu's "&Save" and "&Load" entries for files: the checks before them
// (the bonus animation, the captain's name, the save before loading) and, after a
// load, whether the loaded game's captain is the one at the keyboard.
#pragma once

#include <functional>

#include "core/Game.h"
#include "savegame/LoadGame.h"
#include "views/MissionScreens.h"

namespace qv {

// Both kinds of entry first want a captain's name (trimmed and shown in the name
// box), and do nothing while the bonus level's animation runs.
bool ReadyForFiles(Game& g, MissionScreens& s);
// The steps of every load entry around `load`: the checks, the save before loading,
// and afterwards the question whether the loaded game's captain is the one at the
// keyboard and the settings of the configuration now in use.
bool LoadThroughMenu(Game& g, MissionScreens& s, const std::function<LoadResult(Game&)>& load);

// "&Save", "&File": asks for a file name and saves. Returns whether it was saved.
bool SaveFilePressed(Game& g, MissionScreens& s);
// "&Load", "&File": asks for a saved game and loads it. Returns whether one loaded.
bool LoadFilePressed(Game& g, MissionScreens& s);

}  // namespace qv
