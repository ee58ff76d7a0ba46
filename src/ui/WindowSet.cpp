#include "ui/WindowSet.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "core/Panel.h"
#include "core/Windows.h"
#include "persist/SettingsFile.h"
#include "ui/Accessibility.h"
#include "ui/FrmAbout.h"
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
#include "ui/FrmOptions.h"
#include "ui/FrmOutput.h"
#include "ui/FrmPHA.h"
#include "ui/FrmPRO.h"
#include "ui/FrmQuadSelect.h"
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

bool WideScreen() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s && s->geometry().width() > 801;
}

QRect ScreenRect() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Where a report first stands, made at start or later: the general report at the
// right edge with the starbase report above it, the enemy report at the bottom right
// of the damage report; on a small screen each in the middle.
void PlaceReport(QtShell& shell, int id, QWidget* report) {
    const QRect screen = ScreenRect();
    if (!WideScreen()) {
        MoveFrameTo(report, screen.center() - QRect(QPoint(), FrameSize(report)).center());
        return;
    }
    auto generalTop = [&screen](QWidget* general) {
        return screen.top() + screen.height() / 2 - FrameSize(general).height() * 2 / 3;
    };
    switch (id) {
        case frmGeneralReport:
            MoveFrameTo(report, screen.right() + 1 - FrameSize(report).width(), generalTop(report));
            break;
        case frmBaseReport:
            MoveFrameTo(report, screen.right() + 1 - FrameSize(report).width(),
                        generalTop(shell.Window(frmGeneralReport)) - FrameSize(report).height());
            break;
        case frmZorakiReport: {
            const int damageRight =
                FrameRect(shell.Window(frmStatus)).right() + 1 + FrameSize(shell.Window(frmDamageReport)).width();
            MoveFrameTo(report, damageRight, screen.bottom() + 1 - FrameSize(report).height());
            break;
        }
        default: break;
    }
}

// Where each window first stands, frame against frame: the log at the top left with
// the panel below it and the scan to its right; the status window at the bottom
// left with the galactic record on top of it; the gauges at the bottom right and
// the information strip at the top right; the library computer beside the panel,
// centred on it; and the reports made so far.
void PlaceStartupWindows(QtShell& shell) {
    const QRect screen = ScreenRect();
    const bool wide = WideScreen();
    auto w = [&shell](int id) { return shell.Window(id); };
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
    // On a wide screen it stays clear of the reports' column at the right edge (the
    // general report's frame is as much wider than the report as the computer's is);
    // where the row beside the panel is too narrow, it goes under the panel's end.
    const int frame = FrameSize(com).width() - com->width();
    const int reportsLeft = screen.right() + 1 - (FrmGeneralReport::FixedSize().width() + frame);
    if (!wide)
        MoveFrameTo(com, beside - 20, std::max(comTop, bottomOf(output)));
    else if (beside + FrameSize(com).width() <= reportsLeft)
        MoveFrameTo(com, std::min(beside + 20, reportsLeft - FrameSize(com).width()),
                    std::max(comTop, bottomOf(output)));
    else
        MoveFrameTo(com, beside - FrameSize(com).width(), bottomOf(commands));
    for (int id : {frmGeneralReport, frmBaseReport, frmZorakiReport})
        if (QWidget* report = shell.MadeWindow(id)) PlaceReport(shell, id, report);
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
            QWidget* w = shell_.MadeWindow(id);
            if (w && w != panel_ && w->isVisible() && w->isMinimized())
                w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        }
        return false;
    }

private:
    QtShell& shell_;
    QWidget* panel_;
};

// Every window gets its frame as it is made; all but the two that cover the whole
// screen open inside the screen whatever rule placed them; each carries its number
// and the words a screen reader needs.
void FitOut(int id, QWidget* w) {
    ApplyFrame(w, FrameOf(id));
    if (id != frmBackground && id != frmShip) KeepOnScreenWhenShown(w);
    w->setProperty("tag", QString::number(id));
    MakeAccessible(w);
}

// The background stays below the game: touched, it brings the game's windows
// forward and hands the keys to the command panel.
void KeepBackgroundBehind(QtShell& shell, FrmBackground* background, FrmCommands* commands) {
    background->Touched = [&shell, commands] {
        for (int id = kWindowCount; id >= 1; --id) {
            QWidget* w = shell.MadeWindow(id);
            if (w && id != frmBackground && w->isVisible()) w->raise();
        }
        commands->ComeForward();
    };
    for (int id : {frmOutput, frmSRS, frmGalaxy, frmBackground})
        if (QWidget* w = shell.Window(id)) commands->TakeKeysFrom(w);
}

// The manual, the help pages, the about window and the greeting stand outside the
// window list: the panel, the menu and F1 open them, and each is made the first
// time it is opened.
class HelpWindows {
public:
    HelpWindows(Game& g, MissionScreens& screens, QtShell& shell, FrmMenu* menu)
        : g_(g), screens_(screens), shell_(shell), menu_(menu) {}

    FrmHelp* Help() {
        if (!help_) {
            help_ = Fitted(new FrmHelp(g_), WindowFrame{});  // a close box, out of the task bar
            help_->OpenAbout = [this](QPoint at) { About()->Open(&at); };
        }
        return help_;
    }
    FrmWinHelp* Pages() {
        if (!pages_) {
            pages_ = Fitted(new FrmWinHelp(g_, screens_), WindowFrame{});
            pages_->DebugCancelled = [menu = menu_] { menu->ShowMenuState(); };
        }
        return pages_;
    }
    // The about window and the greeting have no control box: "OK" and the timer close them.
    FrmAbout* About() {
        if (!about_) {
            about_ = Fitted(new FrmAbout(g_), WindowFrame{true, false, false, false, false});
            about_->OpenGreeting = [this] { Greeting()->Open(); };
        }
        return about_;
    }
    FrmEgg* Greeting() {
        if (!greeting_) greeting_ = Fitted(new FrmEgg(g_), WindowFrame{true, false, false, false, false});
        return greeting_;
    }

private:
    template <class W>
    W* Fitted(W* w, const WindowFrame& frame) {
        shell_.Adopt(w);
        KeepOnScreenWhenShown(w);
        ApplyFrame(w, frame);
        MakeAccessible(w);
        return w;
    }
    Game& g_;
    MissionScreens& screens_;
    QtShell& shell_;
    FrmMenu* menu_;
    FrmHelp* help_ = nullptr;
    FrmWinHelp* pages_ = nullptr;
    FrmAbout* about_ = nullptr;
    FrmEgg* greeting_ = nullptr;
};

void CreateHelpWindows(Game& g, MissionScreens& screens, QtShell& shell, FrmMenu* menu) {
    auto help = std::make_shared<HelpWindows>(g, screens, shell, menu);
    shell.SetHelpWindows([help] { return help->Help(); }, [help] { return help->Greeting(); });
    menu->OpenHelpPage = [help](int page) { help->Pages()->Open(page); };
    menu->OpenAbout = [help] { help->About()->Open(); };
    InstallHelpKey(menu, [help] { return help->Help(); });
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
    shell.SetWindow(frmGalaxy, new FrmGalaxy(g));
    auto* srs = new FrmSRS(g);
    shell.SetWindow(frmSRS, srs);
    shell.SetWindow(frmStatus, new FrmStatus(g));
    shell.SetWindow(frmBars, new FrmBars(g));
    shell.SetWindow(frmInfo, new FrmInfo(g));
    set.stars = new FrmStars(g);
    shell.Adopt(set.stars);
    shell.SetWindow(frmCOM, new FrmCOM(g));
    set.commands = new FrmCommands(g, shell);
    shell.SetWindow(frmCommands, set.commands);
    // The windows the game first shows later are made when they are first asked for.
    shell.SetWindowMaker(frmDAM, [&g] { return new FrmDAM(g); });
    shell.SetWindowMaker(frmDamageReport, [&g, &shell] {
        auto* report = new FrmDamageReport(g, *static_cast<FrmDAM*>(shell.Window(frmDAM)));
        report->PlaceBeside(shell.Window(frmStatus));
        return report;
    });
    auto placed = [&shell](int id, QWidget* report) {
        PlaceReport(shell, id, report);
        return report;
    };
    shell.SetWindowMaker(frmGeneralReport, [&g, placed] { return placed(frmGeneralReport, new FrmGeneralReport(g)); });
    shell.SetWindowMaker(frmZorakiReport, [&g, placed] { return placed(frmZorakiReport, new FrmZorakiReport(g)); });
    shell.SetWindowMaker(frmBaseReport, [&g, placed] { return placed(frmBaseReport, new FrmBaseReport(g)); });
    shell.SetWindowMaker(frmDifficulty, [&g, &screens] { return new FrmDifficulty(g, screens); });
    shell.SetWindowMaker(frmSRSInfo, [&g] { return new FrmSRSInfo(g); });
    shell.SetWindowMaker(frmNAV, [&g] { return new FrmNAV(g); });
    shell.SetWindowMaker(frmPHA, [&g] { return new FrmPHA(g); });
    shell.SetWindowMaker(frmTOR, [&g] { return new FrmTOR(g); });
    shell.SetWindowMaker(frmPRO, [&g] { return new FrmPRO(g); });
    shell.SetWindowMaker(frmDES, [&g] { return new FrmDES(g); });
    shell.SetWindowMaker(frmSHE, [&g, srs] {
        auto* she = new FrmSHE(g);
        she->CentreBySizeOf(srs);
        return she;
    });
    shell.SetWindowMaker(frmSolarSystem, [&g] { return new FrmSolarSystem(g); });
    shell.SetWindowMaker(frmSSControl, [&g, &shell] {
        auto* panel = new FrmSSControl(g);
        panel->PlaceBeside(shell.Window(frmSolarSystem));
        return panel;
    });
    shell.SetWindowMaker(frmLibOptions, [&g] { return new FrmLibOptions(g); });
    shell.SetWindowMaker(frmTargetCalculator, [&g, stars = set.stars] { return new FrmTargetCalculator(g, stars); });
    shell.SetWindowMaker(frmQuadSelect, [&g] { return new FrmQuadSelect(g); });
    shell.SetWindowMaker(frmFinalReport, [&g, output] { return new FrmFinalReport(g, output); });
    shell.SetWindowMaker(frmShip, [&g] { return new FrmShip(g); });
    shell.SetWindowMaker(frmOptions, [&g] { return new FrmOptions(g); });
    CreateHelpWindows(g, screens, shell, set.menu);
    PlaceStartupWindows(shell);
    srs->PlaceBeside(output, shell.Window(frmInfo)->height());
    PlaceAgainWhenFramed(shell, srs);
    DescribeScanCells(g, shell);
    for (int id = 1; id <= kWindowCount; ++id)
        if (QWidget* w = shell.MadeWindow(id)) FitOut(id, w);
    shell.WindowMade = FitOut;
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
    for (QWidget* w : {static_cast<QWidget*>(quiet), static_cast<QWidget*>(wait), static_cast<QWidget*>(set.stars)})
        MakeAccessible(w);
    InstallAccessibility(set.commands->cmdScapeGoat);
    return set;
}

}  // namespace qv::ui
