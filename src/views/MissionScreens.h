// What the main menu, the difficulty window and the background window hold while the
// program runs, kept in the rules so the windows and the console share one copy:
// the captains' name lists, the menu's bars and debug panel, the bonus-level
// animation, and the lines of the scrolling briefing. The game's views hold the one
// copy; the windows only show what is here.
#pragma once

#include <string>
#include <vector>

namespace qv {

// The name boxes of the main menu and of the difficulty window.
struct CaptainNames {
    std::vector<std::string> Menu;        // the main menu's name box list
    std::vector<std::string> Difficulty;  // the difficulty window's
};

// The scrolling briefing of the background window: one entry per label, the list
// always ending with an empty label (the next one to be written).
struct BriefingScroll {
    std::vector<std::string> Lines{""};
    bool Running = false;          // the show is on (the window is up, modally)
    bool BlackBackground = false;  // the window shows black, its picture hidden
    // The bonus level's briefing show is on the background window; turns wait.
    bool BriefingRunning = false;
};

// Where a menu rule sends the keyboard: the name box after "Enter a Name.", the
// mission list after "Select a Mission Type".
enum class MenuFocus { None, Name, MissionList };

struct MenuState {
    // Bars as the windows hold them: skill = 11 - SkillBar, length = LengthMax - LengthBar + 1.
    int SkillBar = 10;
    bool SkillBarEnabled = true;
    int LengthBar = 3;
    int LengthMax = 3;  // 9 with "Length Increase"

    // The hidden access-code box of the debug mode.
    bool CodeBoxVisible = false;
    std::string CodeTyped;  // never shown: the box shows one "*" per character
    bool DebugPanelVisible = false;
    bool LengthIncrease = false;
    int TechSpinner = 3;  // the label beside the spin button, 1..9

    // The bonus-level animation.
    bool BreakTimerOn = false;
    int BreakInterval = 100;  // ms
    bool HandVisible = false;
    int HandTop = 2100;  // twips
    bool HandArrived = false;
    bool BrokenShowing = false;  // the broken bar: skill 20 is chosen
    std::string SkillLabel = "1";

    // The control to take the focus next; the window moves it there and clears it.
    MenuFocus Focus = MenuFocus::None;

    // The technology level remembered at the last new mission.
    int RememberedTech = 0;

    // The timed save: seconds to the next one (0 before the first tick), and the
    // thin bar at the menu's right edge showing the share of the five minutes left.
    int TimedSaveSeconds = 0;
    bool TimedSaveBarShown = false;
    int TimedSaveBarPercent = 100;
};

// What the player chose for a new mission: the captain's name, the mission type
// (0 Standard, 1 Clear Galaxy, 2 Exploratory, 3 Practice; -1 none chosen), the
// skill (1..10, or 20 for the bonus level), the length and the "Upgrades" box.
struct NewGameChoice {
    std::string Name;
    int MissionType = 0;
    int Skill = 1;
    int Length = 1;
    bool Upgrades = true;
};

struct MissionScreens {
    CaptainNames Names;
    // What the difficulty window holds while it is open during a mission: put in
    // force only once every question of the new mission has been answered.
    NewGameChoice Difficulty;
    MenuState Menu;
    BriefingScroll Briefing;
};

}  // namespace qv
