// The captains the settings file remembers: the "Names" section lists every name
// typed in the main menu, and each captain's own section keeps "GoodPlayer", the
// number of bonus-level missions begun. The name lists of the main menu and of the
// difficulty window are filled from here.
#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "views/MissionScreens.h"

namespace qv {

// Fills both lists from the settings file at start-up. A damaged count reads as no
// names, or is held to a sane number; entries that are missing are skipped.
void LoadCaptainNames(Game& g, CaptainNames& names);

// Remembers a new captain in the file and in both lists. Nothing happens for an
// empty name, for "General" (the shared configuration) or for a name the menu
// already lists. The entry takes the next free number, so an entry that a damaged
// count hides is never written over.
void AddCaptainName(Game& g, CaptainNames& names, const std::string& name);

// The bonus-level counter of the current captain (`PlayerName`); 0 when absent.
int ReadGoodPlayer(Game& g);
void WriteGoodPlayer(Game& g, int n);

// Writes one key of the settings file; a failure is told to the player once per
// call and the file is left as it was. Returns whether the value was written.
bool WriteSetting(Game& g, const std::string& section, const std::string& key, const std::string& value);
std::string ReadSetting(const std::string& section, const std::string& key);

}  // namespace qv
