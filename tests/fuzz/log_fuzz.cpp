// libFuzzer target: any bytes as the log file beside a good game file. The game
// always loads; its output log holds the file's lines, and saving writes them back
// so that loading again gives the same log.
#include <string>

#include "FuzzGame.h"
#include "persist/UserFolders.h"
#include "savegame/LoadGame.h"
#include "savegame/SaveGame.h"
#include "savegame/SavedGames.h"

namespace {

struct Fixture {
    Fixture() : g(shell) {
        qv::fuzz::Scratch();
        qv::fuzz::StartMission(g, 1, 4);
        qv::InstallSavedGames(g);
        if (!qv::SaveGame(g, "FUZZ")) __builtin_trap();
        mission = g.st;
    }
    qv::fuzz::QuietShell shell;
    qv::Game g;
    qv::GameState mission;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture f;
    qv::fuzz::WriteInput(qv::SavesFolder() + "/FUZZ.LOG", data, size);
    if (!qv::LoadGame(f.g, "FUZZ").loaded) __builtin_trap();
    const std::vector<std::string> lines = f.g.log.Lines();
    if (!qv::SaveGame(f.g, "FUZZ2")) __builtin_trap();
    if (!qv::LoadGame(f.g, "FUZZ2").loaded) __builtin_trap();
    if (f.g.log.Lines() != lines) __builtin_trap();
    f.g.st = f.mission;
    return 0;
}
