// The always-visible displays and the reports as a player meets them: real windows
// found by their names, read after scripted commands, clicked with the mouse, and
// laid out apart from each other on the screen. With QV_SCREENSHOT set (and a real
// display) the last test starts a mission and saves a picture of the whole screen.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "core/Text.h"
#include "core/Windows.h"
#include "displays/Displays.h"
#include "mission/MenuRules.h"
#include "mission/NewMission.h"
#include "support/ShipState.h"
#include "systems/Damage.h"
#include "tactical/Movement.h"
#include "turn/Commands.h"
#include "turn/EndOfTurn.h"
#include "ui/FillBar.h"
#include "ui/FrmBars.h"
#include "ui/FrmBaseReport.h"
#include "ui/FrmGalaxy.h"
#include "ui/FrmGeneralReport.h"
#include "ui/FrmInfo.h"
#include "ui/FrmStars.h"
#include "ui/FrmStatus.h"
#include "ui/FrmZorakiReport.h"
#include "ui/PlaceholderWindow.h"
#include "ui/Twips.h"
#include "ui/UiProgram.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;

namespace {

// Closes every modal message the rules open while `body` runs, with its default button.
void AnsweringMessages(const std::function<void()>& body) {
    // A modal message runs its own event loop inside `body`, so the call that opened it does not
    // return until the message closes. Timer events are still delivered in that loop, which lets
    // this poll answer from within.
    QTimer closer;
    closer.setInterval(30);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // The empty name matches a push button of whatever name, and findChild returns the
            // first one it meets. A window with no such button, or with that one not visible, is
            // closed instead. One window is answered per tick, so a message that follows another
            // waits for the next tick.
            if (auto* b = w->findChild<QPushButton*>(QString(), Qt::FindChildrenRecursively); b && b->isVisible())
                b->click();
            else
                w->close();
        }
    });
    closer.start();
    // The timer must already be running here, since `body` may block on its first message. It is a
    // local, so the polling ends when this function returns.
    body();
}

}  // namespace

// The tests share one running program and one set of windows. They call the rules directly or
// click real widgets, then read the labels, colours and timers that result.
class DisplaysUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;
    QtShell* shell = nullptr;
    Game* game = nullptr;
    // The state that init copies back before each test, so changes to the ship or the galaxy do
    // not reach the next one.
    GameState start;

    // Gives null when the window with this id is not a T. Most callers use the result unchecked,
    // so the id and the type must belong together.
    template <class T>
    T* Win(int id) {
        return dynamic_cast<T*>(shell->Window(id));
    }
    FrmStatus* Status() { return Win<FrmStatus>(frmStatus); }
    FrmBars* Bars() { return Win<FrmBars>(frmBars); }
    FrmGeneralReport* General() { return Win<FrmGeneralReport>(frmGeneralReport); }
    FrmGalaxy* Galaxy() { return Win<FrmGalaxy>(frmGalaxy); }

private slots:
    // Qt Test calls this once, before the first test, while init below runs before each of them.
    void initTestCase() {
        program = new UiProgram;
        shell = &program->shell;
        game = &program->game;
        test::SetUpPracticeShip(game->st);
        game->st.EnemyName = "Zoraki";
        // Copied only after the practice ship and the enemy name are set; anything put into the
        // state later would be lost at the next init.
        start = game->st;
    }

    // Resets the game state and the status model, then redraws from them. It does not itself hide
    // windows or put back a chosen tab, so a test that depends on either sets it first or restores
    // it.
    void init() {
        game->st = start;
        game->views.status = StatusModel{};
        RefreshDisplays(*game);
    }

    void noneOfTheDisplaysIsAPlaceholder() {
        const int ids[] = {frmStatus, frmBars, frmInfo, frmGalaxy, frmGeneralReport, frmZorakiReport, frmBaseReport};
        for (int id : ids) {
            QWidget* w = shell->Window(id);
            // The null check comes first, so an id without a window fails here with its name and
            // is never dereferenced below.
            QVERIFY2(w && !dynamic_cast<PlaceholderWindow*>(w), WindowName(id));
            QCOMPARE(w->objectName(), QString(WindowName(id)));
        }
        QCOMPARE(Galaxy()->windowTitle(), QString("Galatic Record"));
        QCOMPARE(Status()->windowTitle(), QString("Status"));
        QCOMPARE(General()->windowTitle(), QString("General Status Report"));
        QCOMPARE(Win<QWidget>(frmZorakiReport)->windowTitle(), QString("Zoraki Status"));
        QCOMPARE(Win<QWidget>(frmBaseReport)->windowTitle(), QString("Starbase Status"));
        // These children are found by object name, so renaming one in its window breaks the lookup
        // even when the window still looks the same.
        for (const char* name :
             {"pnlAttackBase", "pnlZoraki", "pnlDamage", "pnlDocked", "pnlBaseCaptured", "pnlTimeLow"})
            QVERIFY2(Status()->findChild<QLabel*>(name), name);
        for (const char* name : {"lblStarbase", "lnSkarridTimer", "cmdClose", "cmdMinimize", "cmdMaximize"})
            QVERIFY2(Win<QWidget>(frmInfo)->findChild<QWidget*>(name), name);
        for (const char* name : {"linTotal", "linMinShields", "linClass1", "linMission", "linTime"})
            QVERIFY2(Bars()->findChild<QWidget*>(name), name);
        QVERIFY(Galaxy()->findChild<QTabBar*>("tabDisplay"));
    }

    // A hit, a damaged system and a move: every figure on screen follows.
    void labelsFollowTheCommands() {
        // A reference to the live state, not a copy: the expected values below are read after each
        // command has changed it.
        GameState& st = game->st;
        QCOMPARE(General()->lblEnergy->text(), QString("3000"));
        // 3000 units read as 60 percent, which matches a full scale of 5000.
        QCOMPARE(Bars()->pnlBar[0]->Percent(), 60.0);
        // Dark red is the unlit colour of this light; the damage below turns it bright red with
        // white text.
        QCOMPARE(Status()->lights[3]->palette().color(QPalette::Window), QColor(128, 0, 0));
        TakeHit(*game, 200);
        QCOMPARE(General()->lblShields->text(), QString::number(st.Shields));
        // The gauge shows whole percents of 2000, rounded half up. Shields of 1850 would give
        // 92.5, plus 0.5 is 93.0, cut to 93.
        QCOMPARE(Bars()->pnlBar[1]->Percent(), static_cast<double>(static_cast<int>(st.Shields * 100.0 / 2000 + 0.5)));
        DamageSystem(*game, 150, 4);
        QCOMPARE(Status()->lights[3]->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(Status()->lights[3]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(General()->lblDam->text(), QString("1"));
        // Set before the move. The checks after it take the ship's quadrant from the state, so
        // they hold wherever the ship ends up, but the move itself must report Moved.
        st.Galaxy[4][5] = 2;
        QCOMPARE(NavigateAccept(*game, "1", "1", 10), NavResult::Moved);
        QCOMPARE(General()->lblQ->text(), QString("%1,%2").arg(st.QuadRow).arg(st.QuadCol));
        QCOMPARE(Galaxy()->CellText(st.QuadRow, st.QuadCol),
                 QString::fromStdString(Padded3(st.Galaxy[st.QuadRow][st.QuadCol])));
        QCOMPARE(General()->lblEnergy->text(), QString::number(st.Energy));
    }

    void enemiesShowInTheirReportAndLight() {
        GameState& st = game->st;
        // The state's tables count from 1 and the report's widgets from 0, so enemy 1 at sector
        // 2,6 is expected in panel 0 and cell row 0. Its strength of 15 is shown as DISABLED, and
        // panel 1 stays hidden because the count is 1.
        st.QuadEnemies[1][1] = 2;
        st.QuadEnemies[1][2] = 6;
        st.QuadEnemyStrength[1] = 15;
        st.QuadEnemyCount = 1;
        st.Galaxy[4][4] = 100;
        EndOfTurn(*game);
        auto* report = Win<FrmZorakiReport>(frmZorakiReport);
        QVERIFY(!report->pnlZoraki[0]->isHidden());
        QVERIFY(report->pnlZoraki[1]->isHidden());
        QCOMPARE(report->cells[0][1]->text(), QString("2 , 6"));
        QCOMPARE(report->cells[0][3]->text(), QString("DISABLED"));
        QCOMPARE(Status()->lights[2]->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(Status()->lights[2]->text(), QString(" ZORAKIS PRESENT"));
        QCOMPARE(Galaxy()->CellText(4, 4), QString("100"));
    }

    void clickingALightOpensItsReport() {
        // Hidden first, so that finding it visible proves the click opened it.
        General()->hide();
        QTest::mouseClick(Status()->lights[4], Qt::LeftButton);
        QVERIFY(General()->isVisible());
        QTest::mouseClick(Status()->lights[1], Qt::LeftButton);
        QVERIFY(Win<QWidget>(frmBaseReport)->isVisible());
    }

    // A click on a gauge or a quadrant's code explains it in the game's message window.
    void clicksExplainGaugesAndCodes() {
        QStringList seen;
        // Arms the answer before the click. The click does not return while the message is open,
        // so code placed after it would come too late to read or close anything. `seen` is
        // captured by reference and must outlive the timer.
        auto readAndClose = [&seen] {
            QTimer::singleShot(50, [&seen] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(box);
                QCOMPARE(box->objectName(), QString("frmQuiet"));
                seen << box->findChild<QLabel*>("lblMessage")->text();
                QTest::keyClick(box, Qt::Key_Return);
            });
        };
        readAndClose();
        QTest::mouseClick(Bars()->pnlBar[0], Qt::LeftButton);
        game->st.KnownGalaxy[2][3] = 120;
        // The line above writes only to the state, so the record is told to read it again before
        // its cell is clicked.
        Galaxy()->Refresh();
        readAndClose();
        QTest::mouseClick(Galaxy(), Qt::LeftButton, {}, Galaxy()->CellRect(2, 3).center());
        // One text for each click; a message that never opened would leave the list short.
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen[0].startsWith("This gauge shows how much energy"));
        QVERIFY(seen[0].contains("3000"));
        QVERIFY(seen[1].contains("2 Starbase 2 is here"));
    }

    void tabsRecolourTheRecord() {
        game->st.KnownGalaxy[6][6] = 300;
        // Changing the tab is enough to recolour the codes. The code 300 turns red under this tab
        // and black under "Off".
        Galaxy()->tabDisplay->setCurrentIndex(1);  // "Zoraki"
        QCOMPARE(Galaxy()->CodeColour(6, 6), QColor(255, 0, 0));
        Galaxy()->tabDisplay->setCurrentIndex(3);  // "Off"
        QCOMPARE(Galaxy()->CodeColour(6, 6), QColor(0, 0, 0));
        // The tab belongs to the window and not to the game state, so init would not put it back.
        Galaxy()->tabDisplay->setCurrentIndex(0);
    }

    // An idle game runs no blink timer; cloaked ships start the status light's.
    void blinkTimersRunOnlyWhileSomethingBlinks() {
        // Both timers must be idle at the start, or the checks further down would prove nothing
        // about what started them.
        QVERIFY(!Status()->tmrBlink->isActive());
        QVERIFY(!Galaxy()->tmrBlink->isActive());
        game->st.CloakedShips[4][4] = 1;
        game->st.QuadCloaked[1][1] = 1;
        game->st.QuadCloaked[1][2] = 1;
        game->st.QuadCloakedStrength[1] = 100;
        // The cloaked ships were written straight into the state; this call makes the status line
        // look at them and start its timer.
        RepaintStatusLine(*game);
        QVERIFY(Status()->tmrBlink->isActive());
        QCOMPARE(Status()->lights[2]->text(), QString(" CLOAKED SHIPS"));
        game->st.StarbaseTable[1][1] = 1;
        game->st.StarbaseTable[1][2] = 1;
        game->st.StarbaseTable[1][3] = 20000;
        // A distress value of -1 starts the record's blinking and 0 stops it, each time only after
        // the displays have been updated.
        game->st.StarbaseDistress[1] = -1;
        AfterTurnDisplays(*game);
        QVERIFY(Galaxy()->tmrBlink->isActive());
        game->st.StarbaseDistress[1] = 0;
        AfterTurnDisplays(*game);
        QVERIFY(!Galaxy()->tmrBlink->isActive());
    }

    void infoStripShowsTheOddsAfterATurn() {
        game->st.TurnDone = 0;
        EndOfTurn(*game);
        QCOMPARE(Win<FrmInfo>(frmInfo)->lblStarbase->text(), QString("Sector Clear"));
        game->st.DebugMode = kTrue;
        RefreshPanels(*game);
        // isHidden asks whether the widget itself was hidden, so the answer does not depend on the
        // strip being on the screen.
        QVERIFY(!Win<FrmInfo>(frmInfo)->lnSkarridTimer->isHidden());
    }

    void starListPicksADestination() {
        GameState& st = game->st;
        st.Galaxy[4][4] = 1;
        SolarSystem& s = st.SolarSystems[1][4][4];
        // The name is padded with spaces, which is why the list entry is checked by its beginning
        // only.
        s.Name = "Tessaly             ";
        s.SectorRow = 2;
        s.SectorCol = 7;
        s.Visited = 100;
        FrmStars* stars = program->windows.stars;
        stars->Open();
        QVERIFY(stars->isVisible());
        QCOMPARE(stars->lstStars->count(), 1);
        QVERIFY(stars->lstStars->item(0)->text().startsWith("Tessaly"));
        // The row is selected before Accept is clicked. The system's sector row 2 and column 7
        // must then come back as the text "2,7".
        stars->lstStars->setCurrentRow(0);
        stars->cmdAccept->click();
        QVERIFY(!stars->isVisible());
        QCOMPARE(QString::fromStdString(game->views.stars.ChosenSector), QString("2,7"));
    }

    // The windows the layout keeps apart do not overlap the command panel or each other;
    // on a screen of 801 pixels or less the reports stand centred over the rest.
    void layoutKeepsTheDisplaysApart() {
        QScreen* screen = QGuiApplication::primaryScreen();
        std::vector<int> ids = {frmCommands, frmStatus, frmGalaxy, frmBars, frmInfo, frmOutput};
        // The reports join the comparison only on wider screens, since on narrow ones they are
        // meant to overlap the rest.
        if (screen->geometry().width() > 801)
            ids.insert(ids.end(), {frmGeneralReport, frmBaseReport, frmZorakiReport, frmDamageReport});
        for (int a : ids) shell->Window(a)->show();
        // Gives the window system time to show and frame the windows, because the geometry
        // compared below includes the frames.
        QTest::qWait(50);
        const QRect area = screen->availableGeometry();
        for (int a : ids) {
            const QRect ra = shell->Window(a)->frameGeometry();
            QVERIFY2(area.contains(ra), WindowName(a));
            // Comparing the ids takes each pair once and never a window with itself, whatever the
            // order of the list.
            for (int b : ids)
                if (a < b)
                    QVERIFY2(!ra.intersects(shell->Window(b)->frameGeometry()),
                             qPrintable(QString("%1 and %2").arg(WindowName(a), WindowName(b))));
        }
    }

    void scaleFactorIsAskedForOrTheLargestThatFits_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("factor");
        QTest::newRow("1024x768") << QString() << 1024 << 768 << 1.0;
        // The extra width gains nothing over 1024x768, as the height is the same.
        QTest::newRow("1366x768") << QString() << 1366 << 768 << 1.0;
        QTest::newRow("1920x1080") << QString() << 1920 << 1080 << 1.5;
        QTest::newRow("2560x1440") << QString() << 2560 << 1440 << 2.0;
        // A valid request wins even where the screen alone would give 1.0.
        QTest::newRow("asked 2 on a small screen") << QString("2") << 1024 << 768 << 2.0;
        QTest::newRow("asked 1.5x") << QString("1.5x") << 2560 << 1440 << 1.5;
        // Text that is not a number counts as no request, so the screen's own 1.5 applies.
        QTest::newRow("nonsense asked") << QString("huge") << 1920 << 1080 << 1.5;
        QTest::newRow("1280x1024") << QString() << 1280 << 1024 << 1.25;
        QTest::newRow("1680x1050") << QString() << 1680 << 1050 << 1.5;
        QTest::newRow("3840x2160") << QString() << 3840 << 2160 << 3.0;
        // The factor never drops below 1.0 here, even on a screen too small for it.
        QTest::newRow("800x600 too small for 1") << QString() << 800 << 600 << 1.0;
        QTest::newRow("asked 1.25") << QString("1.25") << 800 << 600 << 1.25;
        QTest::newRow("asked 1.75x") << QString("1.75x") << 1024 << 768 << 1.75;
        QTest::newRow("asked 2.5") << QString("2.5") << 1024 << 768 << 2.5;
        QTest::newRow("asked 3") << QString("3") << 1024 << 768 << 3.0;
        // The result equals what 1280x1024 gets with no request at all.
        QTest::newRow("asked 1.3, not a step") << QString("1.3") << 1280 << 1024 << 1.25;
        // Not cut down to the largest step, 3: the request is dropped and the screen decides.
        QTest::newRow("asked 4, beyond the steps") << QString("4") << 1024 << 768 << 1.0;
        // The whole text has to be a factor; its leading 1.5 is not taken.
        QTest::newRow("asked 1.5.0") << QString("1.5.0") << 1024 << 768 << 1.0;
    }

    void scaleFactorIsAskedForOrTheLargestThatFits() {
        QFETCH(QString, asked);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, factor);
        // Owns the bytes that constData points to, so it has to live through the call below. A
        // null pointer stands for no request.
        const QByteArray a = asked.toLatin1();
        QCOMPARE(ChooseLayoutScale(asked.isEmpty() ? nullptr : a.constData(), width, height, 96.0), factor);
    }

    void screenshotOfAMission() {
        const QString file = qEnvironmentVariable("QV_SCREENSHOT");
        if (file.isEmpty()) QSKIP("QV_SCREENSHOT not set");
        // Starting a mission and moving can open messages, and each would block the test with
        // nobody there to answer.
        AnsweringMessages([this] {
            NewGameChoice choice;
            choice.Name = "Corsavel";
            choice.MissionType = 0;
            choice.Skill = 4;
            choice.Length = 1;
            NewGamePressed(*game, game->views.screens, choice);
            RestoreWindows(*game);
            game->st.SystemDamage[3] = 0.8f;
            NavigateAccept(*game, "7", "1", 10);
            NavigateAccept(*game, "3", "2", 10);
        });
        // Shown without waiting, unlike a modal window, so all four reports can stand open
        // together.
        for (int id : {frmGeneralReport, frmBaseReport, frmZorakiReport, frmDamageReport}) shell->ShowWindow(id, false);
        RefreshDisplays(*game);
        // Lets the windows finish painting before the screen is captured.
        QTest::qWait(500);
        // Window 0 means the whole screen, and a file that cannot be written fails the test.
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(file));
    }
};

// Supplies a main that creates the QApplication and runs the tests. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DisplaysUi)
#include "displays_ui.moc"
