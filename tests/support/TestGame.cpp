/*
 * Brings a game to its starting point through the program's own start-up and new game rules.
 */
#include "support/TestGame.h"

#include "core/Startup.h"
#include "mission/MenuRules.h"

namespace qv::test {

void StartTestGame(Game& g, const std::string& dataFolder, uint32_t seed, bool defaults) {
    g.ProgramFolder = dataFolder;
    StartupInputs in;
    in.seed = seed;
    in.waveDevices = 1;
    StartupRules(g, in);
    // The window tests pass false, as they store their settings first and then run the command
    // window's start-up.
    if (defaults) StartupDefaults(g);
}

bool StartTestMission(Game& g, const std::string& captain, int type, int skill, int length) {
    NewGameChoice c;
    c.Name = captain;
    c.MissionType = type;
    c.Skill = skill;
    c.Length = length;
    c.Upgrades = true;
    return NewGamePressed(g, g.views.screens, c);
}

}  // namespace qv::test
