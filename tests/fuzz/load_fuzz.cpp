// libFuzzer target: any bytes as a game file. A file is either refused with a
// problem and the mission in progress stays as it was, or it loads; a game that
// loaded saves again to a file that loads back to the same state text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzGame.h"
#include "persist/Scramble.h"
#include "savegame/LoadGame.h"
#include "savegame/StateText.h"

namespace {

struct Fixture {
    Fixture() : g(shell) {
        qv::fuzz::StartMission(g, 0, 5);
        mission = g.st;
        text = qv::WriteStateText(g, 11);
    }
    qv::fuzz::QuietShell shell;
    qv::Game g;
    qv::GameState mission;
    std::string text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture f;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string problem = qv::LoadGameBytes(f.g, bytes);
    if (!problem.empty()) {
        // Refused: nothing of the mission may have changed.
        if (qv::WriteStateText(f.g, 11) != f.text) __builtin_trap();
        return 0;
    }
    const std::string saved = qv::WriteStateText(f.g, 11);
    if (!qv::LoadGameBytes(f.g, qv::Scramble(saved)).empty()) __builtin_trap();
    if (qv::WriteStateText(f.g, 11) != saved) __builtin_trap();
    f.g.st = f.mission;
    return 0;
}
