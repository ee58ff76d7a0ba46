/*
 * Stores captains as numbered keys, Name1, Name2 and so on, with "Number" saying how far to look.
 * Names go through SafeProfileName on the way to the file and PlainProfileName on the way back, so
 * the lists hold the plain form. LoadCaptainNames should run before AddCaptainName, which looks
 * for duplicates in the menu list and not in the file.
 */
#include "persist/Names.h"

#include <algorithm>

#include "core/Messages.h"
#include "core/Text.h"
#include "persist/Profile.h"
#include "persist/SafeName.h"
#include "persist/UserFolders.h"

namespace qv {
namespace {

constexpr const char* kNamesSection = "Names";
// More captains than anyone keeps; a count beyond it is taken as damage.
constexpr int kMostCaptains = 999;

std::string NameKey(int i) {
    return "Name" + std::to_string(i);
}

// The limits are tested while the number is still a double, because converting one that does not
// fit an int is undefined. A stored 5000 gives 999; text without digits gives 0.
int StoredCount(const ProfileFile& settings) {
    double n = ProfileNumber(settings.Get(kNamesSection, "Number", kNotUsed));
    if (n < 0) return 0;
    return n > kMostCaptains ? kMostCaptains : static_cast<int>(n);
}

}  // namespace

std::string ReadSetting(const std::string& section, const std::string& key) {
    return GetPrivateProfileString(section, key, kNotUsed, SettingsFile());
}

bool WriteSetting(Game& g, const std::string& section, const std::string& key, const std::string& value) {
    const std::string file = SettingsFile();
    std::string why = WritePrivateProfileString(section, key, value, file);
    if (why.empty()) return true;
    MessageBox(g, kMsgAlways, "The settings file " + file + " was not changed:" + kNewLine + why + ".");
    return false;
}

void LoadCaptainNames(Game& g, CaptainNames& names) {
    const ProfileFile settings(SettingsFile());
    if (!settings.Problem().empty())
        MessageBox(g, kMsgAlways, "The settings file is not used:" + kNewLine + settings.Problem() + ".");
    const int n = StoredCount(settings);
    for (int i = 1; i <= n; ++i) {
        std::string name = settings.Get(kNamesSection, NameKey(i), kNotUsed);
        // Gaps are skipped, so a list position need not match the key's number: Name1 and Name3
        // alone fill positions one and two.
        if (name == kNotUsed) continue;
        name = PlainProfileName(name);
        names.Menu.push_back(name);
        names.Difficulty.push_back(name);
    }
}

void AddCaptainName(Game& g, CaptainNames& names, const std::string& name) {
    if (name.empty() || EqualsNoCase(name, "General")) return;
    if (std::find(names.Menu.begin(), names.Menu.end(), name) != names.Menu.end()) return;
    const ProfileFile settings(SettingsFile());
    // Starts above both the list and the stored count: two names listed and a count of 3 give 4,
    // and if Name4 is taken the search moves to 5.
    int number = std::max(static_cast<int>(names.Menu.size()), StoredCount(settings)) + 1;
    while (number < kMostCaptains && settings.Get(kNamesSection, NameKey(number), kNotUsed) != kNotUsed) ++number;
    // The lists take the name even when the file refuses it: this session knows it.
    if (WriteSetting(g, kNamesSection, "Number", std::to_string(number)))
        WriteSetting(g, kNamesSection, NameKey(number), SafeProfileName(name));
    names.Menu.push_back(name);
    names.Difficulty.push_back(name);
}

int ReadGoodPlayer(Game& g) {
    // The section name is made safe exactly as in WriteGoodPlayer, so both reach the same section.
    double n = ProfileNumber(ReadSetting(SafeProfileName(g.st.PlayerName), "GoodPlayer"));
    if (n < 0) return 0;
    // Held to the largest 16-bit signed value.
    return n > 32767 ? 32767 : static_cast<int>(n);
}

void WriteGoodPlayer(Game& g, int n) {
    WriteSetting(g, SafeProfileName(g.st.PlayerName), "GoodPlayer", std::to_string(n));
}

}  // namespace qv
