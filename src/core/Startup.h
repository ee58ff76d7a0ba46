// The rules' share of the program's start: the debug switches, the folders, the
// command-line switches, the sound devices, the seed and the constant tables.
// The windows' share (showing them in order, the intro picture) is the front end's.
#pragma once

#include <cstdint>
#include <optional>

#include "core/CommandLine.h"
#include "core/Game.h"

namespace qv {

struct StartupInputs {
    StartOptions options;
    int waveDevices = 0;
    std::optional<uint32_t> seed;  // fixed seed, or the time of day
};

// Steps before the windows: switches, folders, devices, seed, tables.
void StartupRules(Game& g, const StartupInputs& in);
// The step after the windows are up: the skill and length the menu starts with.
void StartupDefaults(Game& g);

}  // namespace qv
