// A program just started, on a scripted shell, with its own folder for the player's
// files, and the menu windows' state: the place to start missions from in tests.
#pragma once

#include <gtest/gtest.h>

#include "mission/MenuRules.h"
#include "views/MissionScreens.h"
#include "support/TestGame.h"

namespace qv::test {

struct Bridge : TestGame {
    explicit Bridge(uint32_t seed = 1) : TestGame(seed) {}
    bool Start(const std::string& name, int type, int skill, int length = 1, bool upgrades = true) {
        NewGameChoice c;
        c.Name = name;
        c.MissionType = type;
        c.Skill = skill;
        c.Length = length;
        c.Upgrades = upgrades;
        return NewGamePressed(g, screens, c);
    }

    MissionScreens& screens = g.views.screens;
};

class MissionTest : public ::testing::Test, public Bridge {};

}  // namespace qv::test
