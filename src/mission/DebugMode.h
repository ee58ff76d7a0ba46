// The hidden debug mode of the main menu: the access-code box behind the "Name"
// label (only with "/DEBUG" on the command line), the five test options and the
// technology spinner. The access code is seven letters, compared without regard to
// case; it is a setting of this feature and is never shown or written anywhere.
#pragma once

#include <string>
#include <string_view>

#include "core/Game.h"
#include "views/MissionScreens.h"

namespace qv {

// The access code in force: the settings file's "AccessCode" of section "Debug"
// when it holds seven letters, else QUARVESK_DEBUG_CODE when that does, otherwise
// the built-in default, which is kept masked in the program's constant data.
std::string DebugAccessCode();

// A click on the "Name" label: opens the empty code box when the program was started
// with /DEBUG and debug mode is not yet on. Returns whether it opened.
bool NameLabelClicked(Game& g, MissionScreens& s, bool debugSwitch);
// A key typed in the code box: Backspace (8) takes back a character, Enter (13)
// closes the box, "*" (42) submits, any other printable character is added.
void CodeBoxKey(Game& g, MissionScreens& s, int key);
// What the box shows: one "*" per character typed.
std::string CodeBoxText(const MenuState& m);
// The box was emptied by the player.
void CodeBoxEmptied(MissionScreens& s);

enum class DebugOption { UpgradeAll, CaptureAll, ShowCloak, ShowStars, LengthIncrease };
// Finds an option by its name ("UpgradeAll", "CaptureAll", "ShowCloak", "ShowStars",
// "LengthIncrease"), without regard to case.
bool DebugOptionNamed(std::string_view name, DebugOption& option);
// A check box of the debug panel; refused (false) while debug mode is off.
bool SetDebugOption(Game& g, MissionScreens& s, DebugOption option, bool on);
// The spin button: +1 or -1, held to 1..9; the technology level follows it.
bool SpinTech(Game& g, MissionScreens& s, int direction);
// Sets the spinner's label directly (the console's "tech N"); false outside 1..9
// or while debug mode is off.
bool SetTechSpinner(Game& g, MissionScreens& s, int value);

// A click on an explaining label of the help pages while debug mode is on: debug mode
// ends, its test options go off, the technology level is set to 5 and the menu's
// debug panel goes away. Returns false (doing nothing) while debug mode is off.
bool CancelDebugMode(Game& g, MissionScreens& s);

}  // namespace qv
