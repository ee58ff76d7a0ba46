#include "ui/WindowSet.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <cstdlib>

#include "core/Panel.h"
#include "core/Windows.h"
#include "ui/Accessibility.h"
#include "ui/FrmBackground.h"
#include "ui/FrmBars.h"
#include "ui/FrmBaseReport.h"
#include "ui/FrmCommands.h"
#include "ui/FrmDAM.h"
#include "ui/FrmDamageReport.h"
#include "ui/FrmDifficulty.h"
#include "ui/FrmFinalReport.h"
#include "ui/FrmGalaxy.h"
#include "ui/FrmGeneralReport.h"
#include "ui/FrmInfo.h"
#include "ui/FrmMenu.h"
#include "ui/FrmNAV.h"
#include "ui/FrmOutput.h"
#include "ui/FrmPHA.h"
#include "ui/FrmQuiet.h"
#include "ui/FrmSHE.h"
#include "ui/FrmShowMessage.h"
#include "ui/FrmSRS.h"
#include "ui/FrmSRSInfo.h"
#include "ui/FrmTOR.h"
#include "ui/FrmSSControl.h"
#include "ui/FrmSolarSystem.h"
#include "ui/FrmStars.h"
#include "ui/FrmStatus.h"
#include "ui/FrmZorakiReport.h"
#include "ui/PlaceholderWindow.h"
#include "ui/QtShell.h"
#include "ui/ScreenClamp.h"
#include "ui/Twips.h"
#include "ui/WindowFlags.h"

namespace qv::ui {
namespace {

// Windows a command button opens; until their contents exist the button does nothing.
bool IsCommandWindow(int id) {
    switch (id) {
        case frmPRO:
        case frmDES:
        case frmOptions:
            return true;
        default:
            return false;
    }
}

// The height a window's frame adds above and below it; before the first showing
// the frame is not known yet, and a title bar's height stands in for it.
int FrameHeight(const QWidget* w) {
    const int frame = w->frameGeometry().height() - w->height();
    if (frame > 0) return frame;
    if (w->windowFlags() & Qt::FramelessWindowHint) return 0;
    return w->style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

// Where each window first stands: the log at the top left with the panel below
// it; the status window at the bottom left with the galactic record on top of it;
// the gauges at the bottom right and the information strip at the top right; the
// general report at the right edge with the starbase report above it; the enemy
// report at the bottom right of the damage report.
void PlaceStartupWindows(QtShell& shell) {
    QScreen* s = QGuiApplication::primaryScreen();
    const QRect screen = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const bool wide = s && s->geometry().width() > 801;
    auto w = [&shell](int id) { return shell.Window(id); };
    auto centred = [&screen](QWidget* x) { x->move(screen.center() - x->rect().center()); };
    QWidget* output = w(frmOutput);
    output->move(screen.left(), screen.top());
    w(frmCommands)->move(screen.left(), output->y() + output->height() + FrameHeight(output));
    QWidget* status = w(frmStatus);
    status->move(screen.left(), screen.bottom() + 1 - status->height() - FrameHeight(status));
    QWidget* galaxy = w(frmGalaxy);
    galaxy->move(screen.left(), status->y() - galaxy->height() - FrameHeight(galaxy));
    QWidget* bars = w(frmBars);
    bars->move(screen.right() + 1 - bars->width(), screen.bottom() + 1 - bars->height());
    QWidget* info = w(frmInfo);
    info->move(screen.right() + 1 - info->width(), screen.top());
    QWidget* general = w(frmGeneralReport);
    QWidget* bases = w(frmBaseReport);
    QWidget* enemy = w(frmZorakiReport);
    if (!wide) {
        centred(general);
        centred(bases);
        centred(enemy);
        return;
    }
    const int generalTop = screen.top() + screen.height() / 2 - (general->height() + FrameHeight(general)) * 2 / 3;
    general->move(screen.right() + 1 - general->width(), generalTop);
    bases->move(screen.right() + 1 - bases->width(), generalTop - bases->height() - FrameHeight(bases));
    const int damageRight = status->x() + status->width() + w(frmDamageReport)->width();
    enemy->move(damageRight + 1, screen.bottom() + 1 - enemy->height() - FrameHeight(enemy));
    QWidget* com = w(frmCOM);
    com->move(general->x() - com->width() - 8, generalTop);
}

// Every window gets its frame; all but the two that cover the whole screen open
// inside the screen whatever rule placed them.
void FrameWindows(QtShell& shell) {
    for (int id = 1; id <= kWindowCount; ++id) {
        QWidget* w = shell.Window(id);
        if (!w) continue;
        ApplyFrame(w, FrameOf(id));
        if (id != frmBackground && id != frmShip) KeepOnScreenWhenShown(w);
    }
}

// The background stays below the game: touched, it brings the game's windows
// forward and hands the keys to the command panel.
void KeepBackgroundBehind(QtShell& shell, FrmBackground* background, FrmCommands* commands) {
    background->Touched = [&shell, commands] {
        for (int id = kWindowCount; id >= 1; --id) {
            QWidget* w = shell.Window(id);
            if (w && id != frmBackground && w->isVisible()) w->raise();
        }
        commands->ComeForward();
    };
    for (int id : {frmOutput, frmSRS, frmGalaxy, frmBackground})
        if (QWidget* w = shell.Window(id)) commands->TakeKeysFrom(w);
}

}  // namespace

WindowSet CreateWindows(Game& g, MissionScreens& screens, const StartOptions& options, QtShell& shell) {
    WindowSet set;
    // The player's scale factor, QUARVESK_SCALE, or the largest that fits the screen.
    if (QScreen* s = QGuiApplication::primaryScreen())
        SetLayoutScale(ChooseLayoutScale(std::getenv("QUARVESK_SCALE"), s->availableGeometry().width(),
                                         s->availableGeometry().height(), s->logicalDotsPerInch()));
    // Texts grow with the windows that hold them.
    if (LayoutScale() != 1.0) {
        QFont f = QGuiApplication::font();
        f.setPointSizeF(f.pointSizeF() * LayoutScale());
        QGuiApplication::setFont(f);
    }
    auto* output = new FrmOutput(g);
    auto* quiet = new FrmQuiet(g);
    auto* wait = new FrmShowMessage();
    shell.Attach(g, output, quiet, wait);
    shell.SetWindow(frmOutput, output);
    auto* background = new FrmBackground(screens);
    shell.SetWindow(frmBackground, background);
    set.menu = new FrmMenu(g, screens, options.Debug);
    shell.SetWindow(frmMenu, set.menu);
    set.difficulty = new FrmDifficulty(g, screens);
    shell.SetWindow(frmDifficulty, set.difficulty);
    shell.SetWindow(frmGalaxy, new FrmGalaxy(g));
    auto* srs = new FrmSRS(g);
    shell.SetWindow(frmSRS, srs);
    shell.SetWindow(frmSRSInfo, new FrmSRSInfo(g));
    shell.SetWindow(frmNAV, new FrmNAV(g));
    shell.SetWindow(frmPHA, new FrmPHA(g));
    shell.SetWindow(frmTOR, new FrmTOR(g));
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
    shell.SetWindow(frmStatus, new FrmStatus(g));
    shell.SetWindow(frmBars, new FrmBars(g));
    shell.SetWindow(frmInfo, new FrmInfo(g));
    shell.SetWindow(frmGeneralReport, new FrmGeneralReport(g));
    shell.SetWindow(frmZorakiReport, new FrmZorakiReport(g));
    shell.SetWindow(frmBaseReport, new FrmBaseReport(g));
    set.stars = new FrmStars(g);
    shell.Adopt(set.stars);
    set.commands = new FrmCommands(g, shell);
    shell.SetWindow(frmCommands, set.commands);
    shell.SetWindow(frmFinalReport, new FrmFinalReport(g, output));
    for (int id = 1; id <= kWindowCount; ++id) {
        if (shell.Window(id)) continue;
        shell.SetWindow(id, new PlaceholderWindow(id, IsCommandWindow(id)));
    }
    damageReport->PlaceBeside(shell.Window(frmStatus));
    PlaceStartupWindows(shell);
    srs->PlaceBeside(output, shell.Window(frmInfo)->height());
    FrameWindows(shell);
    KeepBackgroundBehind(shell, background, set.commands);
    // The message window answers a close request itself; the notice refuses it.
    ApplyFrame(quiet, WindowFrame{true, false, false, false, true});
    ApplyFrame(wait, WindowFrame{true, false, false, false, false});
    KeepOnScreenWhenShown(quiet);
    KeepOnScreenWhenShown(wait);
    // The star list has no control box either; its "&Cancel" closes it.
    ApplyFrame(set.stars, WindowFrame{true, false, false, false, false});
    KeepOnScreenWhenShown(set.stars);
    MakeWindowSetAccessible(g, shell, set.commands->cmdScapeGoat, {quiet, wait, set.stars});
    return set;
}

}  // namespace qv::ui
