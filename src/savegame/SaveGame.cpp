/*
 * Writes a mission as a pair of files and converts the output log to and from the text of its
 * file. SaveGame builds both texts in memory before it hands them over for replacement together,
 * and changes the save name and the unsaved mark only once that has worked. The label notice lives
 * as long as the call.
 */
#include "savegame/SaveGame.h"

#include <filesystem>

#include "core/Constants.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "persist/SafeFile.h"
#include "persist/Scramble.h"
#include "persist/UserFolders.h"
#include "savegame/StateText.h"

namespace qv {

InfoLabelNotice::InfoLabelNotice(Game& g, const std::string& text) : g_(g), former_(g.views.info.StarbaseLine) {
    g_.views.info.StarbaseLine = text;
    g_.ui.RepaintWindow(frmInfo);
}

// Runs on every way out of the scope, exceptions included, so the label cannot be left at the
// notice's text.
InfoLabelNotice::~InfoLabelNotice() {
    g_.views.info.StarbaseLine = former_;
    g_.ui.RepaintWindow(frmInfo);
}

std::string LogFileText(const Game& g) {
    std::string text;
    for (const std::string& line : g.log.Lines()) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> LogLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A CR LF at the end of the text adds no empty last line, while one in the middle counts: A,
    // CR LF, CR LF, B gives three lines, the second empty.
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

void FinishSavesIn(const std::string& file) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    // A bare file name has no parent folder, which stands for the current one.
    FinishReplacements(folder.empty() ? "." : folder, {".QVW", ".LOG"});
}

bool SaveGame(Game& g, const std::string& name) {
    if (name.empty()) return false;
    InfoLabelNotice notice(g, "SAVING...");
    const std::string saveName = WithoutExtension(name);
    const std::string base = SavedGamePath(saveName);
    const std::string gameFile = base + ".QVW", logFile = base + ".LOG";
    // The pair is committed as one: a kill never leaves the game of one save beside
    // the log of another.
    FinishSavesIn(gameFile);
    const std::string gameText = Scramble(WriteStateText(g, 11)), logText = LogFileText(g);
    const std::string why = ReplaceTogether({{gameFile, gameText}, {logFile, logText}});
    if (!why.empty()) {
        ReportError(g, kErrPathAccess, kSaveLocation, why);
        g.st.ErrorRaised = kFalse;
        return false;
    }
    g.st.SaveName = saveName;
    // Only the last part of the path is compared, in any letter case. After a timed save the
    // changes still count as unsaved, so the menu goes on asking before a load.
    if (Upper(std::filesystem::path(saveName).filename().string()) != "TIMESAVE") g.st.UnsavedChanges = kFalse;
    return true;
}

}  // namespace qv
