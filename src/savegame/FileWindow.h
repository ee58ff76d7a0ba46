// What the file window does: it lists the saved games of the saves folder, takes a
// name typed or picked, checks it before closing (a game to load must exist, a game
// saved over asks first) and deletes a saved game with its log. The Qt window and
// the console's `savefile`, `loadfile` and `delete` go through the same steps.
#pragma once

#include <string>

#include "core/Game.h"
#include "views/FileModel.h"

namespace qv {

// The games of `folder` matching "*.QVW" and "*.QVX" (without regard to case),
// sorted by name.
std::vector<SavedFileEntry> ListSavedGames(const std::string& folder);

// Opening in a mode: the name box emptied, the list read again, the labels emptied.
void FileWindowOpened(FileModel& m, int mode, const std::string& folder);
// A click on entry `index`: the name box takes its name, the labels its date and time.
void FileWindowPicked(FileModel& m, int index);
// OK (also a double click after the pick): true when the window may close with the
// name. In Load mode a file of exactly the name must exist; in Save mode one that
// exists is saved over only after a Yes. A name typed without its extension is
// checked with ".QVW" too, so a saved game is never replaced without the question.
bool FileWindowOK(Game& g, FileModel& m);
// Delete: with an entry picked, asks, deletes the game and, on a second Yes, its log.
void FileWindowDelete(Game& g, FileModel& m);
// The path the accepted name stands for: the name alone in the saves folder.
std::string FileWindowPath(const FileModel& m);

}  // namespace qv
