// What a record read from a saved game must hold before it may replace the mission
// in progress: every value the rules use as an index, a sector, a map code or a
// digit of a galaxy value lies where the rules can use it.
#pragma once

#include <string>

#include "core/GameState.h"

namespace qv {

// The first problem of the record, "" when there is none.
std::string CheckLoadedRecord(const GameState& st);

}  // namespace qv
