// Where the program's own files are: the data files, PICTURES and SOUNDS stand
// beside the executable, or in the installed share folder.
#pragma once

#include <string>

namespace qv {

// The folder of the running executable (from /proc, or argv0 as a fallback);
// when it holds no data files but ../share/quarvesk does, that folder.
std::string ProgramFolder(const char* argv0);

}  // namespace qv
