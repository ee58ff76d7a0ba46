// A program just started, on a scripted shell, with its own folder for the player's
// files, and the menu windows' state: the place to start missions from in tests.
#pragma once

#include <gtest/gtest.h>

#include "TempHome.h"
#include "core/Game.h"
#include "core/Startup.h"
#include "mission/MenuRules.h"
#include "views/MissionScreens.h"
#include "support/ScriptedShell.h"

namespace qv::test {

struct Bridge {
    explicit Bridge(uint32_t seed = 1) : g(shell, seed) {
        g.ProgramFolder = QV_DATA_DIR;
        StartupInputs in;
        in.seed = seed;
        in.waveDevices = 1;
        StartupRules(g, in);
        StartupDefaults(g);
        shell.sounds.clear();
    }
    bool Start(const std::string& name, int type, int skill, int length = 1, bool upgrades = true) {
        NewGameChoice c;
        c.Name = name;
        c.MissionType = type;
        c.Skill = skill;
        c.Length = length;
        c.Upgrades = upgrades;
        return NewGamePressed(g, screens, c);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> r;
        for (const auto& m : shell.messages) r.push_back(m.text);
        return r;
    }
    bool Said(const std::string& text) const {
        for (const auto& m : shell.messages)
            if (m.text == text) return true;
        return false;
    }

    TempHome home;
    ScriptedShell shell;
    Game g;
    MissionScreens& screens = g.views.screens;
};

class MissionTest : public ::testing::Test, public Bridge {};

}  // namespace qv::test
