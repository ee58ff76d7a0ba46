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

// The bars of the menu and of the difficulty window run upside down: the top of
// the skill bar (value 1) is skill 10, the top of the length bar the longest mission.
int SkillForBar(int value);
int SkillBarFor(int skill);
int LengthForBar(int value, int maximum);
int LengthBarFor(int length, int maximum);

// The mission's settings as a choice: what the difficulty window opens on.
NewGameChoice CurrentChoice(const GameState& st);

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
// The same pressed in the menu window: `menu` is what its controls hold; during a
// mission the difficulty window, not the menu, chooses the new mission.
bool NewGameFromMenu(Game& g, MissionScreens& s, const NewGameChoice& menu);
// The button's caption: "&New Game" before a mission, "&Close" during one.
std::string NewCloseCaption(const GameState& st);
// The button pressed: "&New Game" with what the menu's controls hold, or "&Close".
void NewOrClosePressed(Game& g, MissionScreens& s, const NewGameChoice& menu);
// "&Close": remembers which windows show and hides the menu.
void ClosePressed(Game& g);
// "&End Mission": hides the menu and ends the mission.
void EndMissionPressed(Game& g);
// "E&xit": during a mission asks first; returns false when the player stays.
// Otherwise the program ends (the shell's EndProgram).
bool ExitPressed(Game& g);
// The difficulty window's controls as it reads them, and what it shows.
struct DifficultyControls {
    std::string Name;
    int MissionType = 0;
    int SkillBar = 10;
    int LengthBar = 3;
    bool Upgrades = true;
};
struct DifficultyLook {
    DifficultyControls Controls;
    bool SkillBarVisible = true;  // hidden on the bonus level, which can be neither chosen nor left here
    int LengthMax = 3;
    std::string SkillLabel;
    std::string LengthLabel;
};
// The window opens on the choice it holds (the mission's settings when it opened).
DifficultyLook DifficultyOpened(const MissionScreens& s);
// A control changed: the held choice follows it; the mission's settings do not.
DifficultyLook DifficultyControlsChanged(MissionScreens& s, const DifficultyControls& c);
// The difficulty window's "OK": false (with "Enter a Name.") when the name is empty;
// otherwise the window hides and the new mission goes on with the held choice.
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
