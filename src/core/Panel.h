// The command panel's ground rules: which command a key gives, the checks a button
// makes before it hands over, the window bookkeeping around full-screen shows and
// the repaints the animations pause on. What each button then does is turn/Commands.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

enum class Command {
    None,
    NAV,
    SRS,
    LRS,
    PHA,
    TOR,
    SHE,
    DAM,
    COM,
    PRO,
    HYP,
    DES,
    Menu,
    Options,
    Quit,
    Help,
};

// The command a typed character gives on the panel; letters are compared exactly.
Command CommandForKey(int key);
// The button's caption ("NAV").
const char* CommandCaption(Command c);
// What a command does, in a few words ("navigate").
const char* CommandPurpose(Command c);
// The tooltip of a command's button: caption, purpose and key, "NAV: navigate (key 1)";
// a command without a key says "(button only)".
std::string CommandTip(Command c);
// The ship system behind a command's button, 0 for none.
int SystemOfCommand(Command c);

// A system shows as damaged on its button above 0, and is destroyed (its button
// hidden) at 7 or more.
bool SystemDamaged(const GameState& st, int system);
bool SystemDestroyed(const GameState& st, int system);
bool ButtonDamaged(const GameState& st, Command c);
bool ButtonVisible(const GameState& st, Command c);

// A key whose system was destroyed sounds an error; returns whether the command may run.
bool KeyAllowed(Game& g, Command c);
// A click on the panel outside the buttons.
void PanelClick(Game& g);
// The damaged-system check of a button: plays the refusal and returns false when damaged.
bool CheckSystem(Game& g, Command c);
// Whether leaving needs the save question first.
bool QuitNeedsQuestion(const GameState& st);
// The quit question; returns the answer (6 save, 7 leave, 2 stay).
int AskSaveBeforeQuit(Game& g);
// Saves the mission the player asked to keep (before quitting or a new game): asks
// for a file name, proposing the last save's name or the captain's, and saves under
// it. When the player cancels, or it cannot be saved (then it says so), returns
// false, so the caller stays put instead of throwing the mission away.
bool SaveBeforeLeaving(Game& g);
// The panel's activation: the capture-all debug option and the repair choice.
void PanelActivateRules(Game& g);
// The repair choice alone: a system may be chosen for repair (-1) while damage
// control works, none (0) while it is damaged.
void ResetRepairChoice(GameState& st);

// Repaints the scan window (not with /FAST, twice with /SLOW) and the panel; also
// the short pause between the steps of an animation.
void RefreshView(Game& g);
// Repaints the panel (not with /FAST, twice with /SLOW, with the gauges), then the
// gauges and the information window.
void RefreshPanels(Game& g);

// Remembers which of the 31 windows are showing, for RestoreWindows.
void RecordWindowVisibility(Game& g);
// Remembers which windows are showing and hides them all but the background, for
// shows that take the whole screen (the bonus briefing, the final report).
void HideAllWindows(Game& g);
// Shows or hides the four report windows by the options' boxes.
void RestoreReportWindows(Game& g);

}  // namespace qv
