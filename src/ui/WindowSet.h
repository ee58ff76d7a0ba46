// Makes each of the program's 31 windows once, registers it with the shell under its
// number (the ones first shown later when they are first asked for), and keeps the
// game's own message windows beside them.
#pragma once

#include "core/CommandLine.h"
#include "core/Game.h"
#include "views/MissionScreens.h"

namespace qv::ui {

class FrmCommands;
class QtShell;

class FrmMenu;
class FrmStars;

struct WindowSet {
    FrmCommands* commands = nullptr;
    FrmMenu* menu = nullptr;
    // The star list stands apart from the window list; the target calculator opens it.
    FrmStars* stars = nullptr;
};

// Creates the windows shown at start and leaves the shell a maker for each of the
// others, made when first asked for; the shell owns them (QtShell::DestroyWindows).
WindowSet CreateWindows(Game& g, MissionScreens& screens, const StartOptions& options, QtShell& shell);

}  // namespace qv::ui
