// Loading a saved game: a game file of version 11 or 10 (disguised) or of the old
// plain layout, then its log file. The file is read into a copy of the game and
// checked whole before it replaces anything, so a truncated, damaged or foreign
// file leaves the mission in progress exactly as it was.
#pragma once

#include <string>
#include <string_view>

#include "core/Game.h"

namespace qv {

struct LoadResult {
    bool loaded = false;
    std::string problem;  // why nothing was loaded, with the file and the line
};

// Loads `path` (".QVW" is added when none of its last four characters is a "."; a
// path without a folder is looked up in the saves folder). An empty path does
// nothing. While it works the starbase label reads "LOADING...". On success the
// mission is in progress, `SaveName` is the path as given (with its extension), the
// output log holds the log file's lines and `UnsavedChanges` is cleared; a log file
// that cannot be read is reported and the game stays loaded with an empty log. A
// game file that cannot be read is reported with the location "QVMAIN : LoadGame"
// and the mission in progress goes on untouched.
LoadResult LoadGame(Game& g, const std::string& path);

// The game file's bytes into a copy of `g`, checked; `g` itself changes only when
// the whole file was good. Returns "" or the problem. Asks the old layout's name
// question through the shell. Also the fuzzer's way in.
std::string LoadGameBytes(Game& g, std::string_view bytes);
// The same, giving the error number the report shows for the problem.
std::string LoadGameBytes(Game& g, std::string_view bytes, int& errorNumber);

}  // namespace qv
