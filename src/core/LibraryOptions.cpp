/*
 * Reads and writes the library options as text, driven by one table that pairs each key with its
 * range and with a getter and setter on Settings. The public functions look a key up without
 * regard to case and then work through its row. Row order is also the key order that
 * LibraryOptionKeys hands out. The setters do not check the number they get; the tests on text and
 * range come before them in SetLibraryOption.
 */
#include "core/LibraryOptions.h"

#include <charconv>

#include "core/Text.h"

namespace qv {
namespace {

// One key: a flag, or a figure in a range, with where it lives in the settings.
struct KeyEntry {
    const char* key;
    // A figure may start at 0, as SheEnergyReserve does with 0 to 1000, because its maximum still
    // tells it from a flag.
    int minimum, maximum;  // both 0 for a flag
    // Plain function pointers, so the lambdas in the table cannot capture anything.
    int (*get)(const Settings&);
    void (*set)(Settings&, int);
};

int Flag(bool b) {
    return b ? 1 : 0;
}

const std::vector<KeyEntry>& Table() {
    // Built on the first call and kept for the program's life, so the row pointers Find returns
    // stay valid.
    static const std::vector<KeyEntry> table = {
        {"TorZorakis", 1, 3, [](const Settings& s) { return static_cast<int>(s.TorZorakis); },
         [](Settings& s, int v) { s.TorZorakis = static_cast<TorpedoesPerEnemy>(v); }},
        {"TorSpread", 0, 0, [](const Settings& s) { return Flag(s.TorSpread); },
         [](Settings& s, int v) { s.TorSpread = v != 0; }},
        {"TorSpreadType", 1, 2, [](const Settings& s) { return static_cast<int>(s.TorSpreadType); },
         [](Settings& s, int v) { s.TorSpreadType = static_cast<SpreadType>(v); }},
        {"TorSpreadZorakis", 1, 9, [](const Settings& s) { return s.TorSpreadZorakis; },
         [](Settings& s, int v) { s.TorSpreadZorakis = v; }},
        {"TorZorakiStarbase", 0, 0, [](const Settings& s) { return Flag(s.TorZorakiStarbase); },
         [](Settings& s, int v) { s.TorZorakiStarbase = v != 0; }},
        {"TorZSBAmount", 1, 3, [](const Settings& s) { return static_cast<int>(s.TorZSBAmount); },
         [](Settings& s, int v) { s.TorZSBAmount = static_cast<BaseTorpedoes>(v); }},
        {"TorZSBFireDisabled", 0, 0, [](const Settings& s) { return Flag(s.TorZSBFireDisabled); },
         [](Settings& s, int v) { s.TorZSBFireDisabled = v != 0; }},
        {"SheLevel", 1, 3, [](const Settings& s) { return static_cast<int>(s.SheLevel); },
         [](Settings& s, int v) { s.SheLevel = static_cast<ShieldLevelOption>(v); }},
        // The frequency also enables or disables the panel's "SHE" box.
        {"SheFrequency", 1, 3, [](const Settings& s) { return static_cast<int>(s.SheFrequency); },
         [](Settings& s, int v) { ChooseShieldFrequency(s, static_cast<ShieldFrequency>(v)); }},
        {"SheEnergyReserve", 0, 1000, [](const Settings& s) { return s.SheEnergyReserve; },
         [](Settings& s, int v) { s.SheEnergyReserve = v; }},
        {"PhaKillOrDisable", 1, 2, [](const Settings& s) { return static_cast<int>(s.PhaKillOrDisable); },
         [](Settings& s, int v) { s.PhaKillOrDisable = static_cast<PhaserRule>(v); }},
        {"PhaZorakiStarbase", 0, 0, [](const Settings& s) { return Flag(s.PhaZorakiStarbase); },
         [](Settings& s, int v) { s.PhaZorakiStarbase = v != 0; }},
        {"PhaZSBEnergyFire", 0, 2000, [](const Settings& s) { return s.PhaZSBEnergyFire; },
         [](Settings& s, int v) { s.PhaZSBEnergyFire = v; }},
        // The hidden box behind "SHE": the box itself follows it while it is enabled.
        {"ComAutoSHE", 0, 0, [](const Settings& s) { return Flag(s.ComputerSHERemembered); },
         [](Settings& s, int v) {
             // The wish is stored even while the box is disabled: "True" then leaves the box off
             // but still reads back as "True". SheFrequency stands earlier in the table, so a walk
             // in order settles the enabled state first.
             s.ComputerSHERemembered = v != 0;
             s.ComputerSHE = s.ComputerSHEEnabled && s.ComputerSHERemembered;
         }},
        {"ComAutoLRS", 0, 0, [](const Settings& s) { return Flag(s.ComputerLRS); },
         [](Settings& s, int v) { s.ComputerLRS = v != 0; }},
    };
    return table;
}

const KeyEntry* Find(const std::string& key) {
    for (const KeyEntry& e : Table())
        if (EqualsNoCase(e.key, key)) return &e;
    return nullptr;
}

}  // namespace

const std::vector<std::string>& LibraryOptionKeys() {
    // Copied from the table once, on the first call; later calls return the same list.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const KeyEntry& e : Table()) k.emplace_back(e.key);
        return k;
    }();
    return keys;
}

std::string LibraryOptionKey(const std::string& key) {
    const KeyEntry* e = Find(key);
    return e ? e->key : "";
}

std::string LibraryOptionValue(const Settings& s, const std::string& key) {
    const KeyEntry* e = Find(key);
    if (!e) return "";
    const int v = e->get(s);
    if (e->minimum == 0 && e->maximum == 0) return v ? "True" : "False";
    return Trim(v);
}

bool SetLibraryOption(Settings& s, const std::string& key, const std::string& value) {
    const KeyEntry* e = Find(key);
    if (!e) return false;
    // Flags take the two words in any mix of capitals and nothing else; "1" is refused.
    if (e->minimum == 0 && e->maximum == 0) {
        if (EqualsNoCase(value, "True"))
            e->set(s, 1);
        else if (EqualsNoCase(value, "False"))
            e->set(s, 0);
        else
            return false;
        return true;
    }
    int v = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // from_chars skips no blanks and stops at the first character that is not part of the number,
    // so the end test refuses "2x", and the error code an empty or overflowing text. "1001" for
    // SheEnergyReserve parses but fails the range. The setter runs only after these tests, so a
    // refusal changes nothing.
    if (ec != std::errc() || end != value.data() + value.size() || v < e->minimum || v > e->maximum) return false;
    e->set(s, v);
    return true;
}

}  // namespace qv
