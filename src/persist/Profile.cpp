/*
 * Looks up and changes values in profile text. ProfileFile reads the file once, notes where each
 * section lies and indexes a section's keys when it is first asked for, so repeated look-ups stay
 * cheap. GetPrivateProfileString builds one for a single look-up, so loops are better served by
 * keeping a ProfileFile. Writing takes another path: it reads the file afresh, edits it as a
 * ProfileDocument and replaces it, so an existing ProfileFile does not see the change.
 */
#include "persist/Profile.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "core/Text.h"
#include "persist/ProfileDocument.h"
#include "persist/ProfileLines.h"
#include "persist/SafeFile.h"

namespace qv {

using profile::KeyOf;
using profile::SectionOf;
using profile::ThroughBuffer;
using profile::TrimProfileBlanks;

ProfileFile::ProfileFile(const std::string& file) {
    problem_ = profile::ReadProfileText(file, text_);
    if (!problem_.empty()) text_.clear();
    // Only where each section's body lies: a look-up reads its own section's lines.
    Body* open = nullptr;  // the body being measured, while its section is the first of its name
    std::string_view name;
    profile::EachHeaderLine(text_, [&](std::string_view line, size_t at) {
        if (!SectionOf(line, name)) return;
        // A header of any name ends the open body. With sections A, B and A again, the second A
        // closes B but opens nothing, so its keys are not found.
        if (open) open->end = at;
        // Adding to a std::map does not move its entries, so the pointer kept in open stays valid.
        auto [where, fresh] = sections_.try_emplace(Upper(name));
        open = fresh ? &where->second : nullptr;
        if (open) {
            // The body starts after the header's line break; the limit matters when the header
            // ends the file without one.
            open->begin = std::min(at + line.size() + 1, text_.size());
            open->end = text_.size();
        }
    });
}

const ProfileFile::Line* ProfileFile::Find(const Body& body, std::string_view key) const {
    // The index is filled inside a const call, so threads sharing one ProfileFile need their own
    // locking.
    if (!body.indexed) {
        body.indexed = true;
        std::string_view k;
        profile::EachLine(text_, body.begin, body.end, [&](std::string_view line, size_t at) {
            if (KeyOf(line, k)) body.keys.try_emplace(Upper(k), Line{at, line.size()});
            return true;
        });
    }
    const auto found = body.keys.find(Upper(TrimProfileBlanks(key)));
    return found == body.keys.end() ? nullptr : &found->second;
}

std::string ProfileFile::Get(std::string_view section, std::string_view key, std::string_view def) const {
    const auto s = sections_.find(Upper(TrimProfileBlanks(section)));
    // Defaults pass through the same buffer as stored values, so a long one is cut too.
    if (s == sections_.end()) return ThroughBuffer(def);
    const Line* line = Find(s->second, key);
    if (!line) return ThroughBuffer(def);
    return ThroughBuffer(profile::ValueOf(std::string_view(text_).substr(line->at, line->size)));
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    const std::string& file) {
    return ProfileFile(file).Get(section, key, def);
}

std::string WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                                      const std::string& file) {
    std::string text;
    if (std::string why = profile::ReadProfileText(file, text); !why.empty()) return why;
    profile::ProfileDocument doc(text);
    if (std::string why = doc.Set(section, key, value); !why.empty()) return why;
    return ReplaceFile(file, doc.Text());
}

// Reading stops at the first character that does not fit: " -2.5.1" gives -2.5 and "1e3" gives 1.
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
    // A lone sign or point has no digits and reads as 0.
    if (!digits) return 0;
    try {
        return std::stod(num);
    } catch (const std::exception&) {
        return 0;  // out of range of a double: no number a setting could mean
    }
}

}  // namespace qv
