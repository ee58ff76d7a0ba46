// The windows on a desktop: framed as the game wants them whatever the window manager
// does, never opening off the screen, the background staying behind the game, the
// panel's keys working from the windows that take no typing, and the difficulty
// window holding its choice until the new mission starts.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "core/Fields.h"
#include "core/Messages.h"
#include "core/Windows.h"
#include "mission/MenuRules.h"
#include "tactical/NavigationModel.h"
#include "ui/FrmBackground.h"
#include "ui/FrmDifficulty.h"
#include "ui/FrmGalaxy.h"
#include "ui/FrmMenu.h"
#include "ui/FrmNAV.h"
#include "ui/FrmRespond.h"
#include "ui/ManagerHints.h"
#include "ui/ScreenClamp.h"
#include "ui/Twips.h"
#include "ui/UiProgram.h"
#include "ui/WindowFlags.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;
using qv::test::WhenModal;

namespace {

// The frame a window stands in on the screen.
QRect FrameOfWindow(const QWidget* w) {
    return QRect(w->pos(), w->size().grownBy(FrameMargins(w)));
}

// What each screen of the test is expected to get.
struct ScreenCase {
    const char* size;
    double scale;    // the largest factor that keeps the window set on it
    bool fits;       // the window set fits at all (a small screen takes the smallest factor)
    bool menuClear;  // the library computer beside the panel leaves the main menu free
};
constexpr ScreenCase kScreens[] = {
    {"800x600", 1.0, false, false},
    {"1024x768", 1.0, true, false},
    {"1280x1024", 1.25, true, true},
    {"1920x1080", 1.5, true, true},
};

const ScreenCase* ThisScreen() {
    const QString size = qEnvironmentVariable("QV_SCREEN");
    for (const ScreenCase& c : kScreens)
        if (size == c.size) return &c;
    return nullptr;
}

QString Where(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class DesktopUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;
    QtShell* shell = nullptr;
    Game* game = nullptr;

    QWidget* Win(int id) { return shell->Window(id); }

private slots:
    void initTestCase() {
        // The screen this run stands for, when the test is started for one.
        const QString size = qEnvironmentVariable("QV_SCREEN");
        if (!size.isEmpty()) {
            const QStringList wh = size.split('x');
            QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(wh[0].toInt(), wh[1].toInt()));
        }
        program = new UiProgram;
        shell = &program->shell;
        game = &program->game;
    }

    void windowsWithoutAControlBoxOfferNoCloseAndRefuseToClose() {
        for (int id = 1; id <= kWindowCount; ++id) {
            const WindowFrame f = FrameOf(id);
            QWidget* w = Win(id);
            const Qt::WindowFlags flags = w->windowFlags();
            if (!f.border) QVERIFY2(flags & Qt::FramelessWindowHint, WindowName(id));
            if (!f.closeBox) {
                QVERIFY2(!(flags & Qt::WindowCloseButtonHint), WindowName(id));
                QVERIFY2(!(flags & Qt::WindowMaximizeButtonHint), WindowName(id));
            }
            if (!f.taskBar) QVERIFY2(w->windowType() == Qt::Tool, WindowName(id));
        }
        QCOMPARE(Win(frmCommands)->windowType(), Qt::Window);
        QVERIFY(Win(frmBackground)->windowFlags() & Qt::WindowStaysOnBottomHint);
        // A close request of the window manager, as it arrives from the frame.
        for (int id : {frmOutput, frmCommands, frmGalaxy, frmStatus, frmCOM}) {
            QWidget* w = Win(id);
            QVERIFY2(w->isVisible(), WindowName(id));
            QVERIFY2(!w->windowHandle()->close(), WindowName(id));
            QVERIFY2(!w->close(), WindowName(id));
            QCoreApplication::processEvents();
            QVERIFY2(w->isVisible(), WindowName(id));
        }
    }

    void clickingTheBackgroundBringsThePanelForward() {
        auto* background = qobject_cast<FrmBackground*>(Win(frmBackground));
        QVERIFY(background->isVisible());
        bool touched = false;
        auto previous = background->Touched;
        background->Touched = [&] {
            touched = true;
            previous();
        };
        background->activateWindow();
        QTest::mouseClick(background, Qt::LeftButton, {}, QPoint(background->width() - 5, background->height() - 5));
        QVERIFY(touched);
        QTRY_COMPARE(QApplication::activeWindow(), Win(frmCommands));
        background->Touched = previous;
    }

    // The background reads its picture only when it is painted or asked about; the
    // settings' picture is still found, or reported missing, and a colour replaces it.
    void theBackgroundShowsTheSettingsPictureOrColour() {
        auto* background = qobject_cast<FrmBackground*>(Win(frmBackground));
        QTemporaryDir dir;
        const QString path = dir.filePath("RED.BMP");
        QImage red(64, 48, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path, "BMP"));
        const bool wasVisible = background->isVisible();
        background->show();
        Settings s = game->opt;
        s.BackGround = "Picture";
        s.Picture = path.toStdString();
        QVERIFY(shell->ShowLook(s, true));
        const QPoint middle = background->rect().center();
        QCOMPARE(background->grab().toImage().pixelColor(middle), QColor(Qt::red));
        s.Picture = dir.filePath("NONE.BMP").toStdString();
        QVERIFY(!shell->ShowLook(s, true));
        s.BackGround = "Color";
        s.Color = 255 << 8;  // green
        QVERIFY(shell->ShowLook(s, true));
        QVERIFY(!background->HasPicture());
        QCOMPARE(background->grab().toImage().pixelColor(middle), QColor(0, 255, 0));
        QVERIFY(shell->ShowLook(game->opt, true));
        background->setVisible(wasVisible);
    }

    void panelKeysWorkFromTheLogTheScanTheRecordAndTheBackground() {
        game->st.SensorRange = 1;
        game->st.QuadRow = 4;
        game->st.QuadCol = 4;
        game->st.GameInProgress = kTrue;
        auto* log = Win(frmOutput)->findChild<QListWidget*>("lstOutput");
        for (QWidget* target : {static_cast<QWidget*>(log), Win(frmSRS), Win(frmGalaxy), Win(frmBackground)}) {
            game->log.Clear();
            shell->LogCleared();
            QTest::keyClick(target, Qt::Key_3);
            QCOMPARE(QString::fromStdString(game->log.Last()), QString("* Long Range Scan *"));
        }
        game->st.GameInProgress = kFalse;
    }

    void theDifficultyWindowHoldsItsChoiceAndLeavesTheMissionAlone() {
        MissionScreens& s = program->screens;
        game->st.PlayerName = "Tavish";
        game->st.SkillLevel = 5;
        game->st.MissionType = 0;
        game->st.GameLength = 1;
        s.Difficulty = CurrentChoice(game->st);
        const std::string before = DumpJson(game->st);
        WhenModal("frmDifficulty", [](QWidget* w) {
            auto* d = qobject_cast<FrmDifficulty*>(w);
            QCOMPARE(d->lblSkillLevel->text(), QString("5"));
            d->cboMissionType->setCurrentIndex(1);
            d->vsbSkill->setFocus();
            QTest::keyClick(d->vsbSkill, Qt::Key_Up);  // one up the bar: the next skill up
            QCOMPARE(d->lblSkillLevel->text(), QString("6"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        shell->ShowWindow(frmDifficulty, true);
        QVERIFY(!Win(frmDifficulty)->isVisible());
        QCOMPARE(s.Difficulty.MissionType, 1);
        QCOMPARE(s.Difficulty.Skill, 6);
        QCOMPARE(s.Difficulty.Name, std::string("Tavish"));
        QCOMPARE(DumpJson(game->st), before);
    }

    void typingACourseTurnsTheDial() {
        game->st.GameInProgress = kTrue;
        double needle = -1;
        WhenModal("frmNAV", [&needle](QWidget* w) {
            auto* nav = qobject_cast<FrmNAV*>(w);
            nav->txtCourse->selectAll();
            QTest::keyClicks(nav->txtCourse, "3");
            needle = nav->gagCourse->Value();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        shell->ShowWindow(frmNAV, true);
        game->st.GameInProgress = kFalse;
        QCOMPARE(needle, CourseGaugeAt(30));
    }

    // Escape closes a message with only "OK"; the frame's close answers a question
    // with its Cancel, or its No; a box that must be answered stays.
    void messagesAnswerEscapeAndTheFramesClose_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("escape");  // else the frame's close
        QTest::addColumn<int>("answer");
        QTest::newRow("OK, Escape") << kButtonsOK << true << int(kOK);
        QTest::newRow("OK, close") << kButtonsOK << false << int(kOK);
        QTest::newRow("Yes No Cancel, close") << kButtonsYesNoCancel << false << int(kCancel);
        QTest::newRow("Yes No, close") << kButtonsYesNo << false << int(kNo);
        QTest::newRow("Yes No, Escape") << kButtonsYesNo << true << 0;
    }
    void messagesAnswerEscapeAndTheFramesClose() {
        QFETCH(int, buttons);
        QFETCH(bool, escape);
        QFETCH(int, answer);
        bool stayed = false;
        WhenModal("frmQuiet", [&](QWidget* w) {
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                w->windowHandle()->close();
            QCoreApplication::processEvents();
            stayed = w->isVisible();
            if (stayed) QTest::keyClick(w, Qt::Key_Return);  // the default button
        });
        const int got = shell->ShowMessage(kMsgAlways, "A message", buttons, false, buttons != kButtonsOK);
        if (answer) {
            QVERIFY(!stayed);
            QCOMPARE(got, answer);
        } else {
            QVERIFY(stayed);
            QCOMPARE(got, kYes);
        }
    }

    // Long lines stay readable: the log's horizontal bar is always there (it never
    // comes and goes over the last line) and reaches the end of the widest line.
    void theLogsBarStaysAndReachesTheWidestLine() {
        auto* log = Win(frmOutput)->findChild<QListWidget*>("lstOutput");
        QCOMPARE(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        shell->LogCleared();
        shell->LogAppended("short");
        QCoreApplication::processEvents();
        const int before = log->horizontalScrollBar()->maximum();
        const std::string wide(400, 'W');
        shell->LogAppended(wide);
        shell->LogAppended("short again");
        QCoreApplication::processEvents();
        const int lineWidth = QFontMetrics(log->font()).horizontalAdvance(QString::fromStdString(wide));
        QVERIFY(log->horizontalScrollBar()->maximum() > before);
        QVERIFY(log->horizontalScrollBar()->maximum() + log->viewport()->width() >= lineWidth);
        shell->LogCleared();
    }

    // A new mission started during a mission: the record keeps no cell of the old
    // mission's scans and the scan shows none of its quadrant, as painted.
    void aNewMissionShowsAtOnceInTheScanAndTheRecord() {
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            if (w->objectName() == "frmQuiet") QTest::keyClick(w, Qt::Key_Return);
            if (auto* d = qobject_cast<FrmDifficulty*>(w)) QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        answerer.start(20);
        MissionScreens& s = program->screens;
        NewGameChoice first{"Tavish", 0, 5, 1, true};
        QVERIFY(NewGamePressed(*game, s, first));
        for (auto& row : game->views.record.GalaxyBack)
            for (auto& cell : row) cell = CellBack::Highlight;  // as after many long range scans
        game->views.scan.Icon[1][1] = kIconEnemy;
        game->st.UnsavedChanges = kFalse;
        QVERIFY(NewGameFromMenu(*game, s, CurrentChoice(game->st)));
        answerer.stop();
        auto* record = qobject_cast<FrmGalaxy*>(Win(frmGalaxy));
        const QImage painted = record->grab().toImage();
        const QColor plain = record->palette().color(QPalette::Button);
        const int range = game->st.SensorRange;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) {
                if (std::abs(r - game->st.QuadRow) <= range && std::abs(c - game->st.QuadCol) <= range) continue;
                QCOMPARE(record->CellColour(r, c), plain);
                const QRect cell = record->CellRect(r, c);
                QCOMPARE(painted.pixelColor(cell.left() + 3, cell.center().y()), plain);
            }
        QCOMPARE(game->views.scan.Icon[1][1] == kIconEnemy, false);
        game->st.GameInProgress = kFalse;
    }

    void theBarsOfTheMenuAreInTheTabOrder() {
        for (int id : {frmMenu, frmDifficulty})
            for (const char* bar : {"vsbSkill", "vsbLength"}) {
                auto* b = Win(id)->findChild<QScrollBar*>(bar);
                QVERIFY2(b->focusPolicy() & Qt::TabFocus, bar);
            }
    }

    // Every window opens with its whole frame on the screen, whatever rule placed it
    // (the shield window is centred by the scan window's size).
    void everyWindowOpensInsideTheScreen() {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        for (int id = 1; id <= kWindowCount; ++id) {
            if (id == frmBackground || id == frmShip) continue;  // they cover the screen
            QWidget* w = Win(id);
            const bool shown = w->isVisible();
            if (!shown) w->show();
            QCoreApplication::processEvents();
            const QRect frame = FrameOfWindow(w);
            if (frame.width() <= area.width() && frame.height() <= area.height())
                QVERIFY2(area.contains(frame), qPrintable(QString("%1 at %2,%3 %4x%5")
                                                              .arg(WindowName(id))
                                                              .arg(frame.x())
                                                              .arg(frame.y())
                                                              .arg(frame.width())
                                                              .arg(frame.height())));
            else
                QVERIFY2(area.contains(frame.topLeft()), WindowName(id));
            if (!shown) w->hide();
        }
    }

    // The whole window set grows by the largest factor that fits the screen, the
    // log's text (in the size the options give it) with it.
    void theWindowSetTakesTheLargestScaleThatFits() {
        const ScreenCase* screen = ThisScreen();
        if (!screen) QSKIP("QV_SCREEN not set");
        QCOMPARE(LayoutScale(), screen->scale);
        auto* log = Win(frmOutput)->findChild<QListWidget*>("lstOutput");
        QCOMPARE(log->font().pointSizeF(), program->game.opt.OutputFontSize * screen->scale);
        QCOMPARE(Win(frmSRSInfo)->findChild<QLabel*>("lblMessage")->font().pointSizeF(), 9.75 * screen->scale);
        QCOMPARE(Win(frmStatus)->width(), qRound(4725 * 96.0 / 1440 * screen->scale));
    }

    // Windows the game places beside each other meet frame against frame, as the
    // frames are drawn once the windows stand on the screen.
    void windowsSideBySideMeetFrameAgainstFrame() {
        QTest::qWait(800);  // the windows are placed again once framed
        const bool wide = QGuiApplication::primaryScreen()->geometry().width() > 801;
        auto frame = [this](int id) { return Win(id)->frameGeometry(); };
        QCOMPARE(frame(frmGalaxy).bottom() + 1, frame(frmStatus).top());
        QCOMPARE(frame(frmGalaxy).left(), frame(frmStatus).left());
        QCOMPARE(frame(frmOutput).bottom() + 1, frame(frmCommands).top());
        QCOMPARE(frame(frmOutput).right() + 1, frame(frmSRS).left());
        // The computer stands beside the panel, or, where the row beside it is too
        // narrow for it and the reports' column, under the panel's right end.
        const bool under = frame(frmCOM).top() == frame(frmCommands).bottom() + 1;
        if (!wide)
            QCOMPARE(frame(frmCommands).right() + 1 - 20, frame(frmCOM).left());
        else if (under)
            QCOMPARE(frame(frmCOM).right(), frame(frmCommands).right());
        else
            QVERIFY(frame(frmCOM).left() > frame(frmCommands).right());
        QVERIFY(frame(frmCOM).top() > frame(frmOutput).bottom());
        std::vector<std::pair<int, int>> pairs = {
            {frmGalaxy, frmStatus}, {frmOutput, frmCommands}, {frmOutput, frmSRS}, {frmSRS, frmCOM},
            {frmSRS, frmInfo},      {frmOutput, frmInfo},     {frmStatus, frmBars}};
        const ScreenCase* screen = ThisScreen();
        if (screen && screen->fits)  // the top of the screen's left edge stays clear of its foot
            pairs.insert(pairs.end(), {{frmCommands, frmGalaxy}, {frmCOM, frmGalaxy}, {frmOutput, frmGalaxy}});
        if (wide) {  // on a small screen the computer stands over the panel's right edge
            pairs.push_back({frmCommands, frmCOM});
            for (int id : {frmDamageReport, frmZorakiReport, frmGeneralReport, frmBaseReport}) Win(id)->show();
            QCoreApplication::processEvents();
            pairs.insert(pairs.end(), {{frmStatus, frmDamageReport},
                                       {frmDamageReport, frmZorakiReport},
                                       {frmBaseReport, frmGeneralReport},
                                       {frmGeneralReport, frmBars},
                                       {frmCOM, frmGeneralReport},
                                       {frmCOM, frmBaseReport},
                                       {frmZorakiReport, frmBars}});
        }
        for (auto [a, b] : pairs)
            QVERIFY2(!frame(a).intersects(frame(b)), qPrintable(QString("%1 at %2 and %3 at %4")
                                                                    .arg(WindowName(a), Where(frame(a)))
                                                                    .arg(WindowName(b), Where(frame(b)))));
        for (int id : {frmDamageReport, frmZorakiReport, frmGeneralReport, frmBaseReport}) Win(id)->hide();
    }

    // The shield window opens where the scan would stand centred, clear of the scan;
    // the library computer leaves the main menu free where the screen has room.
    void theShieldsTheComputerAndTheMenuLeaveTheScanFree() {
        QWidget* she = Win(frmSHE);
        she->show();
        QCoreApplication::processEvents();
        const QRect scan = Win(frmSRS)->frameGeometry();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize by = FrameSize(Win(frmSRS));
        QCOMPARE(she->pos(),
                 QPoint(area.left() + (area.width() - by.width()) / 2, area.top() + (area.height() - by.height()) / 2));
        QVERIFY2(!she->frameGeometry().intersects(scan), qPrintable(Where(she->frameGeometry())));
        she->hide();
        QWidget* menu = Win(frmMenu);
        menu->show();
        QCoreApplication::processEvents();
        QVERIFY(!menu->frameGeometry().intersects(scan));
        const ScreenCase* screen = ThisScreen();
        if (screen && screen->menuClear)
            QVERIFY2(!menu->frameGeometry().intersects(Win(frmCOM)->frameGeometry()),
                     qPrintable(Where(Win(frmCOM)->frameGeometry())));
        menu->hide();
    }

    // The response window opens centred on the screen, not over the panel whose
    // message it answers.
    void theResponseWindowOpensCentred() {
        QWidget* panel = Win(frmSSControl);
        panel->show();
        FrmRespond respond({"First", "Second"}, panel);
        respond.show();
        QCoreApplication::processEvents();
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((FrameOfWindow(&respond).center() - centre).manhattanLength() <= 2,
                 qPrintable(Where(FrameOfWindow(&respond))));
        respond.hide();
        panel->hide();
    }

    // Every caption shows whole at the chosen scale: each framed window is at least
    // as wide as its caption needs beside the manager's boxes; a short message too.
    void noCaptionIsCut() {
        for (int id = 1; id <= kWindowCount; ++id) {
            const WindowFrame f = FrameOf(id);
            QWidget* w = Win(id);
            if (!f.border || w->windowTitle().isEmpty()) continue;
            QVERIFY2(FrameSize(w).width() >= TitleWidth(w->windowTitle(), f.taskBar),
                     qPrintable(QString("%1 %2 wide").arg(WindowName(id)).arg(FrameSize(w).width())));
        }
        int width = 0;
        QString title;
        WhenModal("frmQuiet", [&](QWidget* w) {
            width = FrameSize(w).width();
            title = w->windowTitle();
            QTest::keyClick(w, Qt::Key_Return);
        });
        shell->ShowMessage(kMsgAlways, "Ok", kButtonsOK, false, false);
        QVERIFY(width >= TitleWidth(title, false));
        QVERIFY(TitleWidth("Commands", true) > TitleWidth("Commands", false));
        QVERIFY(TitleWidth("Library Computer", false) > TitleWidth("Status", false));
        // A window keeps its own width only where the caption fits in it.
        for (const char* caption : {"Library Computer", "Commands", "WWWWWWWWWWWWWWWWWWWW"})
            for (bool taskBar : {false, true}) {
                const int title = TitleWidth(caption, taskBar);
                for (int width : {0, title - 1, title, title + 1, title + title / 5, title * 2})
                    QCOMPARE(WidthForTitle(width, caption, taskBar), std::max(width, title));
            }
    }

    // The manager is told that a window without a control box offers no close, only
    // the ship's destruction (maximised) a maximise, and only the panel a minimise; the
    // other windows outside the task bar call themselves palettes.
    void theManagerIsToldOnlyWhatAWindowOffers() {
        for (int id = 1; id <= kWindowCount; ++id) {
            const WindowFrame f = FrameOf(id);
            const MotifHints h = MotifHintsOf(f, id == frmOutput);
            QVERIFY2(h.flags == (MotifHints::kFunctions | MotifHints::kDecorations), WindowName(id));
            QVERIFY2(h.functions & MotifHints::kMove, WindowName(id));
            QCOMPARE(bool(h.functions & MotifHints::kMaximise), id == frmShip);
            QCOMPARE(bool(h.functions & MotifHints::kClose), f.closeBox);
            QCOMPARE(bool(h.functions & MotifHints::kMinimise), id == frmCommands);
            QCOMPARE(h.palette, id != frmCommands && !f.maximised);
            QCOMPARE(h.decorations == 0, !f.border);
        }
        QCOMPARE(MotifHintsOf(FrameOf(frmOutput), true).functions, MotifHints::kMove | MotifHints::kResize);
        QCOMPARE(MotifHintsOf(FrameOf(frmStatus), false).functions, MotifHints::kMove);
        QCOMPARE(MotifHintsOf(FrameOf(frmStatus), false).decorations, MotifHints::kBorder | MotifHints::kTitle);
    }

    // A window the manager minimised anyway is shown again when the panel is next
    // active.
    void aWindowTheManagerMinimisedComesBackWithThePanel() {
        QWidget* status = Win(frmStatus);
        QWidget* record = Win(frmGalaxy);
        for (QWidget* w : {status, record}) w->setWindowState(w->windowState() | Qt::WindowMinimized);
        Win(frmOutput)->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Win(frmOutput));
        QVERIFY(status->isMinimized() && record->isMinimized());
        Win(frmCommands)->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), Win(frmCommands));
        QVERIFY(!status->isMinimized());
        QVERIFY(!record->isMinimized());
        QVERIFY(status->isVisible() && record->isVisible());
    }

    void keptInsideMovesTheLeastDistance_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("at");
        const QRect area(0, 0, 800, 600);
        QTest::newRow("inside stays") << QRect(10, 20, 100, 100) << QPoint(10, 20);
        QTest::newRow("above the top") << QRect(100, -50, 300, 200) << QPoint(100, 0);
        QTest::newRow("past the right") << QRect(700, 10, 300, 200) << QPoint(500, 10);
        QTest::newRow("past the bottom left") << QRect(-20, 500, 300, 200) << QPoint(0, 400);
        QTest::newRow("larger than the screen") << QRect(-50, -50, 900, 700) << QPoint(0, 0);
    }
    void keptInsideMovesTheLeastDistance() {
        QFETCH(QRect, frame);
        QFETCH(QPoint, at);
        QCOMPARE(KeptInside(frame, QRect(0, 0, 800, 600)), at);
    }
};

QTEST_MAIN(DesktopUi)
#include "desktop_ui.moc"
