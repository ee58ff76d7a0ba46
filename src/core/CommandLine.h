// The switches and the saved-game path the program is started with. The command
// line is one text, as the player typed it after the program's name.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct StartOptions {
    bool Fast = false, Slow = false, NoPic = false, Debug = false;
    std::string SavedGame;  // path of a ".QVW" file, or empty
};

// Joins program arguments into one command line, quoting those with blanks.
std::string JoinCommandLine(const std::vector<std::string>& args);
// Reads the switches (compared in upper case, anywhere on the line) and the path.
StartOptions ParseCommandLine(const std::string& line);
// The saved game named on the line: the text that ends with ".QVW", starting after
// the blank before it, or after the nearest double quote when the line holds one.
std::string SavedGameOnCommandLine(const std::string& line);

}  // namespace qv
