// Makes the program's 31 windows once, registers each with the shell under its
// number, and keeps the game's own message windows beside them.
#pragma once

#include "core/Game.h"

namespace qv::ui {

class FrmCommands;
class QtShell;

struct WindowSet {
    FrmCommands* commands = nullptr;
};

// Creates every window (parented to nothing; they live until the program ends).
WindowSet CreateWindows(Game& g, QtShell& shell);

}  // namespace qv::ui
