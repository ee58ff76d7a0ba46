/*
 * Works out the paths for settings, saved games and the high-score file from environment variables
 * and, failing HOME, the password database. UserFolder picks the root and passes the result
 * through Made, so merely asking for a path also creates its folder. Nothing is remembered between
 * calls: each one reads the environment again, and a changed QUARVESK_HOME takes effect with the
 * next path asked for.
 */
#include "persist/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/Constants.h"
#include "core/Text.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // getpwuid returns null when the user has no entry; the working folder is then the last
    // resort.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

// XDG asks that a relative value be ignored.
std::string XdgBase(const char* var, const char* fallbackBelowHome) {
    std::string v = Env(var);
    if (!v.empty() && v[0] == '/') return v;
    return InFolder(HomeFolder(), fallbackBelowHome);
}

std::string Made(const std::string& folder) {
    std::error_code ec;
    // The error_code form does not throw for a file-system failure, so the path goes back to the
    // caller either way.
    fs::create_directories(folder, ec);
    return folder;
}

std::string UserFolder(const char* belowHome, const char* xdgVar, const char* xdgFallback) {
    std::string root = Env("QUARVESK_HOME");
    if (!root.empty()) return Made(InFolder(root, belowHome));
    return Made(InFolder(XdgBase(xdgVar, xdgFallback), "quarvesk"));
}

}  // namespace

std::string ConfigFolder() {
    return UserFolder("config", "XDG_CONFIG_HOME", ".config");
}
std::string DataFolder() {
    return UserFolder("data", "XDG_DATA_HOME", ".local/share");
}
std::string SavesFolder() {
    return Made(InFolder(DataFolder(), "saves"));
}
std::string SettingsFile() {
    return InFolder(ConfigFolder(), "QUARVESK.INI");
}
std::string PackedStoreFile() {
    return InFolder(ConfigFolder(), "QUARVESK.SAV");
}

std::string DesktopFolder(const std::string& shellDesktop) {
    std::string root = Env("QUARVESK_HOME");
    if (!root.empty()) return Made(InFolder(root, "Desktop"));
    if (!shellDesktop.empty()) return Made(shellDesktop);
    std::error_code ec;
    const std::string desktop = InFolder(HomeFolder(), "Desktop");
    // The home folder's Desktop is used only when it already exists; unlike the two cases above,
    // it is not created.
    return fs::is_directory(desktop, ec) ? desktop : HomeFolder();
}

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
    const std::string exact = InFolder(folder, name);
    std::error_code ec;
    if (fs::exists(exact, ec)) return exact;
    // A folder that cannot be opened yields the end iterator, so the loop is skipped and the exact
    // path is returned.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec))
        if (EqualsNoCase(it->path().filename().string(), name)) return InFolder(folder, it->path().filename().string());
    return exact;
}

std::string WithoutExtension(const std::string& name) {
    const size_t slash = name.find_last_of('/');
    const size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
    // The search starts after the last slash and takes the first dot: "old.d/GAME.A.TXT" gives
    // "old.d/GAME".
    const size_t dot = name.find('.', fileStart);
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string SavedGamePath(const std::string& nameOrPath) {
    if (nameOrPath.find('/') != std::string::npos) return nameOrPath;
    return FindFileNoCase(SavesFolder(), nameOrPath);
}

}  // namespace qv
