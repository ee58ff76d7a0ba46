// The settings file's configurations: "General" for everybody, one per captain when
// the options window keeps configurations by name, and "Temp", the options window's
// undo point. Every key is declared once, in one table that the reader and the
// writer both walk; a captain's configuration also keeps the places of the first
// fourteen windows, and its " Lib" section the library computer's options.
#pragma once

#include <string>
#include <vector>

#include "core/Game.h"

namespace qv {

// Where a key is kept.
enum class KeyScope {
    Common,       // every configuration
    GeneralOnly,  // "General" alone
    Named,        // every configuration but "General"
    Library,      // the configuration's " Lib" section, never for "General"
};

// The form of a value in the file.
enum class KeyForm { Flag, Number, Colour, Text, Option, Digits, Letters };

struct SettingKey {
    KeyScope scope;
    const char* key;
    KeyForm form;
    const char* first;  // what a first run writes
    std::string (*get)(const Settings&);
    // Takes a stored value into the control; false (the control unchanged) when the
    // control cannot take it.
    bool (*set)(Settings&, const std::string&);
};

// The table, in the order the keys are written.
const std::vector<SettingKey>& SettingKeys();
// The key of that name (without regard to case) among the options window's keys of
// configuration `config`, or nullptr.
const SettingKey* FindOptionKey(const std::string& config, const std::string& key);
// Every key and value that WriteSettings(config) writes, in its order.
std::vector<std::pair<std::string, std::string>> ConfigurationValues(const Game& g, const std::string& config);

// The section of the settings file for a configuration (a captain's name in its
// safe form).
std::string ConfigSection(const std::string& config);

// Reads a configuration into the settings and puts it into effect; a configuration
// the file does not hold yet is first written from the settings in use.
void ReadSettings(Game& g, const std::string& config);
// Writes the settings in use under a configuration, all keys or none. Returns
// whether the file took them (a failure is told to the player).
bool WriteSettings(Game& g, const std::string& config);
void ReadLibraryOptions(Game& g, const std::string& config);
bool WriteLibraryOptions(Game& g, const std::string& config);

// The configuration a captain plays under: the name when configurations are kept
// by name, else "General".
std::string ConfigurationFor(const Game& g);

// The window size stored in "General" before any window exists: a factor's text,
// or "" for the size that fits the screen.
std::string StoredWindowScale();

// −1 for "True", 0 for "False", 32767 for anything else.
int ParseTrueFalse(const std::string& text);

}  // namespace qv
