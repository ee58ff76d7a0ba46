// A game on a scripted shell with the tables loaded from the build's data folder,
// as the program has them after start-up.
#pragma once

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/Startup.h"
#include "support/ScriptedShell.h"

namespace qv::test {

class GameTest : public ::testing::Test {
protected:
    GameTest() : g(shell, 1) {
        g.ProgramFolder = QV_DATA_DIR;
        StartupInputs in;
        in.seed = 1;
        in.waveDevices = 1;
        StartupRules(g, in);
        StartupDefaults(g);
        shell.sounds.clear();
    }
    ScriptedShell shell;
    Game g;
};

}  // namespace qv::test
