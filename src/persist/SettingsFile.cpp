/*
 * Moves options between the game's Settings and the settings file, driven by the table kKeys,
 * whose entries pair a key and a scope with a getter that makes text and a setter that judges it.
 * The write functions collect the texts in a ProfileBatch and commit once; the read functions take
 * one reading of the file and pass its values to the setters. Reading a configuration that is not
 * stored yet first writes the options in use under its name, so a read can also change the file.
 * Library options have a section of their own, the configuration's name followed by " Lib".
 */
#include "persist/SettingsFile.h"

#include <cmath>

#include "core/Constants.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "persist/Names.h"
#include "persist/OptionsEffect.h"
#include "persist/Profile.h"
#include "persist/ProfileBatch.h"
#include "persist/SafeName.h"
#include "persist/UserFolders.h"

namespace qv {
namespace {

constexpr const char* kGeneral = "General";
constexpr int kPlacedWindows = 14;
// The largest font size the log is given; a bigger stored one is taken as damage.
constexpr double kLargestFont = 200;

std::string FlagText(bool b) {
    return b ? "True" : "False";
}
bool TakeFlag(bool& b, const std::string& v) {
    const int f = ParseTrueFalse(v);
    // 32767 is ParseTrueFalse's answer for a text it does not know; the flag then keeps its value.
    if (f == 32767) return false;
    b = f != 0;
    return true;
}

// A whole number of the value's own digits, as the controls take them: a text that
// is no number leaves the control as it was.
bool WholeNumber(const std::string& v, long long low, long long high, long long& out) {
    const std::string t = TrimBlanks(v);
    if (t.empty()) return false;
    size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return false;
    // At most 13 digits pass, since j - i may run from 0 to 12, so std::stoll below cannot
    // overflow. A point is refused like a letter: "8.5" is no whole number.
    for (size_t j = i; j < t.size(); ++j)
        if (t[j] < '0' || t[j] > '9' || j - i > 12) return false;
    const long long n = std::stoll(t);
    if (n < low || n > high) return false;
    out = n;
    return true;
}

bool TakeColour(int32_t& c, const std::string& v) {
    long long n = 0;
    // The upper limit is 2^24 - 1, so the cast to int32_t loses nothing.
    if (!WholeNumber(v, 0, 16777215, n)) return false;
    c = static_cast<int32_t>(n);
    return true;
}

template <typename E>
bool TakeOption(E& e, const std::string& v, int count) {
    long long n = 0;
    // Options are numbered from 1, and count is the highest number allowed: with a count of 2, "3"
    // is refused and e keeps its value.
    if (!WholeNumber(v, 1, count, n)) return false;
    e = static_cast<E>(n);
    return true;
}

bool TakeNumber(int& x, const std::string& v, int low, int high) {
    long long n = 0;
    if (!WholeNumber(v, low, high, n)) return false;
    x = static_cast<int>(n);
    return true;
}

std::string NumberText(double x) {
    // A whole size such as 12.0 is written "12". The limit of 1e9 keeps infinity and huge values
    // away from the cast.
    if (x == std::floor(x) && std::fabs(x) < 1e9) return std::to_string(static_cast<long long>(x));
    std::string t = Trim(x);
    // A fraction that comes back as ".5" is stored as "0.5".
    if (!t.empty() && t[0] == '.') t = "0" + t;
    return t;
}

template <typename E>
std::string OptionText(E e) {
    return std::to_string(static_cast<int>(e));
}

// The digit at position i belongs to Messages[i], the same order in which TakeMessages reads them
// back.
std::string MessagesText(const Settings& s) {
    std::string t;
    for (bool on : s.Messages) t += on ? '1' : '0';
    return t;
}

// A digit that is missing, or is not "1", switches its message off; a value that
// was never written shows them all.
bool TakeMessages(Settings& s, const std::string& v) {
    // A stored "101" switches on messages 0 and 2 and switches off message 1 and those from 3 on.
    const std::string digits = v == kNotUsed ? std::string(kSwitchableMessages, '1') : v;
    for (int i = 0; i < kSwitchableMessages; ++i)
        s.Messages[i] = i < static_cast<int>(digits.size()) && digits[i] == '1';
    return true;
}

std::string ReportsText(const Settings& s) {
    std::string t;
    if (s.ReportGeneral) t += 'G';
    if (s.ReportZoraki) t += 'Z';
    if (s.ReportDamage) t += 'D';
    if (s.ReportStarbase) t += 'S';
    return t;
}

// The order of the letters does not matter, but their case does: "SD" switches on the starbase and
// damage reports and switches the other two off.
bool TakeReports(Settings& s, const std::string& v) {
    s.ReportGeneral = v.find('G') != std::string::npos;
    s.ReportZoraki = v.find('Z') != std::string::npos;
    s.ReportDamage = v.find('D') != std::string::npos;
    s.ReportStarbase = v.find('S') != std::string::npos;
    return true;
}

bool TakeFontSize(Settings& s, const std::string& v) {
    const std::string t = TrimBlanks(v);
    // Only digits and points reach ProfileNumber, so a sign or an exponent is refused before any
    // conversion. The range test below then turns away "0" and "200.5" but lets "200" through.
    if (t.empty() || t.find_first_not_of("0123456789.") != std::string::npos) return false;
    const double size = ProfileNumber(t);
    if (size <= 0 || size > kLargestFont) return false;
    s.OutputFontSize = size;
    return true;
}

bool TakeBackGround(Settings& s, const std::string& v) {
    // The spelling must match exactly; "color" is refused and the background stays as it was.
    if (v != "Color" && v != "Picture" && v != "None") return false;
    s.BackGround = v;
    return true;
}

bool TakeScale(Settings& s, const std::string& v) {
    const std::string t = TrimBlanks(v);
    if (EqualsNoCase(t, "Auto")) {
        // Any casing is accepted but one spelling is kept, because StoredWindowScale compares with
        // "Auto" exactly.
        s.Scale = "Auto";
        return true;
    }
    if (t.empty() || t.find_first_not_of("0123456789.") != std::string::npos) return false;
    const double f = ProfileNumber(t);
    if (f < 1 || f > 3) return false;
    // The trimmed text itself is kept, not the number, so "1.50" is written back as "1.50". Both
    // limits, 1 and 3, are allowed.
    s.Scale = t;
    return true;
}

// The member's name goes into getter and setter alike, so an entry cannot write one option and
// read another: for "Sound" the two become FlagText(s.Sound) and TakeFlag(s.Sound, v).
#define QV_FLAG(scope, key, member, first)                                                      \
    SettingKey {                                                                                \
        scope, key, KeyForm::Flag, first, [](const Settings& s) { return FlagText(s.member); }, \
            [](Settings& s, const std::string& v) { return TakeFlag(s.member, v); }             \
    }
#define QV_COLOUR(key, member, first)                                                                              \
    SettingKey {                                                                                                   \
        KeyScope::Common, key, KeyForm::Colour, first, [](const Settings& s) { return std::to_string(s.member); }, \
            [](Settings& s, const std::string& v) { return TakeColour(s.member, v); }                              \
    }
// count has to follow the option's enumeration: a choice added there without raising it would be
// written to the file but refused when read back.
#define QV_OPTION(key, member, count, first)                                                                    \
    SettingKey {                                                                                                \
        KeyScope::Library, key, KeyForm::Option, first, [](const Settings& s) { return OptionText(s.member); }, \
            [](Settings& s, const std::string& v) { return TakeOption(s.member, v, count); }                    \
    }
// The limits apply on reading alone. For TorSpreadZorakis, 1 to 9, a stored "10" leaves the option
// unchanged.
#define QV_NUMBER(key, member, low, high, first)                                                                    \
    SettingKey {                                                                                                    \
        KeyScope::Library, key, KeyForm::Number, first, [](const Settings& s) { return std::to_string(s.member); }, \
            [](Settings& s, const std::string& v) { return TakeNumber(s.member, v, low, high); }                    \
    }

// The order here is the order in which new keys are added to a section. "Sound" and "TorZorakis"
// have a second duty: ReadSettings and ReadLibraryOptions take their absence to mean that the
// section was never written, so neither may be dropped or renamed without changing those tests.
// Renaming any other key makes the values already stored under the old name go unread.
const std::vector<SettingKey> kKeys = {
    QV_FLAG(KeyScope::Common, "Sound", Sound, "True"),
    {KeyScope::Common, "BackGround", KeyForm::Text, "Color", [](const Settings& s) { return s.BackGround; },
     TakeBackGround},
    QV_COLOUR("Color", Color, "8421376"),
    {KeyScope::Common, "Picture", KeyForm::Text, "", [](const Settings& s) { return s.Picture; },
     [](Settings& s, const std::string& v) {
         // Without this test the marker for a missing value would be kept as the picture's name.
         s.Picture = v == kNotUsed ? "" : v;
         return true;
     }},
    {KeyScope::Common, "OutputFontSize", KeyForm::Number, "8.25",
     [](const Settings& s) { return NumberText(s.OutputFontSize); }, TakeFontSize},
    QV_FLAG(KeyScope::Common, "OutputFontBold", OutputFontBold, "True"),
    QV_FLAG(KeyScope::Common, "OutputFontItalics", OutputFontItalics, "False"),
    QV_COLOUR("OutputBackColor", OutputBackColor, "16777215"),
    QV_COLOUR("OutputForeColor", OutputForeColor, "0"),
    {KeyScope::Common, "CommandBar", KeyForm::Text, "Long", [](const Settings& s) { return s.CommandBar; },
     [](Settings& s, const std::string& v) {
         // Anything but "Long" is the tall panel.
         s.CommandBar = v == "Long" ? "Long" : "Tall";
         return true;
     }},
    QV_FLAG(KeyScope::Common, "ThemeSounds", ThemeSounds, "True"),
    {KeyScope::Common, "Messages", KeyForm::Digits, "11111111111111111", MessagesText, TakeMessages},
    QV_FLAG(KeyScope::Common, "KeepTech", KeepTech, "True"),
    QV_FLAG(KeyScope::GeneralOnly, "ConfigByName", SaveConfigByName, "False"),
    {KeyScope::GeneralOnly, "Scale", KeyForm::Text, "Auto", [](const Settings& s) { return s.Scale; }, TakeScale},
    {KeyScope::Named, "Reports", KeyForm::Letters, "GZDS", ReportsText, TakeReports},
    QV_OPTION("TorZorakis", TorZorakis, 3, "1"),
    QV_FLAG(KeyScope::Library, "TorSpread", TorSpread, "True"),
    QV_OPTION("TorSpreadType", TorSpreadType, 2, "2"),
    QV_NUMBER("TorSpreadZorakis", TorSpreadZorakis, 1, 9, "5"),
    QV_FLAG(KeyScope::Library, "TorZorakiStarbase", TorZorakiStarbase, "True"),
    QV_OPTION("TorZSBAmount", TorZSBAmount, 3, "1"),
    QV_FLAG(KeyScope::Library, "TorZSBFireDisabled", TorZSBFireDisabled, "True"),
    QV_OPTION("SheLevel", SheLevel, 3, "2"),
    QV_OPTION("SheFrequency", SheFrequency, 3, "1"),
    QV_NUMBER("SheEnergyReserve", SheEnergyReserve, 0, 1000, "100"),
    QV_OPTION("PhaKillOrDisable", PhaKillOrDisable, 2, "1"),
    QV_FLAG(KeyScope::Library, "PhaZorakiStarbase", PhaZorakiStarbase, "False"),
    QV_NUMBER("PhaZSBEnergyFire", PhaZSBEnergyFire, 0, 2000, "1000"),
    QV_FLAG(KeyScope::Library, "ComAutoSHE", ComputerSHERemembered, "True"),
    QV_FLAG(KeyScope::Library, "ComAutoLRS", ComputerLRS, "False"),
};

#undef QV_FLAG
#undef QV_COLOUR
#undef QV_OPTION
#undef QV_NUMBER

// Case is ignored here as it is in ProfileDocument's section look-up, so a configuration called
// "general", which shares that section, also follows its scope rules.
bool IsGeneral(const std::string& config) {
    return EqualsNoCase(config, kGeneral);
}

bool InConfiguration(const SettingKey& k, const std::string& config) {
    switch (k.scope) {
        case KeyScope::Common: return true;
        // ConfigByName has this scope, so reading a captain's own configuration cannot alter the
        // switch that ConfigurationFor goes by.
        case KeyScope::GeneralOnly: return IsGeneral(config);
        case KeyScope::Named: return !IsGeneral(config);
        // Library keys are handled by WriteLibraryOptions and ReadLibraryOptions; true here would
        // put them into the configuration's main section as well.
        case KeyScope::Library: return false;
    }
    return false;
}

// The window keys of windows 1..14: X and Y, and for the output log W and H too.
struct WindowKey {
    int id;
    char part;
};
std::vector<WindowKey> WindowKeys() {
    std::vector<WindowKey> keys;
    for (int n = 1; n <= kPlacedWindows; ++n) {
        keys.push_back({n, 'X'});
        keys.push_back({n, 'Y'});
        if (n == frmOutput) {
            keys.push_back({n, 'W'});
            keys.push_back({n, 'H'});
        }
    }
    return keys;
}
std::string KeyName(const WindowKey& k) {
    return "Window" + std::to_string(k.id) + k.part;
}
// Returns a reference, so the same choice of field serves ConfigurationValues for reading and
// PlaceWindows for storing. A part other than X, Y or W means H.
int& Part(WindowRect& r, char part) {
    return part == 'X' ? r.X : part == 'Y' ? r.Y : part == 'W' ? r.W : r.H;
}

// The settings file as one use of it reads it: every key from one reading.
ProfileFile ReadSettingsFile() {
    return ProfileFile(SettingsFile());
}

void TellNotWritten(Game& g, const std::string& why) {
    // The full stop is added here, so a reason has to come without one.
    MessageBox(g, kMsgAlways, "The settings file " + SettingsFile() + " was not changed:" + kNewLine + why + ".");
}

// Every stored place is kept on the screen: a negative edge becomes 0 and a window
// that would reach past the right or bottom edge is moved back to meet it.
void PlaceWindows(Game& g, const ProfileFile& file, const std::string& section) {
    const WindowRect screen = g.ui.ScreenArea();
    for (int n = 1; n <= kPlacedWindows; ++n) {
        // Starting from the window's present place keeps the width and height of windows that have
        // no W and H keys.
        WindowRect r = g.ui.WindowPlace(n);
        for (const WindowKey& k : WindowKeys()) {
            if (k.id != n) continue;
            const double v = ProfileNumber(file.Get(section, KeyName(k), kNotUsed));
            // Converting a double outside int's range is undefined, so the value is limited first;
            // this also keeps a stored X or Y small enough for the sums below.
            Part(r, k.part) = static_cast<int>(std::clamp(v, -1e6, 1e6));
        }
        if (r.X < 0) r.X = 0;
        if (r.Y < 0) r.Y = 0;
        // On a screen 1024 wide, a window 300 wide stored at X 900 would reach 1200, so it is
        // moved to 724.
        if (r.X + r.W > screen.W) r.X = screen.W - r.W;
        if (r.Y + r.H > screen.H) r.Y = screen.H - r.H;
        g.ui.PlaceWindow(n, r);
    }
}

}  // namespace

const std::vector<SettingKey>& SettingKeys() {
    return kKeys;
}

// The match is exact, so "true" or "True " gives 32767.
int ParseTrueFalse(const std::string& text) {
    if (text == "True") return -1;
    if (text == "False") return 0;
    return 32767;
}

std::string StoredWindowScale() {
    // A scratch Settings lets TakeScale check the stored text without a Game. "Auto" and an unfit
    // text both give "".
    Settings s;
    if (!TakeScale(s, ReadSettingsFile().Get(kGeneral, "Scale", kNotUsed)) || s.Scale == "Auto") return "";
    return s.Scale;
}

std::string ConfigSection(const std::string& config) {
    // ProfileDocument refuses a section name with "]" in it; coded, "A]B" becomes "A%5DB" and can
    // be stored.
    return SafeProfileName(config);
}

std::string ConfigurationFor(const Game& g) {
    return g.opt.SaveConfigByName ? g.st.PlayerName : kGeneral;
}

// Library keys are not found under any configuration, and "Scale" only under General. The pointer
// leads into kKeys, which is constant, so it stays valid while the program runs.
const SettingKey* FindOptionKey(const std::string& config, const std::string& key) {
    for (const SettingKey& k : kKeys)
        if (InConfiguration(k, config) && EqualsNoCase(k.key, key)) return &k;
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> ConfigurationValues(const Game& g, const std::string& config) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const SettingKey& k : kKeys)
        if (InConfiguration(k, config)) values.emplace_back(k.key, k.get(g.opt));
    // General stores no window places, which is why ReadSettings does not call PlaceWindows for
    // it.
    if (IsGeneral(config)) return values;
    for (const WindowKey& k : WindowKeys()) {
        WindowRect r = g.ui.WindowPlace(k.id);
        values.emplace_back(KeyName(k), std::to_string(Part(r, k.part)));
    }
    return values;
}

bool WriteSettings(Game& g, const std::string& config) {
    ProfileBatch batch(SettingsFile());
    const std::string section = ConfigSection(config);
    // The result of a single write need not be looked at: the batch remembers the first failure,
    // and Commit returns it for one message.
    for (const auto& [key, value] : ConfigurationValues(g, config)) batch.Write(section, key, value);
    const std::string why = batch.Commit();
    if (why.empty()) return true;
    TellNotWritten(g, why);
    return false;
}

bool WriteLibraryOptions(Game& g, const std::string& config) {
    // General has no library section, so there is nothing to write and that counts as success.
    if (IsGeneral(config)) return true;
    ProfileBatch batch(SettingsFile());
    const std::string section = ConfigSection(config) + " Lib";
    for (const SettingKey& k : kKeys)
        if (k.scope == KeyScope::Library) batch.Write(section, k.key, k.get(g.opt));
    const std::string why = batch.Commit();
    if (why.empty()) return true;
    TellNotWritten(g, why);
    return false;
}

void ReadLibraryOptions(Game& g, const std::string& config) {
    if (IsGeneral(config)) return;
    const std::string section = ConfigSection(config) + " Lib";
    // A configuration without its library options starts from the ones in use.
    ProfileFile file = ReadSettingsFile();
    if (file.Get(section, "TorZorakis", kNotUsed) == kNotUsed) {
        // If the write fails, the options in use stay as they are; the player has already been
        // told.
        if (!WriteLibraryOptions(g, config)) return;
        // The earlier reading predates the write and still lacks the new section.
        file = ReadSettingsFile();
    }
    for (const SettingKey& k : kKeys)
        if (k.scope == KeyScope::Library) k.set(g.opt, file.Get(section, k.key, kNotUsed));
    // "No automatic raising" keeps the computer panel's "SHE" box disabled and clear;
    // otherwise the box shows what its hidden twin remembers.
    ChooseShieldFrequency(g.opt, g.opt.SheFrequency);
}

void ReadSettings(Game& g, const std::string& config) {
    const std::string section = ConfigSection(config);
    ProfileFile file = ReadSettingsFile();
    // "Sound" stands for the whole section: when it is missing, the configuration counts as new
    // even if other keys are there.
    if (file.Get(section, "Sound", kNotUsed) == kNotUsed) {
        // A configuration read for the first time is a copy of the settings in use;
        // a file that refuses it leaves those in effect.
        if (!WriteSettings(g, config)) {
            PutSettingsIntoEffect(g);
            return;
        }
        // Read again, because the first reading does not hold what WriteSettings has just stored.
        file = ReadSettingsFile();
    }
    // The setters' results are ignored, so where a text is refused the option keeps the value it
    // had before this call.
    for (const SettingKey& k : kKeys)
        if (InConfiguration(k, config)) k.set(g.opt, file.Get(section, k.key, kNotUsed));
    if (!IsGeneral(config)) PlaceWindows(g, file, section);
    ReadLibraryOptions(g, config);
    // Comes last because the library options read just above also change g.opt.
    PutSettingsIntoEffect(g);
}

}  // namespace qv
