// Where the program's own files are: the data files, PICTURES and SOUNDS stand
// beside the executable, or in the installed share folder.
#pragma once

#include <string>
#include <vector>

#include "core/GameState.h"

namespace qv {

// The folder of the running executable (from /proc, or argv0 as a fallback);
// when it holds no data files but ../share/quarvesk does, that folder.
std::string ProgramFolder(const char* argv0);

// One line for the player for each of the program's SOUNDS and PICTURES folders that
// is not there: the game plays on without it, and says so once at start.
std::vector<std::string> MissingMediaLines(const GameState& st);

}  // namespace qv
