// Saving a mission: the game file (".QVW", the disguised state text) and the log
// file (".LOG", the output log's lines) under one name, in the saves folder unless
// the name carries a folder of its own. Both files are replaced whole or not at all.
#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "persist/UserFolders.h"

namespace qv {

inline constexpr const char* kSaveLocation = "QVMAIN : SaveGame";
inline constexpr const char* kLoadLocation = "QVMAIN : LoadGame";

// Writes both files for `name` (a path with or without an extension; an empty name
// does nothing and returns false). While it works the information strip's starbase
// label reads "SAVING...". A failure is reported through the error reporter, leaves
// the previous pair of that name as it was, and returns false. On success `SaveName`
// is the name without its extension, and `UnsavedChanges` is cleared unless the
// name is "TIMESAVE" (the timed save).
bool SaveGame(Game& g, const std::string& name);

// Puts in place the pairs a killed save left committed in the folder of `file` and
// removes the temporaries of saves that never got that far. Saving and loading do it
// for their own folder first; start-up does it for the saves folder.
void FinishSavesIn(const std::string& file);

// The text of the log file: every line of the output log ended by CR LF.
std::string LogFileText(const Game& g);
// The lines of a log file's text, split at CR LF only (a line may hold the messages'
// own two-character line break); a last line without its CR LF counts too.
std::vector<std::string> LogLines(const std::string& text);

// Shows a text in the starbase label while it lives and puts the former text back.
class InfoLabelNotice {
public:
    InfoLabelNotice(Game& g, const std::string& text);
    ~InfoLabelNotice();
    InfoLabelNotice(const InfoLabelNotice&) = delete;
    InfoLabelNotice& operator=(const InfoLabelNotice&) = delete;

private:
    Game& g_;
    std::string former_;
};

}  // namespace qv
