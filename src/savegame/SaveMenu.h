// The main menu's "&Save" and "&Load" entries for files: the checks before them
// (the bonus animation, the captain's name, the save before loading) and, after a
// load, whether the loaded game's captain is the one at the keyboard.
#pragma once

#include "core/Game.h"
#include "views/MissionScreens.h"

namespace qv {

// "&Save", "&File": asks for a file name and saves. Returns whether it was saved.
bool SaveFilePressed(Game& g, MissionScreens& s);
// "&Load", "&File": asks for a saved game and loads it. Returns whether one loaded.
bool LoadFilePressed(Game& g, MissionScreens& s);

}  // namespace qv
