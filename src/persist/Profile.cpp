#include "persist/Profile.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/Text.h"
#include "persist/SafeFile.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// One line of the file with its own line end, so that rewriting the file gives back
// every untouched line byte for byte, whatever mixture of endings it had.
struct Line {
    std::string text;
    std::string eol;
};

struct ProfileText {
    std::vector<Line> lines;
    std::string eol = "\r\n";  // the ending new lines get: the file's first, else CR LF
};

ProfileText SplitLines(const std::string& all) {
    ProfileText p;
    bool eolKnown = false;
    size_t start = 0;
    while (start < all.size()) {
        size_t nl = all.find('\n', start);
        Line l;
        if (nl == std::string::npos) {
            l.text = all.substr(start);
            start = all.size();
        } else {
            size_t end = nl;
            if (end > start && all[end - 1] == '\r') --end;
            l.text = all.substr(start, end - start);
            l.eol = all.substr(end, nl + 1 - end);
            start = nl + 1;
            if (!eolKnown) {
                p.eol = l.eol;
                eolKnown = true;
            }
        }
        p.lines.push_back(std::move(l));
    }
    return p;
}

std::string TrimSpace(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return std::string(s.substr(a, b - a));
}

// The name of a section header line, or false for any other line.
bool SectionOf(const std::string& line, std::string& name) {
    std::string t = TrimSpace(line);
    if (t.empty() || t[0] != '[') return false;
    size_t close = t.find(']');
    name = TrimSpace(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return true;
}

// The key of an entry line ("key=value"), or false when the line has no "=".
bool KeyOf(const std::string& line, std::string& key, size_t& eq) {
    eq = line.find('=');
    if (eq == std::string::npos) return false;
    key = TrimSpace(std::string_view(line).substr(0, eq));
    return true;
}

// Lines [first, last) of a section's body, found by name; false when absent.
bool FindSection(const ProfileText& p, std::string_view section, size_t& first, size_t& last) {
    const std::string want = TrimSpace(section);
    std::string name;
    for (size_t i = 0; i < p.lines.size(); ++i) {
        if (!SectionOf(p.lines[i].text, name) || !EqualsNoCase(name, want)) continue;
        first = i + 1;
        last = first;
        while (last < p.lines.size() && !SectionOf(p.lines[last].text, name)) ++last;
        return true;
    }
    return false;
}

// Index of the key's line within [first, last), or npos.
size_t FindKey(const ProfileText& p, size_t first, size_t last, std::string_view key) {
    const std::string want = TrimSpace(key);
    std::string k;
    size_t eq = 0;
    for (size_t i = first; i < last; ++i)
        if (KeyOf(p.lines[i].text, k, eq) && EqualsNoCase(k, want)) return i;
    return std::string::npos;
}

std::string ValueOf(const std::string& line) {
    std::string v = TrimSpace(std::string_view(line).substr(line.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

// What a caller receives through the fixed buffer.
std::string ThroughBuffer(std::string_view v) {
    size_t nul = v.find('\0');
    if (nul != std::string_view::npos) v = v.substr(0, nul);
    if (v.size() > kProfileBuffer - 1) v = v.substr(0, kProfileBuffer - 1);
    return std::string(v);
}

enum class ReadResult { Ok, Missing, Unreadable };

ReadResult ReadWhole(const std::string& file, std::string& text, std::string& why) {
    std::error_code ec;
    fs::file_status st = fs::status(file, ec);
    if (ec || !fs::exists(st)) return ReadResult::Missing;
    if (!fs::is_regular_file(st)) {
        why = file + " is not a file";
        return ReadResult::Unreadable;
    }
    if (const uintmax_t size = fs::file_size(file, ec); !ec && size > kProfileFileMost) {
        why = file + " is too large to be read (" + std::to_string(size) + " bytes, at most " +
              std::to_string(kProfileFileMost) + ")";
        return ReadResult::Unreadable;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot read " + file + ": " + std::strerror(errno);
        return ReadResult::Unreadable;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        why = "cannot read " + file;
        return ReadResult::Unreadable;
    }
    text = ss.str();
    return ReadResult::Ok;
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

std::string Join(const ProfileText& p) {
    std::string all;
    for (const auto& l : p.lines) all += l.text + l.eol;
    return all;
}

}  // namespace

ProfileFile::ProfileFile(const std::string& file) {
    std::string text;
    if (ReadWhole(file, text, problem_) != ReadResult::Ok) return;
    const ProfileText p = SplitLines(text);
    std::map<std::string, std::string>* keys = nullptr;  // the open section, while it is the first of its name
    std::string name, key;
    size_t eq = 0;
    for (const Line& l : p.lines) {
        if (SectionOf(l.text, name)) {
            auto [at, fresh] = sections_.try_emplace(Upper(name));
            keys = fresh ? &at->second : nullptr;
        } else if (keys && KeyOf(l.text, key, eq)) {
            keys->try_emplace(Upper(key), ValueOf(l.text));
        }
    }
}

std::string ProfileFile::Get(std::string_view section, std::string_view key, std::string_view def) const {
    const auto s = sections_.find(Upper(TrimSpace(section)));
    if (s == sections_.end()) return ThroughBuffer(def);
    const auto k = s->second.find(Upper(TrimSpace(key)));
    return ThroughBuffer(k == s->second.end() ? def : std::string_view(k->second));
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    const std::string& file) {
    return ProfileFile(file).Get(section, key, def);
}

std::string WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                                      const std::string& file) {
    const std::string sec = TrimSpace(section), k = TrimSpace(key);
    if (sec.empty() || sec.find(']') != std::string::npos || HasLineBreak(sec))
        return "the section name \"" + std::string(section) + "\" cannot be stored";
    if (k.empty() || k.find('=') != std::string::npos || k[0] == '[' || HasLineBreak(k))
        return "the key \"" + std::string(key) + "\" cannot be stored";
    if (HasLineBreak(value)) return "a value for " + k + " cannot hold a line break";

    std::string text, why;
    ReadResult r = ReadWhole(file, text, why);
    if (r == ReadResult::Unreadable) return why;
    ProfileText p = SplitLines(text);

    size_t first = 0, last = 0;
    if (FindSection(p, sec, first, last)) {
        size_t at = FindKey(p, first, last, k);
        if (at != std::string::npos) {
            std::string& line = p.lines[at].text;
            line = line.substr(0, line.find('=') + 1) + std::string(value);
        } else {
            // After the section's last non-blank line, so blank separators stay below it.
            size_t insert = last;
            while (insert > first && TrimSpace(p.lines[insert - 1].text).empty()) --insert;
            if (insert > 0 && p.lines[insert - 1].eol.empty()) p.lines[insert - 1].eol = p.eol;
            p.lines.insert(p.lines.begin() + static_cast<long>(insert), Line{k + "=" + std::string(value), p.eol});
        }
    } else {
        if (!p.lines.empty()) {
            if (p.lines.back().eol.empty()) p.lines.back().eol = p.eol;
            if (!TrimSpace(p.lines.back().text).empty()) p.lines.push_back(Line{"", p.eol});
        }
        p.lines.push_back(Line{"[" + sec + "]", p.eol});
        p.lines.push_back(Line{k + "=" + std::string(value), p.eol});
    }
    return ReplaceFile(file, Join(p));
}

double ProfileNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string num;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) num += text[i++];
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            num += c;
            digits = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    try {
        return std::stod(num);
    } catch (const std::exception&) {
        return 0;  // out of range of a double: no number a setting could mean
    }
}

}  // namespace qv
