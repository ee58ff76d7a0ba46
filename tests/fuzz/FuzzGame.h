// The game the saved-game fuzzer and its corpus maker load into: the program as it
// starts, on a shell that answers every question with its default button.
#pragma once

#include "core/Game.h"
#include "core/Messages.h"
#include "core/Startup.h"
#include "mission/MenuRules.h"

namespace qv::fuzz {

class QuietShell : public Shell {
public:
    int ShowMessage(int, const std::string&, int buttons, bool, bool) override {
        const ButtonRow row = ButtonsFor(buttons);
        // The error report's default would end the program; go on instead.
        return buttons % 16 == kButtonsAbortRetryIgnore ? kIgnore : row.answers[row.defaultIndex];
    }
    void PlayWave(const std::string&) override {}
    void EndProgram() override { throw ProgramEnded(); }
};

// A game with a mission of the given kind in progress.
inline void StartMission(Game& g, int type, int skill) {
    g.ProgramFolder = QV_DATA_DIR;
    StartupInputs in;
    in.seed = 1;
    in.waveDevices = 1;
    StartupRules(g, in);
    StartupDefaults(g);
    NewGameChoice c;
    c.Name = "Tavish";
    c.MissionType = type;
    c.Skill = skill;
    c.Length = 1;
    c.Upgrades = true;
    NewGamePressed(g, g.views.screens, c);
}

}  // namespace qv::fuzz
