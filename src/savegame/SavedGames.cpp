/*
 * Connects start-up, the save hook and the command line to the functions that save and load.
 */
#include "savegame/SavedGames.h"

#include "persist/SettingsFile.h"
#include "persist/UserFolders.h"
#include "savegame/LoadGame.h"
#include "savegame/SaveGame.h"

namespace qv {

void InstallSavedGames(Game& g) {
    g.SaveGameHook = [](Game& game, const std::string& name, std::string& file) {
        // Set before the save is tried, so the caller has the file's name even when saving fails.
        file = WithoutExtension(name) + ".QVW";
        return SaveGame(game, name);
    };
    // The slash matters: without it the folder's parent would be tidied instead.
    FinishSavesIn(SavesFolder() + "/");
}

bool LoadCommandLineGame(Game& g, const StartOptions& options) {
    if (options.SavedGame.empty()) return false;
    if (!LoadGame(g, options.SavedGame).loaded) return false;
    g.opt.ConfigName = ConfigurationFor(g);
    ReadSettings(g, g.opt.ConfigName);
    return true;
}

}  // namespace qv
