/*
 * Keeps the state of the load and save window in a FileModel and carries out its buttons. Opening
 * fills the model from a folder, picking copies an entry into the name and labels, and OK and
 * Delete then work from the name. FileWindowOK only decides whether the window may close; the
 * caller gets the path from FileWindowPath. File system errors are taken as error codes, so they
 * show up as empty results and do not throw.
 */
#include "savegame/FileWindow.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "core/Messages.h"
#include "core/Text.h"
#include "persist/UserFolders.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

bool IsSavedGame(const std::string& name) {
    if (name.size() < 4) return false;
    // Compares the last four characters in upper case, so "alpha.qvw" passes and "alpha.qvw.bak"
    // does not.
    const std::string ext = Upper(name.substr(name.size() - 4));
    return ext == ".QVW" || ext == ".QVX";
}

std::string DateTimeOf(const fs::path& p) {
    // A time that cannot be read gives "", and the file still appears in the list. The single
    // blank in the format is where FileWindowPicked splits date from time.
    std::error_code ec;
    const auto t = fs::last_write_time(p, ec);
    if (ec) return "";
    const auto sys = std::chrono::file_clock::to_sys(t);
    const std::time_t tt = std::chrono::system_clock::to_time_t(sys);
    std::tm tm{};
    localtime_r(&tt, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The file the name box names: a name without a folder is one of the list's folder.
std::string InFolderOf(const FileModel& m) {
    if (m.Name.find('/') != std::string::npos) return m.Name;
    return (fs::path(m.Folder) / m.Name).string();
}

}  // namespace

std::vector<SavedFileEntry> ListSavedGames(const std::string& folder) {
    std::vector<SavedFileEntry> files;
    std::error_code ec;
    // A folder that is missing or cannot be opened sets ec at once, and the list comes back empty.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (IsSavedGame(name) && it->is_regular_file(ec)) files.push_back({name, DateTimeOf(it->path())});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
    return files;
}

void FileWindowOpened(FileModel& m, int mode, const std::string& folder) {
    m.Mode = mode;
    m.Folder = folder;
    m.Name.clear();
    m.Files = ListSavedGames(folder);
    m.Selected = -1;
    m.Date.clear();
    m.Time.clear();
}

void FileWindowPicked(FileModel& m, int index) {
    // An index outside the list, such as -1 for no selection, leaves the model untouched.
    if (index < 0 || index >= static_cast<int>(m.Files.size())) return;
    m.Selected = index;
    m.Name = m.Files[index].Name;
    const std::string& dt = m.Files[index].DateTime;
    // "2001-05-04 13:20:00" splits into its two halves; an empty DateTime has no blank and empties
    // both labels.
    const size_t blank = dt.find(' ');
    m.Date = dt.substr(0, blank);
    m.Time = blank == std::string::npos ? "" : dt.substr(blank + 1);
}

std::string FileWindowPath(const FileModel& m) {
    // A game of the saves folder goes by its name alone, as the saved games know it.
    if (m.Name.find('/') != std::string::npos || m.Folder == SavesFolder()) return m.Name;
    return (fs::path(m.Folder) / m.Name).string();
}

bool FileWindowOK(Game& g, FileModel& m) {
    if (m.Name.empty()) return false;
    const std::string path = InFolderOf(m);
    // Mode 0 is loading, where the file must exist under the exact name; every other mode is
    // treated as saving.
    if (m.Mode == 0) {
        if (Exists(path)) return true;
        MessageBox(g, kMsgAlways, "File Not Found");
        return false;
    }
    // The game file a save under this name writes is the one asked about.
    const std::string gameFile = FindFileNoCase(m.Folder, WithoutExtension(m.Name) + ".QVW");
    // Typing "alpha" while "alpha.QVW" exists finds nothing at the first path but a file at the
    // second, so the question is still asked.
    if (!Exists(path) && !Exists(gameFile)) return true;
    return MessageQuery(g, kMsgAlways, m.Name + " - File already exists.  Overwrite?", kButtonsYesNo + kIconStop) ==
           kYes;
}

void FileWindowDelete(Game& g, FileModel& m) {
    if (m.Selected < 0) return;
    const std::string path = InFolderOf(m);
    if (MessageQuery(g, kMsgAlways, "Are you sure you want to delete " + m.Name + "?",
                     kButtonsYesNo + kIconExclamation) == kYes) {
        std::error_code ec;
        // A failure is not reported here; the file simply turns up again when the list is read
        // anew below.
        fs::remove(path, ec);
        if (MessageQuery(g, kMsgAlways, "Would you like to delete the log file also?",
                         kButtonsYesNo + kIconExclamation) == kYes) {
            // The name up to its first dot takes the log's extension: "alpha.QVW" and "alpha" both
            // lead to "alpha.LOG".
            const size_t dot = m.Name.find('.');
            const std::string logName = (dot == std::string::npos ? m.Name + "." : m.Name.substr(0, dot + 1)) + "LOG";
            fs::remove(FindFileNoCase(m.Folder, logName), ec);
        }
    }
    // The list is read again even after a No, and the selection is dropped because its index
    // belonged to the old list.
    m.Files = ListSavedGames(m.Folder);
    m.Selected = -1;
    m.Name.clear();
    m.Date.clear();
    m.Time.clear();
}

}  // namespace qv
