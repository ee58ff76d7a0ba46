/*
 * Maps keys and buttons to commands, tests each command against the damage of the ship system
 * behind it, and does the window and repaint chores around full-screen shows. SystemOfCommand is
 * the link: ButtonDamaged and ButtonVisible pass its number to the damage tests, and KeyAllowed
 * and CheckSystem build on those two. Leaving a mission runs through the question, then the save,
 * whose result tells the caller whether it may go on.
 */
#include "core/Panel.h"

#include "core/Messages.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"

namespace qv {

// Key 27 is Esc. Only lower-case letters match, so 'M' gives None; HYP, DES and Help have no key
// here.
Command CommandForKey(int key) {
    switch (key) {
        case 27: return Command::Quit;
        case '1': return Command::NAV;
        case '2': return Command::SRS;
        case '3': return Command::LRS;
        case '4': return Command::PHA;
        case '5': return Command::TOR;
        case '6': return Command::SHE;
        case '7': return Command::DAM;
        case '8': return Command::COM;
        case '9': return Command::PRO;
        case 'm': return Command::Menu;
        case 'o': return Command::Options;
        default: return Command::None;
    }
}

const char* CommandCaption(Command c) {
    switch (c) {
        case Command::NAV: return "NAV";
        case Command::SRS: return "SRS";
        case Command::LRS: return "LRS";
        case Command::PHA: return "PHA";
        case Command::TOR: return "TOR";
        case Command::SHE: return "SHE";
        case Command::DAM: return "DAM";
        case Command::COM: return "COM";
        case Command::PRO: return "PRO";
        case Command::HYP: return "HYP";
        case Command::DES: return "DES";
        case Command::Menu: return "Menu";
        case Command::Options: return "Options";
        case Command::Quit: return "Quit";
        case Command::Help: return "Help";
        default: return "";
    }
}

const char* CommandPurpose(Command c) {
    switch (c) {
        case Command::NAV: return "navigate";
        case Command::SRS: return "short range scan on/off";
        case Command::LRS: return "long range scan";
        case Command::PHA: return "fire phasers";
        case Command::TOR: return "fire photon torpedoes";
        case Command::SHE: return "shield control";
        case Command::DAM: return "damage control";
        case Command::COM: return "library computer on/off";
        case Command::PRO: return "launch a probe";
        case Command::HYP: return "emergency hyperspace";
        case Command::DES: return "self-destruct";
        case Command::Menu: return "main menu";
        case Command::Options: return "options";
        case Command::Quit: return "leave the game";
        case Command::Help: return "the manual";
        default: return "";
    }
}

// The key is looked up in the panel's own key table, so the tip never disagrees
// with what the key does.
std::string CommandTip(Command c) {
    std::string key;
    // Tries the codes upward and stops at the first that gives the command. TOR stops at k = 53,
    // the character '5', and ends as "TOR: fire photon torpedoes (key 5)"; HYP runs through all
    // codes with key still empty and is tipped as button only.
    for (int k = 1; k < 128 && key.empty(); ++k) {
        if (CommandForKey(k) != c) continue;
        // Code 27 has no printable character, so its name is spelled out.
        key = k == 27 ? std::string("Esc") : std::string(1, static_cast<char>(k));
    }
    const std::string how = key.empty() ? "(button only)" : "(key " + key + ")";
    return std::string(CommandCaption(c)) + ": " + CommandPurpose(c) + " " + how;
}

// TOR and PRO share system 5, so damage there stops torpedoes and probes together. The 0 of the
// other commands lies outside 1..8, which makes both damage tests answer false: such a command
// never counts as damaged and its button stays visible.
int SystemOfCommand(Command c) {
    switch (c) {
        case Command::NAV: return 1;
        case Command::SRS: return 2;
        case Command::LRS: return 3;
        case Command::PHA: return 4;
        case Command::TOR:
        case Command::PRO: return 5;
        case Command::SHE: return 6;
        case Command::DAM: return 7;
        case Command::COM: return 8;
        default: return 0;
    }
}

bool SystemDamaged(const GameState& st, int system) {
    // The range test comes first so that a number outside 1..8 is not used as an index into
    // SystemDamage.
    return system >= 1 && system <= 8 && st.SystemDamage[system] > 0;
}
bool SystemDestroyed(const GameState& st, int system) {
    return system >= 1 && system <= 8 && st.SystemDamage[system] >= 7;
}
bool ButtonDamaged(const GameState& st, Command c) {
    return SystemDamaged(st, SystemOfCommand(c));
}
bool ButtonVisible(const GameState& st, Command c) {
    return !SystemDestroyed(st, SystemOfCommand(c));
}

// Stops only destroyed systems: with damage 3 the key passes here, and it is CheckSystem that
// refuses the command.
bool KeyAllowed(Game& g, Command c) {
    if (SystemOfCommand(c) == 0 || ButtonVisible(g.st, c)) return true;
    PlaySound(g, "ERROR.WAV");
    return false;
}

void PanelClick(Game& g) {
    MessageBox(g, kMsgAlways,
               JoinLines({"That system was destroyed.", "To get it back, you need to dock at a starbase."}));
}

bool CheckSystem(Game& g, Command c) {
    if (!ButtonDamaged(g.st, c)) return true;
    PlaySound(g, "NOTRESP.WAV");
    return false;
}

// Both conditions must hold, so a mission that has ended is left without a question even when
// changes are unsaved.
bool QuitNeedsQuestion(const GameState& st) {
    return st.GameInProgress != 0 && st.UnsavedChanges != 0;
}

int AskSaveBeforeQuit(Game& g) {
    return MessageQuery(g, kMsgAlways, "Do you want to save before quitting?", kButtonsYesNoCancel + kIconQuestion);
}

bool SaveBeforeLeaving(Game& g) {
    const std::string proposed = TrimBlanks(g.st.SaveName.empty() ? g.st.PlayerName : g.st.SaveName);
    const std::string name = g.ui.AskFileName(1, proposed);
    if (name.empty()) return false;  // the player cancelled the file window: stay
    std::string file;
    // An empty SaveGameHook counts as a failed save: the test stops before the call, and the
    // message and the false result follow.
    if (g.SaveGameHook && g.SaveGameHook(g, name, file)) return true;
    MessageBox(g, kMsgAlways, "The mission could not be saved.");
    return false;
}

void PanelActivateRules(Game& g) {
    GameState& st = g.st;
    // Only slots with a row set are touched. Their strength drops to 0, while their positions stay
    // in QuadEnemies.
    if (st.CaptureAllFlag)
        for (int s = 1; s <= 10; ++s)
            if (st.QuadEnemies[s][1] != 0) st.QuadEnemyStrength[s] = 0;
    // Runs on each activation and overwrites whatever RepairSystem held.
    ResetRepairChoice(st);
}

void ResetRepairChoice(GameState& st) {
    st.RepairSystem = st.SystemDamage[kDamageControl] <= 0 ? -1 : 0;
}

void RefreshView(Game& g) {
    if (!g.st.FastMode) {
        g.ui.RepaintWindow(frmSRS);
        // Draws the same state again; the time the repaint takes is the delay.
        if (g.st.SlowMode) g.ui.RepaintWindow(frmSRS);
    }
    g.ui.RepaintWindow(frmCommands);
}

void RefreshPanels(Game& g) {
    if (!g.st.FastMode) {
        g.ui.RepaintWindow(frmCommands);
        // Slow mode adds one panel and one gauge repaint, so together with the lines around it
        // each of the two is painted twice.
        if (g.st.SlowMode) {
            g.ui.RepaintWindow(frmCommands);
            g.ui.RepaintWindow(frmBars);
        }
    }
    g.ui.RepaintWindow(frmBars);
    g.ui.RepaintWindow(frmInfo);
}

void RecordWindowVisibility(Game& g) {
    for (int id = 1; id <= kWindowCount; ++id) g.st.WindowWasVisible[id] = g.ui.IsVisible(id) ? kTrue : kFalse;
}

void HideAllWindows(Game& g) {
    // Must come before the hiding: recorded afterwards, the hidden windows would be remembered as
    // hidden. For the same reason a second call before the windows are restored replaces the
    // useful record.
    RecordWindowVisibility(g);
    for (int id = 1; id <= kWindowCount; ++id)
        if (id != frmBackground) g.ui.HideWindow(id);
}

void RestoreReportWindows(Game& g) {
    // Goes by the option alone and not by WindowWasVisible, so a report window that was hidden
    // comes back when its box is set. It is opened non-modal, so play goes on beside it.
    auto report = [&g](int id, bool on) {
        if (on)
            g.ui.ShowWindow(id, false);
        else
            g.ui.HideWindow(id);
    };
    report(frmGeneralReport, g.opt.ReportGeneral);
    report(frmZorakiReport, g.opt.ReportZoraki);
    report(frmBaseReport, g.opt.ReportStarbase);
    report(frmDamageReport, g.opt.ReportDamage);
}

}  // namespace qv
