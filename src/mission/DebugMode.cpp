/*
 * Handles the menu's debug mode, from typing the access code to switching it off again. CodeBoxKey
 * collects the typed text and Submit compares it with DebugAccessCode; a match sets DebugMode in
 * the game state. The option and spinner setters test that flag first and refuse without it. What
 * the menu shows is kept in MenuState, while the effects on play are flags and the technology
 * level in the game state.
 */
#include "mission/DebugMode.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/Messages.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "mission/MenuRules.h"
#include "persist/Names.h"

namespace qv {
namespace {

// The built-in code, masked so that it is no readable text of the program.
constexpr unsigned char kMaskedCode[7] = {0x0E, 0x24, 0x3B, 0x3C, 0x37, 0x2F, 0xCF};

// The mask changes with the position, so a byte moved to another place in the table has to be
// masked again.
std::string BuiltInCode() {
    std::string code;
    for (int i = 0; i < 7; ++i) code += static_cast<char>(kMaskedCode[i] ^ ((0x5A + i * 7) & 0xFF));
    return code;
}

bool SevenLetters(std::string_view s) {
    // The cast matters because isalpha is undefined for negative char values.
    return s.size() == 7 &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

void Submit(Game& g, MenuState& m) {
    // A wrong code returns silently, with the box still open and its text kept.
    if (!EqualsNoCase(m.CodeTyped, DebugAccessCode())) return;
    g.st.DebugMode = kTrue;
    m.CodeBoxVisible = false;
    m.CodeTyped.clear();
    // The box is gone from the screen before the notice comes up over the menu.
    g.ui.RepaintWindow(frmMenu);
    MessageBox(g, kMsgAlways, "Debug mode is now on.");
    m.DebugPanelVisible = true;
}

struct OptionInfo {
    DebugOption option;
    const char* name;
    const char* notice;
};

constexpr OptionInfo kOptions[] = {
    {DebugOption::UpgradeAll, "UpgradeAll", "Upgrade All flag is now on."},
    {DebugOption::CaptureAll, "CaptureAll", "Capture All flag is now on."},
    {DebugOption::ShowCloak, "ShowCloak", "Show Cloak flag is now on."},
    {DebugOption::ShowStars, "ShowStars", "Show Stars flag is now on."},
    {DebugOption::LengthIncrease, "LengthIncrease", "Length Increase flag is now on."},
};

// "Length Increase" stretches both length bars to 9; before a mission the menu's bar
// goes to its new maximum, that is length 1.
void LengthIncrease(Game& g, MissionScreens& s, bool on) {
    MenuState& m = s.Menu;
    m.LengthIncrease = on;
    // The bar runs against the length, as maximum - length + 1. With a maximum of 9, length 2
    // stands at 8; with 3, a running game of length 5 would give -1 and is clamped to 1.
    m.LengthMax = on ? 9 : 3;
    if (!g.st.GameInProgress)
        LengthBarChanged(g, s, m.LengthMax);
    else
        m.LengthBar = std::clamp(m.LengthMax - g.st.GameLength + 1, 1, m.LengthMax);
}

}  // namespace

std::string DebugAccessCode() {
    const std::string set = ReadSetting("Debug", "AccessCode");
    if (SevenLetters(set)) return set;
    const char* env = std::getenv("QUARVESK_DEBUG_CODE");
    // The null test must come first, since a string_view cannot be made from a null pointer.
    if (env && SevenLetters(env)) return env;
    return BuiltInCode();
}

bool NameLabelClicked(Game& g, MissionScreens& s, bool debugSwitch) {
    if (!debugSwitch || g.st.DebugMode) return false;
    s.Menu.CodeBoxVisible = true;
    s.Menu.CodeTyped.clear();
    return true;
}

void CodeBoxKey(Game& g, MissionScreens& s, int key) {
    MenuState& m = s.Menu;
    if (!m.CodeBoxVisible) return;
    if (key == 8) {
        if (!m.CodeTyped.empty()) m.CodeTyped.pop_back();
    } else if (key == 13) {
        // Enter closes the box without comparing the code; the leftover text is cleared when the
        // box is next opened.
        m.CodeBoxVisible = false;
    } else if (key == '*') {
        Submit(g, m);
    } else if (key >= 32 && key <= 126) {
        // "*" is 42 and so within this range; testing it earlier keeps it out of the typed text.
        m.CodeTyped += static_cast<char>(key);
    }
}

std::string CodeBoxText(const MenuState& m) {
    return std::string(m.CodeTyped.size(), '*');
}

void CodeBoxEmptied(MissionScreens& s) {
    s.Menu.CodeTyped.clear();
}

// The option is written only on a match, so the caller's value survives an unknown name.
bool DebugOptionNamed(std::string_view name, DebugOption& option) {
    for (const auto& o : kOptions)
        if (EqualsNoCase(name, o.name)) {
            option = o.option;
            return true;
        }
    return false;
}

bool SetDebugOption(Game& g, MissionScreens& s, DebugOption option, bool on) {
    GameState& st = g.st;
    if (!st.DebugMode) return false;
    const Flag f = on ? kTrue : kFalse;
    switch (option) {
        case DebugOption::UpgradeAll: st.UpgradeAllFlag = f; break;
        case DebugOption::CaptureAll: st.CaptureAllFlag = f; break;
        case DebugOption::ShowCloak: st.ShowCloakFlag = f; break;
        case DebugOption::ShowStars: st.ShowStarsFlag = f; break;
        // This one has no flag in the game state; it works through the menu's length bar.
        case DebugOption::LengthIncrease: LengthIncrease(g, s, on); break;
    }
    if (on)
        for (const auto& o : kOptions)
            if (o.option == option) MessageBox(g, kMsgAlways, o.notice);
    return true;
}

bool SpinTech(Game& g, MissionScreens& s, int direction) {
    // At 9 a step up stays at 9 and still succeeds; a direction of 0 counts as a step down.
    return SetTechSpinner(g, s, std::clamp(s.Menu.TechSpinner + (direction > 0 ? 1 : -1), 1, 9));
}

bool SetTechSpinner(Game& g, MissionScreens& s, int value) {
    if (!g.st.DebugMode || value < 1 || value > 9) return false;
    // Label and level are set together so that the menu shows the level in force.
    s.Menu.TechSpinner = value;
    g.st.TechLevel = value;
    return true;
}

bool CancelDebugMode(Game& g, MissionScreens& s) {
    GameState& st = g.st;
    if (!st.DebugMode) return false;
    MessageBox(g, kMsgAlways, "Debug mode has been cancelled.");
    st.DebugMode = kFalse;
    s.Menu.DebugPanelVisible = false;
    st.UpgradeAllFlag = st.CaptureAllFlag = st.ShowCloakFlag = st.ShowStarsFlag = kFalse;
    // The level and its label go back to 5 together, whatever the spinner had chosen.
    st.TechLevel = 5;
    s.Menu.TechSpinner = 5;
    return true;
}

}  // namespace qv
