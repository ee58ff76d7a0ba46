// The packed save: one game per captain kept inside the store QUARVESK.SAV, in the
// section "NAME Save Game". The game file goes in chunks of 250 characters as they
// stand, the log line by line through the game file's byte substitution, so every
// value is one line of the store. The menu's "&Temp" entries save and load it.
#pragma once

#include <string>

#include "core/Game.h"
#include "views/MissionScreens.h"

namespace qv {

// The store's section for the current captain.
std::string PackedSection(const Game& g);

// The working files of the game file and its log, in the saves folder, into the
// current captain's section, all keys or none. Returns "" or what went wrong.
std::string PackGame(Game& g, const std::string& gameFile, const std::string& logFile);
// The current captain's packed game into the working files. Without one, tells the
// player, sets `SaveName` to "Error" and returns false.
bool UnpackGame(Game& g, const std::string& gameFile, const std::string& logFile);

// "&Save", "&Temp" and "&Load", "&Temp". Both return whether they saved or loaded.
bool SaveTempPressed(Game& g, MissionScreens& s);
bool LoadTempPressed(Game& g, MissionScreens& s);

}  // namespace qv
