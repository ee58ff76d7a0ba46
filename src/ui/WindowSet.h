// Makes the program's 31 windows once, registers each with the shell under its
// number, and keeps the game's own message windows beside them.
#pragma once

#include "core/CommandLine.h"
#include "core/Game.h"
#include "views/MissionScreens.h"

namespace qv::ui {

class FrmCommands;
class QtShell;

class FrmMenu;
class FrmDifficulty;
class FrmStars;

struct WindowSet {
    FrmCommands* commands = nullptr;
    FrmMenu* menu = nullptr;
    FrmDifficulty* difficulty = nullptr;
    // The star list stands apart from the window list; the target calculator opens it.
    FrmStars* stars = nullptr;
};

// Creates every window; the shell owns them (QtShell::DestroyWindows).
WindowSet CreateWindows(Game& g, MissionScreens& screens, const StartOptions& options, QtShell& shell);

}  // namespace qv::ui
