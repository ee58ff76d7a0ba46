// The one start of a game in the tests: a shell, a fresh folder for the player's
// files (QUARVESK_HOME points at it while the game lives), the tables read from the
// data folder and the start-up rules run, all under a fixed seed. Every fixture
// builds on this, the window tests with the program's own shell.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Game.h"
#include "support/ScriptedShell.h"
#include "support/TempHome.h"

namespace qv::test {

// Runs the program's start-up on a game: the data folder, the seed, one wave device
// (so sounds are played and recorded), then the defaults of the settings in force.
void StartTestGame(Game& g, const std::string& dataFolder, uint32_t seed, bool defaults = true);
// The new game window's "Start" for a captain: a mission of the given type, skill and
// length with upgrades allowed. Returns whether the mission began.
bool StartTestMission(Game& g, const std::string& captain, int type, int skill, int length = 1);

// The data folder: the source tree's for the rules tests, the build's program
// folder (QV_BIN_DIR) for the window tests.
inline std::string TestDataFolder() {
#ifdef QV_DATA_DIR
    return QV_DATA_DIR;
#else
    const char* bin = std::getenv("QV_BIN_DIR");
    return bin ? bin : ".";
#endif
}

template <class ShellT>
struct TestGameOn {
    explicit TestGameOn(uint32_t seed = 1, const std::string& dataFolder = TestDataFolder(), bool defaults = true)
        : g(shell, seed) {
        StartTestGame(g, dataFolder, seed, defaults);
    }
    TempHome home;
    ShellT shell;
    Game g;
};

struct TestGame : TestGameOn<ScriptedShell> {
    explicit TestGame(uint32_t seed = 1) : TestGameOn<ScriptedShell>(seed) { shell.sounds.clear(); }

    // The texts of the messages shown so far, in order.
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
};

}  // namespace qv::test
