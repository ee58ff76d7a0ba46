#include "ui/WindowSet.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "core/Panel.h"
#include "core/Windows.h"
#include "ui/FrmAbout.h"
#include "ui/Accessibility.h"
#include "ui/FrmBackground.h"
#include "ui/FrmBars.h"
#include "ui/FrmBaseReport.h"
#include "ui/FrmCOM.h"
#include "ui/FrmCommands.h"
#include "ui/FrmDAM.h"
#include "ui/FrmDES.h"
#include "ui/FrmDamageReport.h"
#include "ui/FrmDifficulty.h"
#include "ui/FrmEgg.h"
#include "ui/FrmFinalReport.h"
#include "ui/FrmGalaxy.h"
#include "ui/FrmGeneralReport.h"
#include "ui/FrmHelp.h"
#include "ui/FrmInfo.h"
#include "ui/FrmLibOptions.h"
#include "ui/FrmMenu.h"
#include "ui/FrmNAV.h"
#include "ui/FrmOutput.h"
#include "ui/FrmPHA.h"
#include "ui/FrmQuadSelect.h"
#include "ui/FrmPRO.h"
#include "ui/FrmQuiet.h"
#include "ui/FrmSHE.h"
#include "ui/FrmSRS.h"
#include "ui/FrmSRSInfo.h"
#include "ui/FrmSSControl.h"
#include "ui/FrmShip.h"
#include "ui/FrmShowMessage.h"
#include "ui/FrmSolarSystem.h"
#include "ui/FrmStars.h"
#include "ui/FrmStatus.h"
#include "ui/FrmTOR.h"
#include "ui/FrmTargetCalculator.h"
#include "ui/FrmWinHelp.h"
#include "ui/FrmZorakiReport.h"
#include "ui/PlaceholderWindow.h"
#include "ui/FrmOptions.h"
#include "persist/SettingsFile.h"
#include "ui/QtShell.h"
#include "ui/ScreenClamp.h"
#include "ui/Twips.h"
#include "ui/WindowFlags.h"

namespace qv::ui {
namespace {

constexpr int kPlaceAgainAfterMs = 500;  // after the window manager has framed the first windows

// Runs `act` the first time the window is shown.
class OnFirstShow : public QObject {
public:
    OnFirstShow(QWidget* w, std::function<void()> act) : QObject(w), act_(std::move(act)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ShowToParent && act_) {
            auto act = std::move(act_);
            act_ = nullptr;
            act();
        }
        return false;
    }

private:
    std::function<void()> act_;
};


// Where each window first stands, frame against frame: the log at the top left with
// the panel below it and the scan to its right; the status window at the bottom
// left with the galactic record on top of it; the gauges at the bottom right and
// the information strip at the top right; the general report at the right edge with
// the starbase report above it; the enemy report at the bottom right of the damage
// report; the library computer beside the panel, centred on it.
void PlaceStartupWindows(QtShell& shell) {
    QScreen* s = QGuiApplication::primaryScreen();
    const QRect screen = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    const bool wide = s && s->geometry().width() > 801;
    auto w = [&shell](int id) { return shell.Window(id); };
    auto centred = [&screen](QWidget* x) { MoveFrameTo(x, screen.center() - QRect(QPoint(), FrameSize(x)).center()); };
    auto bottomOf = [](QWidget* x) { return FrameRect(x).bottom() + 1; };
    QWidget* output = w(frmOutput);
    MoveFrameTo(output, screen.left(), screen.top());
    QWidget* commands = w(frmCommands);
    MoveFrameTo(commands, screen.left(), bottomOf(output));
    QWidget* status = w(frmStatus);
    MoveFrameTo(status, screen.left(), screen.bottom() + 1 - FrameSize(status).height());
    QWidget* galaxy = w(frmGalaxy);
    MoveFrameTo(galaxy, screen.left(), status->y() - FrameSize(galaxy).height());
    QWidget* bars = w(frmBars);
    MoveFrameTo(bars, screen.right() + 1 - FrameSize(bars).width(), screen.bottom() + 1 - FrameSize(bars).height());
    QWidget* info = w(frmInfo);
    MoveFrameTo(info, screen.right() + 1 - FrameSize(info).width(), screen.top());
    QWidget* com = w(frmCOM);
    const int beside = FrameRect(commands).right() + 1;
    // Taller than the panel, it stays below the log all the same.
    const int comTop = commands->y() + (FrameSize(commands).height() - FrameSize(com).height()) / 2;
    MoveFrameTo(com, wide ? beside + 20 : beside - 20, std::max(comTop, bottomOf(output)));
    QWidget* general = w(frmGeneralReport);
    QWidget* bases = w(frmBaseReport);
    QWidget* enemy = w(frmZorakiReport);
    if (!wide) {
        centred(general);
        centred(bases);
        centred(enemy);
        return;
    }
    const int generalTop = screen.top() + screen.height() / 2 - FrameSize(general).height() * 2 / 3;
    MoveFrameTo(general, screen.right() + 1 - FrameSize(general).width(), generalTop);
    MoveFrameTo(bases, screen.right() + 1 - FrameSize(bases).width(), generalTop - FrameSize(bases).height());
    const int damageRight = FrameRect(status).right() + 1 + FrameSize(w(frmDamageReport)).width();
    MoveFrameTo(enemy, damageRight, screen.bottom() + 1 - FrameSize(enemy).height());
}

// The windows are placed before any has a frame, by an estimate of it; once the
// first of them is framed, the real frame places them all again.
void PlaceAgainWhenFramed(QtShell& shell, FrmSRS* srs) {
    QWidget* status = shell.Window(frmStatus);
    auto* again = new QTimer(status);
    again->setSingleShot(true);
    again->setInterval(kPlaceAgainAfterMs);
    QObject::connect(again, &QTimer::timeout, status, [&shell, srs, status, again] {
        if (!status->isVisible()) return;
        PlaceStartupWindows(shell);
        srs->PlaceBeside(shell.Window(frmOutput), shell.Window(frmInfo)->height());
        again->deleteLater();
    });
    status->installEventFilter(new OnFirstShow(status, [again] { again->start(); }));
}

// A window the manager minimised (none offers it but the panel) is shown again the
// next time the panel is active.
class BringBackMinimised : public QObject {
public:
    BringBackMinimised(QtShell& shell, QWidget* panel) : QObject(panel), shell_(shell), panel_(panel) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::ActivationChange || !panel_->isActiveWindow()) return false;
        for (int id = 1; id <= kWindowCount; ++id) {
            QWidget* w = shell_.Window(id);
            if (w && w != panel_ && w->isVisible() && w->isMinimized())
                w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        }
        return false;
    }

private:
    QtShell& shell_;
    QWidget* panel_;
};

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

// The manual, the help pages, the about window and the greeting stand outside the
// window list: the panel, the menu and F1 open them.
void CreateHelpWindows(Game& g, MissionScreens& screens, QtShell& shell, FrmMenu* menu) {
    auto* help = new FrmHelp(g);
    auto* pages = new FrmWinHelp(g, screens);
    auto* about = new FrmAbout(g);
    auto* greeting = new FrmEgg(g);
    for (QWidget* w : std::initializer_list<QWidget*>{help, pages, about, greeting}) {
        shell.Adopt(w);
        KeepOnScreenWhenShown(w);
    }
    // The help windows keep their close box but stay out of the task bar.
    ApplyFrame(help, WindowFrame{});
    ApplyFrame(pages, WindowFrame{});
    // The about window and the greeting have no control box: "OK" and the timer close them.
    ApplyFrame(about, WindowFrame{true, false, false, false, false});
    ApplyFrame(greeting, WindowFrame{true, false, false, false, false});
    shell.SetHelpWindows(help, greeting);
    help->OpenAbout = [about](QPoint at) { about->Open(&at); };
    about->OpenGreeting = [greeting] { greeting->Open(); };
    pages->DebugCancelled = [menu] { menu->ShowMenuState(); };
    menu->OpenHelpPage = [pages](int page) { pages->Open(page); };
    menu->OpenAbout = [about] { about->Open(); };
    InstallHelpKey(help);
}

}  // namespace

WindowSet CreateWindows(Game& g, MissionScreens& screens, const StartOptions& options, QtShell& shell) {
    WindowSet set;
    // The player's scale factor: QUARVESK_SCALE, else the options' window size, else
    // the largest that fits the screen.
    const char* env = std::getenv("QUARVESK_SCALE");
    const std::string stored = StoredWindowScale();
    const char* asked = env && *env ? env : stored.empty() ? nullptr : stored.c_str();
    if (QScreen* s = QGuiApplication::primaryScreen())
        SetLayoutScale(ChooseLayoutScale(asked, s->availableGeometry().width(), s->availableGeometry().height(),
                                         s->logicalDotsPerInch()));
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
    shell.SetWindow(frmPRO, new FrmPRO(g));
    shell.SetWindow(frmDES, new FrmDES(g));
    auto* she = new FrmSHE(g);
    she->CentreBySizeOf(srs);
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
    shell.SetWindow(frmCOM, new FrmCOM(g));
    shell.SetWindow(frmLibOptions, new FrmLibOptions(g));
    shell.SetWindow(frmTargetCalculator, new FrmTargetCalculator(g, set.stars));
    shell.SetWindow(frmQuadSelect, new FrmQuadSelect(g));
    set.commands = new FrmCommands(g, shell);
    shell.SetWindow(frmCommands, set.commands);
    shell.SetWindow(frmFinalReport, new FrmFinalReport(g, output));
    shell.SetWindow(frmShip, new FrmShip(g));
    CreateHelpWindows(g, screens, shell, set.menu);
    shell.SetWindow(frmOptions, new FrmOptions(g));
    for (int id = 1; id <= kWindowCount; ++id) {
        if (shell.Window(id)) continue;
        shell.SetWindow(id, new PlaceholderWindow(id, false));  // none left: every window is real
    }
    damageReport->PlaceBeside(shell.Window(frmStatus));
    PlaceStartupWindows(shell);
    srs->PlaceBeside(output, shell.Window(frmInfo)->height());
    PlaceAgainWhenFramed(shell, srs);
    FrameWindows(shell);
    KeepBackgroundBehind(shell, background, set.commands);
    set.commands->installEventFilter(new BringBackMinimised(shell, set.commands));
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
