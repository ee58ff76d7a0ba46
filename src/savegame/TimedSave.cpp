/*
 * Runs a once-a-second countdown kept in the menu state and saves the mission when it runs out.
 * The same counter drives the time bar, and outside a mission it stands still with the bar hidden.
 */
#include "savegame/TimedSave.h"

#include <filesystem>

#include "core/Messages.h"
#include "core/Text.h"
#include "persist/UserFolders.h"
#include "savegame/SaveGame.h"

namespace qv {
namespace {

constexpr int kRetrySeconds = 5;

// The previous timed save becomes the backup, each file by one rename; a file that
// is missing leaves the backup's own as it was.
void KeepPreviousTimedSave() {
    // Rename errors land in `ec` and are dropped, so a failed backup does not stop the save that
    // follows.
    const std::string from = SavedGamePath(kTimedSaveName), to = SavedGamePath(kTimedSaveBackup);
    for (const char* ext : {".QVW", ".LOG"}) {
        std::error_code ec;
        if (std::filesystem::exists(from + ext, ec)) std::filesystem::rename(from + ext, to + ext, ec);
    }
}

}  // namespace

void TimedSaveTick(Game& g, MenuState& m) {
    int& s = m.TimedSaveSeconds;
    // Zero means not yet started: the first tick fills in 300 and, in a mission, counts on to 299.
    if (s == 0) s = kTimedSaveSeconds;
    m.TimedSaveBarShown = g.st.GameInProgress != 0;
    if (!g.st.GameInProgress) return;
    if (--s <= 0) {
        if (ShowWaitMessage(g, true, "Auto Saving...") != 0) {
            s = kRetrySeconds;
            return;
        }
        s = kTimedSaveSeconds;
        const std::string saveName = g.st.SaveName;
        // This must come before SaveGame, or the new save itself would be moved to the backup
        // name.
        KeepPreviousTimedSave();
        SaveGame(g, kTimedSaveName);
        g.st.SaveName = saveName;
        ShowWaitMessage(g, false);
    }
    m.TimedSaveBarPercent = s * 100 / kTimedSaveSeconds;
}

void TimedSaveBarClicked(Game& g) {
    const std::string nl = kNewLine;
    MessageBox(g, kMsgAlways,
               "This bar indicates the time left" + nl + "until the next automatic save." + nl + nl +
                   "It saves a file called" + nl + "TIMESAVE.QVW every " + Trim(kTimedSaveSeconds / 60) + " minutes.");
}

}  // namespace qv
