/*
 * Finds the folder of the program's data files and reports absent media folders. The file system
 * calls take an error code, so a failed lookup leads to a fallback or a message line instead of an
 * exception.
 */
#include "core/ProgramFolder.h"

#include <filesystem>

namespace qv {

std::string ProgramFolder(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) exe = fs::absolute(argv0 ? argv0 : ".", ec);
    fs::path dir = exe.parent_path();
    fs::path share = dir / ".." / "share" / "quarvesk";
    // The file aliens.txt marks a data folder. One beside the executable wins, and when neither
    // place has it the executable's folder is kept.
    if (!fs::exists(dir / "aliens.txt", ec) && fs::exists(share / "aliens.txt", ec))
        dir = fs::weakly_canonical(share, ec);
    return dir.string();
}

std::vector<std::string> MissingMediaLines(const GameState& st) {
    std::vector<std::string> lines;
    std::error_code ec;
    // A plain file of that name also counts as missing.
    if (!std::filesystem::is_directory(st.SoundsFolder, ec))
        lines.push_back("Sound is off: the sounds folder " + st.SoundsFolder + " is missing.");
    if (!std::filesystem::is_directory(st.PicturesFolder, ec))
        lines.push_back("The pictures folder " + st.PicturesFolder +
                        " is missing: the windows are drawn without their pictures.");
    return lines;
}

}  // namespace qv
