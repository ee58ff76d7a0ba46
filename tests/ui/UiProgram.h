// The real program's windows on the offscreen platform, started as the program
// starts them (without the main menu), for window tests to drive.
#pragma once

#include <QtGlobal>

#include "core/Game.h"
#include "core/Startup.h"
#include "views/MissionScreens.h"
#include "ui/FrmCommands.h"
#include "ui/QtShell.h"
#include "ui/WindowSet.h"

namespace qv::test {

struct UiProgram {
    UiProgram() : game(shell, 1) {
        game.ProgramFolder = qEnvironmentVariable("QV_BIN_DIR").toStdString();
        StartupInputs in;
        in.seed = 1;
        StartupRules(game, in);
        windows = ui::CreateWindows(game, screens, StartOptions{}, shell);
        windows.commands->Startup(StartOptions{}, true);
    }
    ui::QtShell shell;
    Game game;
    MissionScreens& screens = game.views.screens;
    ui::WindowSet windows;
};

}  // namespace qv::test
