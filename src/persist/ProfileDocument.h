// A profile file held in memory for writing: every line kept with its own line end,
// so that the text given back is the file byte for byte but for the keys set. The
// sections and their keys are indexed, so that setting many keys (a whole packed
// game) costs one look-up each rather than a pass over the file.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qv::profile {

class ProfileDocument {
public:
    explicit ProfileDocument(std::string_view all);
    // Sets `key` of `section` to `value`: an existing line is rewritten in place (its
    // key spelled as it was), a new key goes after the last entry of its section, a
    // new section goes at the end. Returns "" or why the names or value cannot be
    // stored (then nothing changed).
    std::string Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Text() const;

private:
    struct Line {
        std::string text;
        std::string eol;
    };
    struct Section {
        Line header;
        std::vector<Line> body;
        std::unordered_map<std::string, size_t> keys;  // upper-case key -> its first line
    };
    Line* LastLine();
    Section& AddSection(std::string_view name);
    void AddKey(Section& s, std::string_view key, std::string_view value);

    std::vector<Line> preamble_;  // the lines before the first section
    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> first_;  // upper-case name -> its first section
    std::string eol_ = "\r\n";                       // the ending new lines get: the file's first, else CR LF
};

}  // namespace qv::profile
