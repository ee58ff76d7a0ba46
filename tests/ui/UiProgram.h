// The real program's windows on the offscreen platform, started as the program
// starts them (without the main menu), for window tests to drive.
#pragma once

#include <QtGlobal>

#include "support/TestGame.h"
#include "views/MissionScreens.h"
#include "ui/FrmCommands.h"
#include "ui/QtShell.h"
#include "ui/WindowSet.h"

namespace qv::test {

struct UiProgram : TestGameOn<ui::QtShell> {
    UiProgram() : TestGameOn<ui::QtShell>(1, TestDataFolder(), false) {
        windows = ui::CreateWindows(game, screens, StartOptions{}, shell);
        windows.commands->Startup(StartOptions{}, true);
    }
    ~UiProgram() { shell.DestroyWindows(); }
    Game& game = g;
    MissionScreens& screens = game.views.screens;
    ui::WindowSet windows;
};

}  // namespace qv::test
