/*
 * Keeps one temporary save per player name as entries of a profile file, and turns it back into an
 * ordinary game. Saving writes a normal pair of game and log files under a working name, packs
 * both into the store and deletes them; loading unpacks them under another working name, runs the
 * normal loader and deletes them again. The entries are numbered from 1 with a separate count, and
 * packing and unpacking must agree on the key names.
 */
#include "savegame/PackedSave.h"

#include <filesystem>

#include "core/Messages.h"
#include "core/Text.h"
#include "persist/Profile.h"
#include "persist/ProfileBatch.h"
#include "persist/SafeFile.h"
#include "persist/SafeName.h"
#include "persist/Scramble.h"
#include "persist/UserFolders.h"
#include "savegame/LoadGame.h"
#include "savegame/SaveGame.h"
#include "savegame/SaveMenu.h"

namespace qv {
namespace {

// The longest piece of the game file in one entry: 600 bytes make three entries of 250, 250 and
// 100.
constexpr size_t kChunk = 250;
constexpr const char* kStoreName = "STOR1234";
constexpr const char* kCreateName = "CREA1234";

// Used both to store a log line and to read it back, so ScrambleByte has to be its own inverse.
std::string Substituted(std::string_view line) {
    std::string out(line);
    for (char& c : out) c = static_cast<char>(ScrambleByte(static_cast<unsigned char>(c)));
    return out;
}

void RemovePair(const std::string& base) {
    std::error_code ec;
    std::filesystem::remove(base + ".QVW", ec);
    std::filesystem::remove(base + ".LOG", ec);
}

std::string Working(const char* name) {
    return SavedGamePath(name);
}

}  // namespace

std::string PackedSection(const Game& g) {
    // The section depends on the player's name alone, so a new temporary save takes the place of
    // the previous one under that name.
    return SafeProfileName(g.st.PlayerName) + " Save Game";
}

std::string PackGame(Game& g, const std::string& gameFile, const std::string& logFile) {
    InfoLabelNotice notice(g, "PACKING...");
    std::string game, log;
    // Both files are read before the batch is begun, so an unreadable file leaves the store
    // untouched.
    if (!ReadWholeFile(gameFile, game)) return "cannot read " + gameFile;
    if (!ReadWholeFile(logFile, log)) return "cannot read " + logFile;
    ProfileBatch batch(PackedStoreFile());
    const std::string section = PackedSection(g);
    size_t n = 0;
    for (size_t at = 0; at < game.size(); at += kChunk)
        batch.Write(section, "QVW" + std::to_string(++n), game.substr(at, kChunk));
    // The count limits what UnpackGame reads, so entries remaining from a longer earlier save
    // would not be appended.
    batch.Write(section, "QVWLines", std::to_string(n));
    size_t m = 0;
    // Lines are stored without their ends, which UnpackGame puts back as "\r\n". The game's pieces
    // go in unsubstituted and are joined again as they are.
    for (const std::string& line : LogLines(log)) batch.Write(section, "LOG" + std::to_string(++m), Substituted(line));
    batch.Write(section, "LOGLines", std::to_string(m));
    return batch.Commit();
}

bool UnpackGame(Game& g, const std::string& gameFile, const std::string& logFile) {
    InfoLabelNotice notice(g, "UNPACKING...");
    // One reading of the store for every key of the game.
    const ProfileFile store(PackedStoreFile());
    const std::string section = PackedSection(g);
    auto entry = [&](const std::string& key) { return store.Get(section, key, kNotUsed); };
    const double n = ProfileNumber(entry("QVWLines"));
    // A missing count and a count of zero both mean there is nothing to load. The log has no such
    // test: without a count it is just empty.
    if (n < 1) {
        MessageBox(g, kMsgAlways, "Error - No TEMP Saved for " + g.st.PlayerName);
        g.st.SaveName = "Error";
        return false;
    }
    // A count beyond the keys the section holds is damage: the keys that are there
    // are all there is, and the loader's checks tell the player about the rest.
    std::string game;
    for (long i = 1; i <= n; ++i) {
        const std::string chunk = entry("QVW" + std::to_string(i));
        if (chunk == kNotUsed) break;
        game += chunk;
    }
    std::string log;
    const double m = ProfileNumber(entry("LOGLines"));
    for (long i = 1; i <= m; ++i) {
        const std::string line = entry("LOG" + std::to_string(i));
        if (line == kNotUsed) break;
        log += Substituted(line) + "\r\n";
    }
    std::string why = ReplaceFile(gameFile, game);
    // The log is written only when the game file was, and the first failure is the one reported.
    if (why.empty()) why = ReplaceFile(logFile, log);
    if (why.empty()) return true;
    MessageBox(g, kMsgAlways, "Error - " + why);
    g.st.SaveName = "Error";
    return false;
}

bool SaveTempPressed(Game& g, MissionScreens& s) {
    if (!ReadyForFiles(g, s)) return false;
    const std::string base = Working(kStoreName);
    // Remembered before SaveGame, so a failed packing can restore it whatever SaveGame did to the
    // flag.
    const int16_t unsaved = g.st.UnsavedChanges;
    bool packed = SaveGame(g, base);
    if (packed) {
        const std::string why = PackGame(g, base + ".QVW", base + ".LOG");
        if (!why.empty()) {
            // The store is as it was, so the mission is as unsaved as before.
            MessageBox(g, kMsgAlways, "The TEMP save was not kept: " + why + ".");
            g.st.UnsavedChanges = unsaved;
            packed = false;
        }
    }
    // The working files go whether or not packing worked, since the store is the only place meant
    // to keep this save.
    RemovePair(base);
    g.st.SaveName = kStoreName;
    return packed;
}

bool LoadTempPressed(Game& g, MissionScreens& s) {
    return LoadThroughMenu(g, s, [](Game& game) {
        const std::string base = Working(kCreateName);
        LoadResult result;
        // If unpacking fails, the result stays "not loaded" with no problem text, because
        // UnpackGame has already told the player.
        if (UnpackGame(game, base + ".QVW", base + ".LOG")) result = LoadGame(game, base + ".QVW");
        // Comes after LoadGame, which needs both files on disk while it runs.
        RemovePair(base);
        return result;
    });
}

}  // namespace qv
