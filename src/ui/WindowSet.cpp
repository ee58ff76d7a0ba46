#include "ui/WindowSet.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/Panel.h"
#include "core/Windows.h"
#include "ui/FrmBackground.h"
#include "ui/FrmCommands.h"
#include "ui/FrmDAM.h"
#include "ui/FrmDamageReport.h"
#include "ui/FrmDifficulty.h"
#include "ui/FrmGalaxy.h"
#include "ui/FrmMenu.h"
#include "ui/FrmNAV.h"
#include "ui/FrmOutput.h"
#include "ui/FrmQuiet.h"
#include "ui/FrmSHE.h"
#include "ui/FrmShowMessage.h"
#include "ui/FrmSRS.h"
#include "ui/FrmSRSInfo.h"
#include "ui/FrmSSControl.h"
#include "ui/FrmSolarSystem.h"
#include "ui/PlaceholderWindow.h"
#include "ui/QtShell.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// Windows a command button opens; until their contents exist the button does nothing.
bool IsCommandWindow(int id) {
    switch (id) {
        case frmPHA:
        case frmTOR:
        case frmPRO:
        case frmDES:
        case frmOptions:
            return true;
        default:
            return false;
    }
}

// Where each start-up window first stands: the log at the top left, the panel
// below it on the left edge, the scan and the record to the right.
void PlaceStartupWindows(QtShell& shell) {
    auto at = [&shell](int id, int x, int y) {
        if (QWidget* w = shell.Window(id)) w->move(Tw(x), Tw(y));
    };
    at(frmOutput, 0, 0);
    at(frmCommands, 0, 3600);
    at(frmGalaxy, 6300, 3600);
    at(frmStatus, 11000, 0);
    at(frmBars, 11000, 2000);
    at(frmInfo, 11000, 4000);
    at(frmCOM, 11000, 5600);
}

}  // namespace

WindowSet CreateWindows(Game& g, MissionScreens& screens, const StartOptions& options, QtShell& shell) {
    WindowSet set;
    auto* output = new FrmOutput(g);
    auto* quiet = new FrmQuiet(g);
    auto* wait = new FrmShowMessage();
    shell.Attach(g, output, quiet, wait);
    shell.SetWindow(frmOutput, output);
    shell.SetWindow(frmBackground, new FrmBackground(screens));
    set.menu = new FrmMenu(g, screens, options.Debug);
    shell.SetWindow(frmMenu, set.menu);
    set.difficulty = new FrmDifficulty(g, screens);
    shell.SetWindow(frmDifficulty, set.difficulty);
    shell.SetWindow(frmGalaxy, new FrmGalaxy(g));
    auto* srs = new FrmSRS(g);
    shell.SetWindow(frmSRS, srs);
    shell.SetWindow(frmSRSInfo, new FrmSRSInfo(g));
    shell.SetWindow(frmNAV, new FrmNAV(g));
    auto* she = new FrmSHE(g);
    she->CentreOver(srs);
    shell.SetWindow(frmSHE, she);
    auto* transfer = new FrmDAM(g);
    shell.SetWindow(frmDAM, transfer);
    auto* damageReport = new FrmDamageReport(g, *transfer);
    shell.SetWindow(frmDamageReport, damageReport);
    auto* solarView = new FrmSolarSystem(g);
    shell.SetWindow(frmSolarSystem, solarView);
    auto* solarPanel = new FrmSSControl(g);
    solarPanel->PlaceBeside(solarView);
    shell.SetWindow(frmSSControl, solarPanel);
    set.commands = new FrmCommands(g, shell);
    shell.SetWindow(frmCommands, set.commands);
    for (int id = 1; id <= kWindowCount; ++id) {
        if (shell.Window(id)) continue;
        shell.SetWindow(id, new PlaceholderWindow(id, IsCommandWindow(id)));
    }
    damageReport->PlaceBeside(shell.Window(frmStatus));
    PlaceStartupWindows(shell);
    srs->PlaceBeside(output, shell.Window(frmInfo)->height());
    return set;
}

}  // namespace qv::ui
