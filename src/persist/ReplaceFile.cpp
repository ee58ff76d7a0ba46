/*
 * Writes the text to a temporary file named after the target and the process id, then renames it
 * over the target; a failure comes back as text.
 */
#include "persist/ReplaceFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace qv {

std::string ReplaceFileText(const std::string& file, const std::string& text) {
    namespace fs = std::filesystem;
    const std::string temp = file + ".tmp" + std::to_string(::getpid());
    std::error_code ignore;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write " + temp + ": " + std::strerror(errno);
        out << text;
        // Flushed before the test, so that a full disk shows up while the old file is still in
        // place.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ignore);
            return "cannot write " + temp;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ignore);
        return "cannot replace " + file + ": " + ec.message();
    }
    return "";
}

}  // namespace qv
