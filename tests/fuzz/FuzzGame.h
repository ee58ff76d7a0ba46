// The game the saved-game fuzzer and its corpus maker load into: the program as it
// starts, on a shell that answers every question with its default button.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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
inline void StartMission(Game& g, int type, int skill, const std::string& folder = QV_DATA_DIR) {
    g.ProgramFolder = folder;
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

// A folder of the fuzzer's own, made once and holding the files each input becomes;
// QUARVESK_HOME points into it, so no player's file is ever touched.
inline const std::string& Scratch() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/qv-fuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) std::abort();
        ::setenv("QUARVESK_HOME", made, 1);
        return std::string(made);
    }();
    return folder;
}

// The input written as a file, as the program would find it on the disk.
inline void WriteInput(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace qv::fuzz
