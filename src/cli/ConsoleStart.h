// The console's start, step for step the windowed program's: the rules, the menu's
// defaults, the saved games, the command line's game and the command panel's first
// activation.
#pragma once

#include <string>

#include "core/Game.h"
#include "core/Startup.h"

namespace qv {

// `name` (when given) is the captain's name the menu starts with.
void StartConsoleGame(Game& g, const StartupInputs& in, const std::string& name = "");

}  // namespace qv
