/*
 * Checks a message script and gathers its faults as lines of text instead of stopping at the
 * first. CheckMessageFile loads the file into a map of sections through ReadRaw and hands each one
 * to CheckSection, which turns the counted keys into Entry records, tests every entry on its own
 * and then walks the sets with Reach. The order matters: the flags and treaties of the whole
 * section must be collected before an entry can be called impossible, and the impossible entries
 * must be known before the walk, which skips them. ScriptSectionsOf draws the list of required
 * sections from a solar systems file.
 */
#include "planets/ScriptCheck.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <map>
#include <set>

#include "core/Text.h"
#include "persist/Profile.h"
#include "planets/MessageScript.h"
#include "planets/SolarSetup.h"

namespace qv {
namespace {

// A text shorter than the prefix simply compares unequal, because substr stops at the end of the
// text.
bool StartsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

long Val(std::string_view s) {
    return static_cast<long>(ProfileNumber(s));
}

// Names are folded to upper case on reading, so every later lookup must use upper case too.
struct RawScript {
    // section (upper case) -> key (upper case) -> value.
    std::map<std::string, std::map<std::string, std::string>> values;
    std::vector<std::string> faults;
};

// A faulty line is noted and reading goes on. Keys before the first header land in the section
// with the empty name, and a header without keys makes no section at all, so CheckMessageFile
// reports it as missing.
RawScript ReadRaw(const std::string& path) {
    RawScript raw;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        raw.faults.push_back(path + ": cannot be read");
        return raw;
    }
    std::string line, section;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string t = TrimBlanks(line);
        if (t.empty() || t[0] == ';') continue;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (t[0] == '[') {
            // Without a closing bracket, find gives npos and the rest of the line becomes the
            // name.
            section = Upper(t.substr(1, t.find(']') - 1));
            continue;
        }
        const size_t eq = t.find('=');
        if (eq == std::string::npos) {
            raw.faults.push_back(where + "a line without '='");
            continue;
        }
        const std::string key = Upper(TrimBlanks(t.substr(0, eq)));
        const std::string value = TrimBlanks(t.substr(eq + 1));
        // The value is still stored whole, so the later checks see text beyond the limit.
        if (value.size() > kProfileBuffer - 1) raw.faults.push_back(where + key + " is longer than 254 characters");
        if (raw.values[section].count(key)) raw.faults.push_back(where + key + " is given twice");
        // When a key is repeated, the last value is the one checked.
        raw.values[section][key] = value;
    }
    return raw;
}

// "Messages" + set, "Responses" + set, "Beam" + set + "Messages". Entry keys end in
// their number, which tells "MessageSalute1" from a count of the set "alute1".
bool IsCountKey(const std::string& key, std::string& prefix, char& kind) {
    if (!key.empty() && std::isdigit(static_cast<unsigned char>(key.back()))) return false;
    // Matches a head and a tail and keeps what lies between as the set's name: "BEAMBACKMESSAGES"
    // gives "BACK" and kind 'B', plain "MESSAGES" gives the empty name. The size test keeps head
    // and tail from overlapping.
    auto cut = [&](const char* head, const char* tail, char k) {
        const std::string h = head, tl = tail;
        if (key.size() < h.size() + tl.size() || key.compare(0, h.size(), h) != 0 ||
            key.compare(key.size() - tl.size(), tl.size(), tl) != 0)
            return false;
        prefix = key.substr(h.size(), key.size() - h.size() - tl.size());
        kind = k;
        return true;
    };
    return cut("BEAM", "MESSAGES", 'B') || cut("MESSAGES", "", 'M') || cut("RESPONSES", "", 'R');
}

// One message, landing party's message or response as the checker reads it.
struct Entry {
    std::string key;
    char kind = 'M';                      // 'M' message, 'B' beam-down message, 'R' response
    std::vector<std::string> conditions;  // the two characters of each leading "%" code
    std::vector<std::string> codes;       // the codes between stars
    bool gift = false;                    // a "^" upgrade
    bool box = false;                     // shown in a message box
    // Compares by number, but only when both characters are digits, so a wait such as "W5" never
    // passes for a number.
    bool HasCondition(int n) const {
        return std::any_of(conditions.begin(), conditions.end(), [n](const std::string& c) {
            return c.size() == 2 && std::isdigit(static_cast<unsigned char>(c[0])) &&
                   std::isdigit(static_cast<unsigned char>(c[1])) && Val(c) == n;
        });
    }
    bool HasCode(const std::string& code) const { return std::find(codes.begin(), codes.end(), code) != codes.end(); }
};

// Takes the text by value because the leading codes are eaten off it. "%31%W5Hello" leaves the
// conditions "31" and "W5" and the text "Hello".
Entry ReadEntry(const std::string& key, char kind, std::string text) {
    Entry e;
    e.key = key;
    e.kind = kind;
    while (!text.empty() && text[0] == '%') {
        e.conditions.push_back(Upper(text.substr(1, 2)));
        // The min covers a text that ends inside a code, such as a lone "%", which yields an empty
        // condition and ends the loop.
        text.erase(0, std::min<size_t>(3, text.size()));
    }
    // A caption is recognised only right after the conditions and never in a response. For
    // "$BOX$Hello" the second "$" is at 4, so three characters from 1 are compared with "BOX".
    if (kind != 'R' && !text.empty() && text[0] == '$') {
        const size_t end = text.find('$', 1);
        e.box = EqualsNoCase(text.substr(1, end == std::string::npos ? std::string::npos : end - 1), "BOX");
    }
    for (const std::string& c : StarCodes(text)) e.codes.push_back(c);
    e.gift = kind != 'R' && text.find('^') != std::string::npos;
    return e;
}

// What a whole section does anywhere: the flags it sets and whether it forms treaties.
struct SectionFacts {
    std::set<char> flagsSet;
    bool treaty = false;
};

// Why the leading conditions of an entry can never all hold; empty when they can.
std::string Impossible(const Entry& e, const SectionFacts& facts) {
    // The tests run in order and the first reason found is returned, so an entry with several
    // contradictions gets one line.
    if (std::find(e.conditions.begin(), e.conditions.end(), "00") != e.conditions.end())
        return "its condition %00 never holds";
    // Conditions 31 to 37 ask for flags A to G set, 38 to 44 for the same flags clear. "%33" with
    // "%40" therefore contradicts itself over flag C, and "%33" alone fails when no entry of the
    // section carries the code SFC.
    for (int f = 0; f < 7; ++f) {
        const char letter = static_cast<char>('A' + f);
        if (e.HasCondition(31 + f) && e.HasCondition(38 + f))
            return std::string("it asks for flag ") + letter + " set and clear";
        if (e.HasCondition(31 + f) && !facts.flagsSet.count(letter))
            return std::string("flag ") + letter + " is never set in this section";
    }
    if (e.HasCondition(45) && e.HasCondition(46)) return "it asks for a treaty and for none";
    if (e.HasCondition(45) && !facts.treaty) return "no treaty is ever formed in this section";
    for (int k = 1; k <= 5; ++k)
        if (e.HasCondition(9 + k) && e.HasCondition(14 + k)) return "it asks for an upgrade made and not made";
    // Starts from all four levels and lets each energy condition strike out those it excludes.
    // "%24" and "%25" together leave 2 and 3; "%20" and "%24" leave 0 and then nothing, which is
    // the contradiction.
    std::set<int> levels = {0, 1, 2, 3};
    auto keep = [&levels](std::set<int> allowed) {
        std::set<int> both;
        for (int l : levels)
            if (allowed.count(l)) both.insert(l);
        levels = both;
    };
    for (int n = 20; n <= 23; ++n)
        if (e.HasCondition(n)) keep({n - 20});
    if (e.HasCondition(24)) keep({1, 2, 3});
    if (e.HasCondition(25)) keep({2, 3});
    if (levels.empty()) return "its energy levels contradict each other";
    if (e.HasCondition(51) && (e.HasCondition(47) || e.HasCondition(48) || e.HasCondition(49) || e.HasCondition(50)))
        return "it asks for a sound ship and a damaged one";
    return "";
}

// Waits and response codes where they do nothing.
void CheckPlaces(const Entry& e, const std::set<std::string>& messageSets, std::vector<std::string>& faults,
                 const std::string& in) {
    // In a message only the first leading condition can be a wait: "%W5%31" passes, "%31%W5" is
    // reported.
    for (size_t i = 0; i < e.conditions.size(); ++i) {
        if (e.conditions[i].empty() || e.conditions[i][0] != 'W') continue;
        if (e.kind == 'R')
            faults.push_back(in + e.key + ": a response does not wait (%" + e.conditions[i] + ")");
        else if (e.kind == 'B')
            faults.push_back(in + e.key + ": a landing party's message does not wait (%" + e.conditions[i] + ")");
        else if (i > 0)
            faults.push_back(in + e.key + ": the wait %" + e.conditions[i] +
                             " comes after another code and is ignored");
    }
    if (e.kind != 'R') return;
    // All the codes are read for the next set before the R codes are judged, so it does not matter
    // which comes first in the text. Of several M codes the last counts.
    std::string next;
    for (const std::string& c : e.codes)
        if (StartsWith(c, "M")) next = Upper(c.substr(1));
    for (const std::string& c : e.codes)
        if (StartsWith(c, "R") && messageSets.count(next))
            faults.push_back(in + e.key + ": the code " + c + " is lost, the next message sets the responses");
}

// Gifts that come back on every visit, trades that do not check or use up their cost.
void CheckGifts(const Entry& e, std::vector<std::string>& faults, const std::string& in) {
    // Costs are split in two because they are judged differently: the resource "TI" is time, any
    // other name after "-" comes from the stores. Signs without a name are left out here, as
    // CheckSection reports them.
    bool gives = e.gift, takesStores = false, takesTime = false;
    for (const std::string& c : e.codes) {
        if (StartsWith(c, "+") && !ResourceName(c).empty()) gives = true;
        if (StartsWith(c, "FALL") || StartsWith(c, "FS") || StartsWith(c, "F!S")) gives = true;
        if (StartsWith(c, "-") && !ResourceName(c).empty()) (ResourceName(c) == "TI" ? takesTime : takesStores) = true;
    }
    // A gift is once-only when the same entry asks for a flag to be clear and also sets it, for
    // instance "%38" together with SFA. Two different flags do not count.
    bool once = false;
    for (int f = 0; f < 7; ++f)
        once = once || (e.HasCondition(38 + f) && e.HasCode(std::string("SF") + static_cast<char>('A' + f)));
    if (gives && !takesStores && !takesTime && !once)
        faults.push_back(in + e.key + " gives on every visit: a gift needs its once-only flag");
    if (gives && takesStores && e.kind == 'R')
        faults.push_back(in + e.key +
                         " is a trade whose cost is not checked (a response never tests the ship's stores)");
    // What remains here is a trade paid from the stores alone, with no flag to end it; any cost in
    // time excuses it. A response can earn both this line and the one before.
    if (gives && (takesStores || takesTime) && !once && !takesTime)
        faults.push_back(in + e.key + " is a trade that never runs dry and costs no time");
    if (e.HasCode("TREATY") && !e.HasCondition(46))
        faults.push_back(in + e.key + " forms a treaty without checking that none is in force");
}

// The sets a visit can reach, followed the way the interpreter moves between them.
struct Reach {
    // The walk reads these with [] only after count has found the name, so it never adds a set
    // that CheckSection would then report as unreachable.
    std::map<std::string, std::vector<Entry>> messages, beams, responses;
    std::map<std::string, std::string> impossible;  // entry key -> why
    std::set<std::string> prefixes, shown, beamsShown, responded;
    std::map<std::string, std::string> answersNothing;  // response set -> the first entry that leads there

    bool Possible(const Entry& e) const { return !impossible.count(e.key); }

    // The prefix in force: the phaser set and the landing party follow from it.
    void Prefix(const std::string& p) {
        // Each prefix is followed once, which also ends the recursion between Prefix, Show and
        // Shown when sets lead back to each other.
        if (!prefixes.insert(p).second) return;
        const std::string beam = beams.count(p) ? p : "";
        if (beams.count(beam) && beamsShown.insert(beam).second)
            for (const Entry& e : beams[beam])
                if (Possible(e)) Shown(e, p);
        // The prefix's own phaser set goes before the common one: "BACK" tries "BACKPHASER" and
        // falls back to "PHASER".
        Show(messages.count(p + "PHASER") ? p + "PHASER" : "PHASER");
    }
    // A message set that the timer speaks from.
    void Show(const std::string& set) {
        // The prefix takes effect even when no message set has this name, since beam-down and
        // phaser messages still depend on it.
        Prefix(set);
        if (!messages.count(set) || !shown.insert(set).second) return;
        for (const Entry& e : messages[set])
            if (Possible(e)) Shown(e, set);
    }
    // Follows what one message leads to. Its M code moves only the prefix, while its answers stay
    // those of the set it was spoken from unless an R code names others.
    void Shown(const Entry& e, const std::string& prefix) {
        // The marker cannot be an empty string, because that is the name of the plain response
        // set. An R code in a box still replaces it.
        std::string answer = e.box ? std::string("\x01") : prefix;  // a box leaves the responses as they were
        for (const std::string& c : e.codes) {
            if (StartsWith(c, "M")) Prefix(Upper(c.substr(1)));
            if (StartsWith(c, "R")) answer = Upper(c.substr(1));
        }
        if (answer == "\x01") return;
        if (!responses.count(answer)) {
            // emplace keeps the entry that was found first and ignores later ones.
            answersNothing.emplace(answer, e.key);
            return;
        }
        Respond(answer);
    }
    void Respond(const std::string& set) {
        if (!responses.count(set) || !responded.insert(set).second) return;
        for (const Entry& e : responses[set]) {
            if (!Possible(e)) continue;
            // Without an M code, the conversation goes on in the message set that shares the
            // response set's name.
            std::string next = set;
            for (const std::string& c : e.codes) {
                if (StartsWith(c, "M")) next = Upper(c.substr(1));
                if (StartsWith(c, "R")) Respond(Upper(c.substr(1)));
            }
            Show(next);
        }
    }
};

// Works in passes: collect the entries and facts, judge each entry, walk the visit, then compare
// what was reached and named with what exists.
void CheckSection(const std::string& section, const std::map<std::string, std::string>& keys,
                  std::vector<std::string>& faults) {
    const std::string in = "[" + section + "] ";
    Reach reach;
    SectionFacts facts;
    std::set<std::string> toMessages, toResponses;
    std::vector<Entry> entries;
    for (auto& [key, value] : keys) {
        std::string prefix;
        char kind = 'M';
        if (!IsCountKey(key, prefix, kind)) continue;
        const long count = Val(value);
        if (count < 1) faults.push_back(in + key + " counts no entries");
        auto& sets = kind == 'M' ? reach.messages : kind == 'R' ? reach.responses : reach.beams;
        // The set is created even when its count is below 1, so it still counts as existing and
        // must still be reachable.
        std::vector<Entry>& set = sets[prefix];
        // "MESSAGESBACK" with the value 3 calls for MESSAGEBACK1 to MESSAGEBACK3;
        // "BEAMBACKMESSAGES" calls for BEAMBACK1 and so on.
        const std::string base = kind == 'B' ? "BEAM" + prefix : (kind == 'M' ? "MESSAGE" : "RESPONSE") + prefix;
        for (long n = 1; n <= count; ++n) {
            const std::string k = base + std::to_string(n);
            auto it = keys.find(k);
            if (it == keys.end()) {
                faults.push_back(in + k + " is missing");
                continue;
            }
            const std::string text = DropConditions(it->second);
            if (TrimBlanks(std::string_view(text).substr(0, text.find_first_of("*^"))).empty())
                faults.push_back(in + k + " shows nothing");
            Entry e = ReadEntry(k, kind, it->second);
            for (const std::string& code : e.codes) {
                if ((code[0] == '+' || code[0] == '-') && ResourceName(code).empty())
                    faults.push_back(in + k + ": the code " + code + " has no resource");
                if (code[0] == 'M') toMessages.insert(Upper(code.substr(1)));
                if (code[0] == 'R') toResponses.insert(Upper(code.substr(1)));
                if (StartsWith(code, "SF") && code.size() > 2)
                    facts.flagsSet.insert(static_cast<char>(std::toupper(static_cast<unsigned char>(code[2]))));
                if (code == "TREATY") facts.treaty = true;
            }
            set.push_back(e);
            entries.push_back(e);
        }
    }
    std::set<std::string> messageSets;
    for (auto& [set, list] : reach.messages) messageSets.insert(set);
    for (const Entry& e : entries) {
        const std::string why = Impossible(e, facts);
        if (!why.empty()) {
            reach.impossible[e.key] = why;
            faults.push_back(in + e.key + (e.kind == 'R' ? " can never be offered: " : " can never be chosen: ") + why);
        }
        CheckPlaces(e, messageSets, faults, in);
        CheckGifts(e, faults, in);
    }
    // Entering orbit speaks from the first-visit, Back and Returned sets (Terra's
    // home planet from the Earth ones); Hail opens its responses at any time.
    for (const char* start : {"", "BACK", "RETURNED", "EARTH", "EARTHBACK", "EARTHRETURNED"}) reach.Show(start);
    reach.Respond("HAIL");
    for (auto& [set, list] : reach.messages)
        if (!reach.shown.count(set)) faults.push_back(in + "the set Messages" + set + " can never be reached");
    for (auto& [set, list] : reach.beams)
        if (!reach.beamsShown.count(set)) faults.push_back(in + "the set Beam" + set + "Messages can never be reached");
    for (auto& [set, list] : reach.responses)
        if (!reach.responded.count(set)) faults.push_back(in + "the set Responses" + set + " can never be reached");
    // A switch is accepted when any of the three kinds has the name, since a prefix may serve
    // landing party messages or responses alone.
    for (const std::string& to : toMessages)
        if (!reach.messages.count(to) && !reach.beams.count(to) && !reach.responses.count(to))
            faults.push_back(in + "a message switches to the set " + to + ", which does not exist");
    for (const std::string& to : toResponses)
        if (!reach.responses.count(to))
            faults.push_back(in + "a message answers with the set " + to + ", which does not exist");
    // Sets named by an R code are passed over, as the loop above has already reported them.
    for (auto& [set, key] : reach.answersNothing)
        if (!toResponses.count(set))
            faults.push_back(in + key + " shows the Respond button, but there is no set Responses" + set);
}

}  // namespace

// Every section in the file is checked, including those not asked for. An unreadable file gives
// its own line and then one for each required section.
std::vector<std::string> CheckMessageFile(const std::string& path, const std::vector<std::string>& sections) {
    RawScript raw = ReadRaw(path);
    std::vector<std::string> faults = raw.faults;
    for (const std::string& s : sections)
        if (!raw.values.count(Upper(s))) faults.push_back("[" + s + "] is missing");
    for (auto& [section, keys] : raw.values) CheckSection(section, keys, faults);
    return faults;
}

// The set of names removes duplicates and sorts them as text. A file that does not open yields an
// empty list.
std::vector<std::string> ScriptSectionsOf(const std::string& solarPath) {
    SolarFile file(solarPath);
    std::set<std::string> names;
    while (file.IsOpen() && !file.AtEnd()) {
        SolarSystem sys;
        try {
            file.Next(sys);
        } catch (const std::exception&) {
            break;  // the systems before a record that cannot be read still count
        }
        // Planets are numbered from 1, and the count from the file is capped at 10 before it is
        // used as an index.
        for (int p = 1; p <= std::min<int>(sys.PlanetCount, 10); ++p) names.insert(ScriptSection(sys.Planets[p].Code));
    }
    return {names.begin(), names.end()};
}

}  // namespace qv
