/*
 * Splits the file's text into lines, each with its own line end, and files them under a preamble
 * and a list of sections, with maps from upper-cased names to positions. Set checks the names and
 * the value, looks up section and key in the maps, then rewrites a line or goes through AddSection
 * and AddKey; Text joins the lines again in the same order. The maps hold indices rather than
 * pointers because the vectors grow, and an insertion has to leave the indices already stored
 * correct.
 */
#include "persist/ProfileDocument.h"

#include "core/Text.h"
#include "persist/ProfileLines.h"

namespace qv::profile {
namespace {

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace

ProfileDocument::ProfileDocument(std::string_view all) {
    bool eolKnown = false;
    size_t start = 0;
    while (start < all.size()) {
        const size_t nl = all.find('\n', start);
        Line l;
        if (nl == std::string_view::npos) {
            l.text = all.substr(start);
            start = all.size();
        } else {
            size_t end = nl;
            // Without the test end > start, a text beginning with a line feed would be examined
            // one place before its start.
            if (end > start && all[end - 1] == '\r') --end;
            l.text = all.substr(start, end - start);
            l.eol = all.substr(end, nl + 1 - end);
            start = nl + 1;
            if (!eolKnown) {
                eol_ = l.eol;
                eolKnown = true;
            }
        }
        std::string_view name, key;
        if (SectionOf(l.text, name)) {
            // The name is a view into l.text, so it has to be used before the line is moved away.
            // try_emplace leaves an earlier section of the same name in charge.
            first_.try_emplace(Upper(name), sections_.size());
            sections_.push_back(Section{std::move(l), {}, {}});
        } else if (sections_.empty()) {
            preamble_.push_back(std::move(l));
        } else {
            Section& s = sections_.back();
            if (KeyOf(l.text, key)) s.keys.try_emplace(Upper(key), s.body.size());
            s.body.push_back(std::move(l));
        }
    }
}

ProfileDocument::Line* ProfileDocument::LastLine() {
    if (!sections_.empty()) {
        Section& s = sections_.back();
        return s.body.empty() ? &s.header : &s.body.back();
    }
    return preamble_.empty() ? nullptr : &preamble_.back();
}

ProfileDocument::Section& ProfileDocument::AddSection(std::string_view name) {
    if (Line* last = LastLine()) {
        // If the file ends in "[A]" with no line end, that header gets one here, and a blank line
        // follows it; otherwise the new header would run on from the old one.
        if (last->eol.empty()) last->eol = eol_;
        if (!TrimProfileBlanks(last->text).empty()) {
            if (sections_.empty())
                preamble_.push_back(Line{"", eol_});
            else
                sections_.back().body.push_back(Line{"", eol_});
        }
    }
    first_.try_emplace(Upper(name), sections_.size());
    sections_.push_back(Section{Line{"[" + std::string(name) + "]", eol_}, {}, {}});
    return sections_.back();
}

void ProfileDocument::AddKey(Section& s, std::string_view key, std::string_view value) {
    // After the section's last non-blank line, so blank separators stay below it. The
    // lines it goes before are blank, so no key's index moves.
    size_t insert = s.body.size();
    while (insert > 0 && TrimProfileBlanks(s.body[insert - 1].text).empty()) --insert;
    Line& before = insert > 0 ? s.body[insert - 1] : s.header;
    // Done before the insertion, which can move the body's lines and leave this reference
    // dangling.
    if (before.eol.empty()) before.eol = eol_;
    s.body.insert(s.body.begin() + static_cast<long>(insert), Line{std::string(key) + "=" + std::string(value), eol_});
    s.keys.try_emplace(Upper(key), insert);
}

std::string ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view sec = TrimProfileBlanks(section), k = TrimProfileBlanks(key);
    if (sec.empty() || sec.find(']') != std::string_view::npos || HasLineBreak(sec))
        return "the section name \"" + std::string(section) + "\" cannot be stored";
    if (k.empty() || k.find('=') != std::string_view::npos || k[0] == '[' || HasLineBreak(k))
        return "the key \"" + std::string(key) + "\" cannot be stored";
    if (HasLineBreak(value)) return "a value for " + std::string(k) + " cannot hold a line break";

    // Nothing has been altered above this point, so a refused name or value leaves no empty
    // section behind.
    const auto found = first_.find(Upper(sec));
    Section& s = found != first_.end() ? sections_[found->second] : AddSection(sec);
    const auto at = s.keys.find(Upper(k));
    if (at == s.keys.end()) {
        AddKey(s, k, value);
    } else {
        std::string& line = s.body[at->second].text;
        // Keeps the line up to its first "=": "Sound = True" set to "False" becomes "Sound
        // =False".
        line = line.substr(0, line.find('=') + 1) + std::string(value);
    }
    return "";
}

std::string ProfileDocument::Text() const {
    std::string all;
    auto put = [&all](const Line& l) {
        all += l.text;
        all += l.eol;
    };
    for (const Line& l : preamble_) put(l);
    for (const Section& s : sections_) {
        put(s.header);
        for (const Line& l : s.body) put(l);
    }
    return all;
}

}  // namespace qv::profile
