// What the main menu and the difficulty window do to the game, as plain functions
// the windows (and the console) call: the choices of captain, mission type, skill,
// length and upgrades, the "&New Game" / "&Close" button, "&End Mission", "E&xit",
// the difficulty window's "OK", and how the menu looks when it is activated.
#pragma once

#include <string>

#include "core/Game.h"
#include "views/MissionScreens.h"
#include "mission/NewMission.h"

namespace qv {

// The name box changed (typed or picked). Before a mission, a changed name also
// takes back a bonus-level choice: the skill comes from the bar again.
void NameChanged(Game& g, MissionScreens& s, const std::string& text);
// The mission list's index, -1 when nothing is selected.
void MissionTypeChosen(Game& g, int index);
// The skill bar's value 1..10 (skill = 11 - value, the top of the bar is skill 10).
void SkillBarChanged(Game& g, MissionScreens& s, int value);
// The length bar's value 1..maximum (length = maximum - value + 1).
void LengthBarChanged(Game& g, MissionScreens& s, int value);
void UpgradesChecked(Game& g, bool on);
// All five at once, as the handlers above would set them; skill 20 stands for the
// bonus level as its animation leaves it.
void ApplyChoice(Game& g, MissionScreens& s, const NewGameChoice& c);
// The same, chosen in the difficulty window during a mission (the name is kept when
// the window's name is empty, since the window does not close without one).
void ApplyDifficultyChoice(Game& g, MissionScreens& s, const NewGameChoice& c);

// The "&New Game" button and "&New" entry with the choice the controls hold: before
// a mission the choice is applied first; during one it is what the difficulty window
// is given. Returns whether a mission started.
bool NewGamePressed(Game& g, MissionScreens& s, const NewGameChoice& c);
// The button's caption: "&New Game" before a mission, "&Close" during one.
std::string NewCloseCaption(const GameState& st);
// "&Close": remembers which windows show and hides the menu.
void ClosePressed(Game& g);
// "&End Mission": hides the menu and ends the mission.
void EndMissionPressed(Game& g);
// "E&xit": during a mission asks first; returns false when the player stays.
// Otherwise the program ends (the shell's EndProgram).
bool ExitPressed(Game& g);
// The difficulty window's "OK": false (with "Enter a Name.") when the name is empty.
bool DifficultyOkPressed(Game& g, MissionScreens& s);

// The menu's state after loading and on each activation.
struct MenuLook {
    std::string Caption;          // of cmdNewClose
    bool SettingsEnabled = true;  // skill bar, mission list, "Upgrades", length bar, name box
    bool SaveEnabled = false;
    bool EndMissionEnabled = false;
    int SkillBar = 10;
    int LengthBar = 3;
};
void MenuLoaded(Game& g, MissionScreens& s);
MenuLook MenuActivated(Game& g, MissionScreens& s);

}  // namespace qv
