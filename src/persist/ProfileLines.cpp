/*
 * Takes single lines apart for the profile code and loads a file's text. TrimProfileBlanks,
 * SectionOf, KeyOf and ValueOf hand out views into the line they are given, so a result lasts only
 * as long as that text; ThroughBuffer returns a copy.
 */
#include "persist/ProfileLines.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "persist/Profile.h"

namespace qv::profile {

std::string_view TrimProfileBlanks(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return s.substr(a, b - a);
}

bool SectionOf(std::string_view line, std::string_view& name) {
    const std::string_view t = TrimProfileBlanks(line);
    if (t.empty() || t[0] != '[') return false;
    const size_t close = t.find(']');
    // A header that lacks its "]" takes the rest of the line: "[ Kirk ] x" and "[Kirk" both give
    // "Kirk".
    name = TrimProfileBlanks(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return true;
}

bool KeyOf(std::string_view line, std::string_view& key) {
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = TrimProfileBlanks(line.substr(0, eq));
    return true;
}

std::string_view ValueOf(std::string_view line) {
    // For a line without "=", npos + 1 wraps to 0 and the whole line counts as the value.
    std::string_view v = TrimProfileBlanks(line.substr(line.find('=') + 1));
    // The length test keeps a lone quote from being taken for both ends of a pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

std::string ThroughBuffer(std::string_view v) {
    const size_t nul = v.find('\0');
    if (nul != std::string_view::npos) v = v.substr(0, nul);
    if (v.size() > kProfileBuffer - 1) v = v.substr(0, kProfileBuffer - 1);
    return std::string(v);
}

std::string ReadProfileText(const std::string& file, std::string& text) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (ec || !fs::exists(st)) return "";
    if (!fs::is_regular_file(st)) return file + " is not a file";
    if (const uintmax_t size = fs::file_size(file, ec); !ec && size > kProfileFileMost)
        return file + " is too large to be read (" + std::to_string(size) + " bytes, at most " +
               std::to_string(kProfileFileMost) + ")";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read " + file + ": " + std::strerror(errno);
    std::ostringstream ss;
    // An empty file sets the failbit of ss here, yet ss.str() is still a valid empty text.
    ss << in.rdbuf();
    if (in.bad()) return "cannot read " + file;
    text = ss.str();
    return "";
}

}  // namespace qv::profile
