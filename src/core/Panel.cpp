#include "core/Panel.h"

#include "core/Messages.h"
#include "core/Mission.h"
#include "core/Sound.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "systems/DamageControl.h"
#include "systems/PassTime.h"
#include "systems/Shields.h"
#include "tactical/ScanCycle.h"

namespace qv {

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

bool SystemDamaged(const GameState& st, int system) { return system >= 1 && system <= 8 && st.SystemDamage[system] > 0; }
bool SystemDestroyed(const GameState& st, int system) {
    return system >= 1 && system <= 8 && st.SystemDamage[system] >= 7;
}
bool ButtonDamaged(const GameState& st, Command c) { return SystemDamaged(st, SystemOfCommand(c)); }
bool ButtonVisible(const GameState& st, Command c) { return !SystemDestroyed(st, SystemOfCommand(c)); }

void LongRangeScan(Game& g) {
    GameState& st = g.st;
    const int r = st.SensorRange;
    auto clip = [](int v) { return v < 1 ? 1 : (v > 8 ? 8 : v); };
    const int r1 = clip(st.QuadRow - r), r2 = clip(st.QuadRow + r);
    const int c1 = clip(st.QuadCol - r), c2 = clip(st.QuadCol + r);
    const bool firstScan = st.FirstScanQuadrants == 0;
    for (int row = r1; row <= r2; ++row)
        for (int col = c1; col <= c2; ++col) {
            g.view.GalaxyBack[row][col] = CellBack::Highlight;
            st.KnownGalaxy[row][col] = st.Galaxy[row][col];
            if (firstScan) ++st.FirstScanQuadrants;
            if (st.AssimilatorPos[1] == row && st.AssimilatorPos[2] == col)
                g.view.GalaxyBack[row][col] = CellBack::Red;
        }
    g.ui.RedrawGalaxy();
}

void CmdLRS(Game& g) {
    if (!CheckSystem(g, Command::LRS)) return;
    if (LastOutputLine(g) == kLrsHeading) {
        MessageBox(g, kMsgAlreadyLRS, "You have just completed a Long Range Scan!");
        return;
    }
    PrintOutput(g, kLrsHeading);
    PassTime(g, 0.05f);
    LongRangeScan(g);
    g.ui.BringToFront(frmGalaxy);
}

void AutoLongRangeScan(Game& g) {
    if (!g.opt.ComputerLRS || !g.ui.IsVisible(frmCOM)) return;
    if (LastOutputLine(g) == kLrsHeading || g.st.SystemDamage[3] > 0) return;
    PrintOutput(g, kLrsHeading);
    PassTime(g, 0.1f);
    LongRangeScan(g);
    if (g.ui.IsVisible(frmGalaxy)) g.ui.ShowWindow(frmGalaxy, false);
}

bool KeyAllowed(Game& g, Command c) {
    if (SystemOfCommand(c) == 0 || ButtonVisible(g.st, c)) return true;
    PlaySound(g, "ERROR.WAV");
    return false;
}

void PanelClick(Game& g) {
    MessageBox(g, kMsgAlways, JoinLines({"That system was destroyed.", "To get it back, you need to dock at a starbase."}));
}

bool CheckSystem(Game& g, Command c) {
    if (!ButtonDamaged(g.st, c)) return true;
    PlaySound(g, "NOTRESP.WAV");
    return false;
}

bool QuitNeedsQuestion(const GameState& st) { return st.GameInProgress != 0 && st.UnsavedChanges != 0; }

int AskSaveBeforeQuit(Game& g) {
    return MessageQuery(g, kMsgAlways, "Do you want to save before quitting?", kButtonsYesNoCancel + kIconQuestion);
}

bool SaveBeforeLeaving(Game& g) {
    std::string file;
    if (g.SaveGameHook && g.SaveGameHook(g, g.st.SaveName.empty() ? g.st.PlayerName : g.st.SaveName, file))
        return true;
    MessageBox(g, kMsgAlways, "The mission could not be saved.");
    return false;
}

void PanelActivateRules(Game& g) {
    GameState& st = g.st;
    if (st.CaptureAllFlag)
        for (int s = 1; s <= 10; ++s)
            if (st.QuadEnemies[s][1] != 0) st.QuadEnemyStrength[s] = 0;
    st.RepairSystem = st.SystemDamage[7] <= 0 ? -1 : 0;
}

namespace {

void ToggleWindow(Game& g, int id) {
    if (g.ui.IsVisible(id))
        g.ui.HideWindow(id);
    else
        g.ui.ShowWindow(id, false);
}

void CmdNAV(Game& g) {
    AutoLongRangeScan(g);
    if (ButtonDamaged(g.st, Command::NAV))
        MessageBox(g, kMsgWarpDamage, g.st.SystemNames[1] + " are damaged!  Max Warp=.5");
    g.ui.ShowWindow(frmNAV, true);
}

void CmdTOR(Game& g) {
    if (!CheckSystem(g, Command::TOR)) return;
    if (g.st.Torpedoes + g.st.Torpedoes2 > 0)
        g.ui.ShowWindow(frmTOR, false);
    else
        MessageBox(g, kMsgOutOfTorpedoes, "No Photons!");
}

void CmdMenu(Game& g) {
    g.ui.ShowWindow(frmMenu, true);
    if (!g.ui.IsVisible(frmFinalReport)) {
        RestoreWindows(g);
        EndOfTurn(g);
    }
}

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

void RefreshView(Game& g) {
    if (!g.st.FastMode) {
        g.ui.RepaintWindow(frmSRS);
        if (g.st.SlowMode) g.ui.RepaintWindow(frmSRS);
    }
    g.ui.RepaintWindow(frmCommands);
}

void RefreshPanels(Game& g) {
    if (!g.st.FastMode) {
        g.ui.RepaintWindow(frmCommands);
        if (g.st.SlowMode) {
            g.ui.RepaintWindow(frmCommands);
            g.ui.RepaintWindow(frmBars);
        }
    }
    g.ui.RepaintWindow(frmBars);
    g.ui.RepaintWindow(frmInfo);
}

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
            if (CheckSystem(g, c)) g.ui.ShowWindow(frmPHA, false);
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
            if (CheckSystem(g, c)) g.ui.ShowWindow(frmPRO, true);
            break;
        case Command::HYP:
        case Command::DES: break;  // emergency hyperspace and self-destruct are not fitted yet
        case Command::Menu: CmdMenu(g); break;
        case Command::Options: g.ui.ShowWindow(frmOptions, false); break;
        case Command::Help: break;  // the help viewer is not written yet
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

void RecordWindowVisibility(Game& g) {
    for (int id = 1; id <= kWindowCount; ++id) g.st.WindowWasVisible[id] = g.ui.IsVisible(id) ? kTrue : kFalse;
}

void HideAllWindows(Game& g) {
    RecordWindowVisibility(g);
    for (int id = 1; id <= kWindowCount; ++id)
        if (id != frmBackground) g.ui.HideWindow(id);
}

void RestoreWindows(Game& g) {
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

void RestoreReportWindows(Game& g) {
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
