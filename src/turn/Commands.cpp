/*
 * Carries out the action behind a panel button or typed key, and puts the windows back after the
 * menu or the final report. PanelKeyPress maps and vets a key before passing it to RunCommand,
 * which calls the game's systems directly or through the small helpers above it. Several commands
 * ask CheckSystem first and do nothing when it refuses. Restoring the windows finishes in
 * EndOfTurn, which returns at once when no mission is in progress.
 */
#include "turn/Commands.h"

#include "core/Messages.h"
#include "core/Windows.h"
#include "systems/DamageControl.h"
#include "systems/Shields.h"
#include "tactical/Hyperspace.h"
#include "tactical/LongRangeScan.h"
#include "tactical/PhaserTargets.h"
#include "tactical/Probes.h"
#include "tactical/ScanCycle.h"
#include "tactical/SelfDestruct.h"
#include "tactical/TorpedoTargets.h"
#include "turn/EndOfTurn.h"

namespace qv {

namespace {

void ToggleWindow(Game& g, int id) {
    if (g.ui.IsVisible(id))
        g.ui.HideWindow(id);
    else
        g.ui.ShowWindow(id, false);
}

// Damaged engines only bring a warning: the navigation window opens either way, after the
// automatic long range scan.
void CmdNAV(Game& g) {
    AutoLongRangeScan(g);
    if (ButtonDamaged(g.st, Command::NAV))
        MessageBox(g, kMsgWarpDamage, g.tables.SystemNames[1] + " are damaged!  Max Warp=.5");
    g.ui.ShowWindow(frmNAV, true);
}

void CmdTOR(Game& g) {
    if (CheckSystem(g, Command::TOR)) TorpedoOpen(g);
}

void CmdMenu(Game& g) {
    g.ui.ShowWindow(frmMenu, true);
    // The modal menu has closed by now, so the windows are restored to suit what was chosen there.
    AfterMenuClosed(g);
}

// Cancel, or a save that fails, leaves the program running; any answer but Yes and Cancel quits
// without saving.
void CmdQuit(Game& g) {
    if (!QuitNeedsQuestion(g.st)) {
        g.ui.EndProgram();
        return;
    }
    int answer = AskSaveBeforeQuit(g);
    if (answer == kCancel) return;
    if (answer == kYes && !SaveBeforeLeaving(g)) return;
    g.ui.EndProgram();
}

}  // namespace

void RunCommand(Game& g, Command c) {
    switch (c) {
        case Command::NAV: CmdNAV(g); break;
        case Command::SRS:
            if (g.ui.IsVisible(frmSRS)) {
                g.ui.HideWindow(frmSRS);
            } else {
                g.ui.ShowWindow(frmSRS, false);
                SRS(g);
            }
            break;
        case Command::LRS: CmdLRS(g); break;
        case Command::PHA:
            if (CheckSystem(g, c)) PhaserOpen(g);
            break;
        case Command::TOR: CmdTOR(g); break;
        case Command::SHE:
            if (CheckSystem(g, c)) ShieldControl(g, 0);
            break;
        case Command::DAM: DamageControl(g); break;
        case Command::COM:
            if (CheckSystem(g, c)) ToggleWindow(g, frmCOM);
            break;
        case Command::PRO:
            if (CheckSystem(g, c)) LaunchProbe(g);
            break;
        case Command::HYP:
            Hyperspace(g);
            // Tested after the call, so the panel rules are skipped when no mission is in progress
            // by then.
            if (g.st.GameInProgress) PanelActivateRules(g);
            break;
        case Command::DES: SelfDestruct(g); break;
        case Command::Menu: CmdMenu(g); break;
        case Command::Options: g.ui.ShowWindow(frmOptions, false); break;
        case Command::Help: g.ui.ShowGeneralHelp(); break;
        case Command::Quit: CmdQuit(g); break;
        case Command::None: break;
    }
}

void PanelKeyPress(Game& g, int key) {
    Command c = CommandForKey(key);
    if (c == Command::None) return;
    if (!KeyAllowed(g, c)) return;
    RunCommand(g, c);
}

void RestoreWindows(Game& g) {
    // The menu is left as it is, and the command panel may be shown but is never hidden here.
    for (int id = kWindowCount; id >= 1; --id) {
        if (id == frmMenu) continue;
        if (g.st.WindowWasVisible[id])
            g.ui.ShowWindow(id, false);
        else if (id != frmCommands)
            g.ui.HideWindow(id);
    }
    RestoreReportWindows(g);
    EndOfTurn(g);
}

void AfterMenuClosed(Game& g) {
    if (g.ui.IsVisible(frmFinalReport)) return;
    RestoreWindows(g);
    EndOfTurn(g);
}

void FirstPanelActivation(Game& g) {
    if (!g.st.GameInProgress) g.st.UpgradesAllowed = kTrue;
    if (!g.st.SaveName.empty()) {
        RestoreReportWindows(g);
    } else {
        g.ui.ShowWindow(frmMenu, true);
        g.ui.BusyPointer(true);
        RestoreWindows(g);
        g.ui.BusyPointer(false);
    }
    EndOfTurn(g);
}

}  // namespace qv
