// libFuzzer target: any bytes as the packed-save store QUARVESK.SAV. Loading the
// current captain's packed game either loads it or leaves the mission in progress as
// it was; a packed save of the current captain afterwards leaves every other
// captain's section reading exactly as before, or, refused, the whole store as it was.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzGame.h"
#include "persist/Profile.h"
#include "persist/SafeFile.h"
#include "persist/UserFolders.h"
#include "savegame/PackedSave.h"
#include "savegame/SavedGames.h"
#include "savegame/StateText.h"

namespace {

struct Fixture {
    Fixture() : g(shell) {
        qv::fuzz::StartMission(g, 0, 5);
        qv::InstallSavedGames(g);
        mission = g.st;
        text = qv::WriteStateText(g, 11);
    }
    qv::fuzz::QuietShell shell;
    qv::Game g;
    qv::GameState mission;
    std::string text;
};

// What another captain's section reads, key by key.
std::string OtherCaptain(const std::string& store) {
    std::string all;
    for (const char* key : {"QVWLines", "QVW1", "QVW2", "LOGLines", "LOG1", "LOG2"})
        all += qv::GetPrivateProfileString("Ardan Save Game", key, qv::kNotUsed, store) + "\n";
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture f;
    const std::string store = qv::PackedStoreFile();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!qv::ReplaceFile(store, bytes).empty()) return 0;
    f.g.st.UnsavedChanges = 0;
    if (!qv::LoadTempPressed(f.g, f.g.views.screens)) {
        // Refused: nothing of the mission may have changed.
        if (qv::WriteStateText(f.g, 11) != f.text) __builtin_trap();
    }
    f.g.st = f.mission;
    qv::ReplaceFile(store, bytes);
    const std::string before = OtherCaptain(store);
    if (!qv::SaveTempPressed(f.g, f.g.views.screens)) {
        std::string now;
        if (!qv::ReadWholeFile(store, now) || now != bytes) __builtin_trap();
    }
    if (OtherCaptain(store) != before) __builtin_trap();
    f.g.st = f.mission;
    return 0;
}
