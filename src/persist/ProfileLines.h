// The grammar of one line of a profile file, shared by the reader and the writer:
// a section header "[name]", an entry "key=value", or anything else (kept, never
// read). Blanks are spaces and tabs; a carriage return before the line end is one.
#pragma once

#include <string>
#include <string_view>

namespace qv::profile {

// The text without the blanks at both ends (and carriage returns at its end).
std::string_view TrimProfileBlanks(std::string_view s);

// The name of a section header line, or false for any other line.
bool SectionOf(std::string_view line, std::string_view& name);

// The key of an entry line, or false when the line has no "=".
bool KeyOf(std::string_view line, std::string_view& key);

// An entry's value: blanks dropped around it, and one pair of enclosing quotes.
std::string_view ValueOf(std::string_view line);

// What a caller receives through the reader's fixed buffer: cut at the first NUL
// and to 254 characters.
std::string ThroughBuffer(std::string_view v);

// Calls `line(text)` for each line of `all` from `from` to `to`, the text without
// its line end; stops early when `line` returns false. Returns where it stopped.
template <class Fn>
size_t EachLine(std::string_view all, size_t from, size_t to, Fn&& line) {
    while (from < to) {
        size_t nl = all.find('\n', from);
        if (nl == std::string_view::npos || nl > to) nl = to;
        const size_t next = nl < to ? nl + 1 : to;
        if (!line(all.substr(from, nl - from), from)) return from;
        from = next;
    }
    return from;
}

// Calls `header(line, at)` for each line of `all` whose first character after its
// blanks is "[" (the lines that can be section headers), with where it starts; the
// other lines are passed over without being looked at one by one.
template <class Fn>
void EachHeaderLine(std::string_view all, Fn&& header) {
    size_t pos = 0;
    while ((pos = all.find('[', pos)) != std::string_view::npos) {
        const size_t before = all.rfind('\n', pos);
        const size_t start = before == std::string_view::npos ? 0 : before + 1;
        const size_t nl = all.find('\n', pos);
        const size_t end = nl == std::string_view::npos ? all.size() : nl;
        if (all.find_first_not_of(" \t", start) == pos) header(all.substr(start, end - start), start);
        pos = end;
    }
}

// Reads a whole profile file: "" when it was read or does not exist (then `text` is
// left as it was); otherwise why it was refused: not a file, too large, unreadable.
std::string ReadProfileText(const std::string& file, std::string& text);

}  // namespace qv::profile
