// The library options by their keys in the settings file, in the file's order:
// what the settings reader and writer walk, and what the console's `libopt` sets.
// Flags read "True" or "False", the choices and numbers their plain figures.
#pragma once

#include <string>
#include <vector>

#include "core/Settings.h"

namespace qv {

// The fifteen keys of a configuration's " Lib" section: "TorZorakis" ..
// "ComAutoLRS".
const std::vector<std::string>& LibraryOptionKeys();
// The key as the file writes it ("SheLevel" for "shelevel"), or "" for no such key.
std::string LibraryOptionKey(const std::string& key);
// The value text the file holds for a key ("True", "2", "100"); "" for no such key.
std::string LibraryOptionValue(const Settings& s, const std::string& key);
// Stores a value text under a key as the file's reader does, without the side
// effects of the options window. False (nothing changed) for an unknown key, or a
// value that is not a flag, or a figure outside the option's range.
bool SetLibraryOption(Settings& s, const std::string& key, const std::string& value);

}  // namespace qv
