// Profile files: the "[section]" and "key=value" text files that hold the settings,
// the packed saves and the planets' message script. Reading and writing follow the
// rules players' files have always had: sections and keys match without regard to
// case, a value comes back through a 255-character buffer, and a write changes one
// line (or adds one) while every other byte of the file stays as it was.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

// What a reader passes as the default, and so what a missing key reads as.
inline constexpr const char* kNotUsed = "Not Used";
// The reader's buffer: one character of it is the terminating NUL.
inline constexpr size_t kProfileBuffer = 255;

// The largest profile file read or rewritten. Settings, packed saves and the message
// script are all far smaller; a larger file is refused whole with a reason, so that a
// damaged or foreign file cannot make every look-up crawl.
inline constexpr size_t kProfileFileMost = 4 * 1024 * 1024;

// A profile file read once, for a use that looks up many keys: every Get gives what
// GetPrivateProfileString would give for the same key, without reading the file again.
class ProfileFile {
public:
    explicit ProfileFile(const std::string& file);
    // The value of `key` in `section`, or `def`, by the rules of GetPrivateProfileString.
    std::string Get(std::string_view section, std::string_view key, std::string_view def) const;
    // Why the file was not read ("" when it was, or when there is none): it is too
    // large, not a file, or cannot be read. Such a file reads as if empty.
    const std::string& Problem() const { return problem_; }

private:
    // Where a section's lines lie in the text: from after its header to the next one.
    // Its keys are indexed the first time the section is looked in.
    struct Line {
        size_t at = 0, size = 0;
    };
    struct Body {
        size_t begin = 0, end = 0;
        mutable bool indexed = false;
        mutable std::unordered_map<std::string, Line> keys;  // upper-case key -> its first line
    };
    const Line* Find(const Body& body, std::string_view key) const;
    std::string text_;
    // Upper-case section name -> its body, the first section of each name kept.
    std::map<std::string, Body> sections_;
    std::string problem_;
};

// The value of `key` in `section` of `file`, or `def` when the file, the section or
// the key is missing (or the file cannot be read). Blanks around the value and one
// pair of enclosing quotes are dropped; the result is cut at its first NUL and to
// 254 characters. The first matching section and the first matching key win.
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    const std::string& file);

// Sets `key` of `section` to `value`: an existing line is rewritten in place (its key
// spelled as it was), a new key goes after the last entry of its section, a new
// section goes at the end of the file. The file is written whole to a temporary file
// beside it and renamed over it. Returns "" on success, otherwise what went wrong;
// a file that exists but cannot be read is never replaced.
std::string WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                                      const std::string& file);

// The number at the start of a text, as the settings reader takes it: blanks
// skipped, an optional sign, digits and one decimal point; 0 when there is none
// ("Not Used" reads as 0).
double ProfileNumber(std::string_view text);

}  // namespace qv
