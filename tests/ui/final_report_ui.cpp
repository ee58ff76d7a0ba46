// The final report window against the report in the output log: the same numbers
// in both, the mission's panel in front, the close box handing over to the menu,
// and the assimilating race's animated report typing its lines.
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "core/Mission.h"
#include "core/Queries.h"
#include "core/Windows.h"
#include "support/ShipState.h"
#include "ui/FrmFinalReport.h"
#include "ui/FrmOutput.h"
#include "ui/UiProgram.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;

namespace {

// Takes its argument by value, so the removal works on a copy. Only the blank character goes: "
// 3500 / 5000" becomes "3500/5000", which lets a padded log figure match a window label.
QString NoBlanks(QString s) {
    return s.remove(' ');
}

// The mission panel a player sees where the four stand on one another.
QWidget* FrontPanel(FrmFinalReport* r) {
    // childAt gives the deepest visible child at the point, which may be a label inside a panel,
    // so the loop below climbs until it reaches a direct child of the report. Hidden panels are
    // passed over, which is what makes the result the panel in front.
    QWidget* w = r->childAt(r->picMission[0]->geometry().center());
    while (w && w->parentWidget() != r) w = w->parentWidget();
    // Null when nothing visible lies at that point; a comparison with a picMission entry then
    // fails.
    return w;
}

}  // namespace

// The tests share one program, one game and one log, and QtTest runs the slots in the order they
// are declared. Each test that ends a mission therefore first puts the game state back from
// `start`, since the endings before it have changed it.
class FinalReportUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;
    // shell and game point into *program and are not owned separately; they are valid from
    // initTestCase until cleanupTestCase.
    QtShell* shell = nullptr;
    Game* game = nullptr;
    // A full copy of the practice ship's state, taken once in initTestCase and only read
    // afterwards.
    GameState start;
    // The log's size just before the ending under test. The log is not emptied between tests, so
    // lines below this index belong to earlier ones.
    size_t mark = 0;

    FrmFinalReport* Report() { return qobject_cast<FrmFinalReport*>(shell->Window(frmFinalReport)); }
    QString Label(const char* name) {
        auto* l = Report()->findChild<QLabel*>(name);
        // A missing label comes back as a readable text such as "<no Rating>", so the comparison
        // fails with the label's name in the message instead of following a null pointer.
        return l ? l->text() : QString("<no %1>").arg(name);
    }
    // The value the log report gives after a caption's dots.
    QString Logged(const std::string& caption) {
        // Takes the first line from `mark` on that contains the caption anywhere. A caption that
        // is part of an earlier report line would pick up that line's value, so captions passed in
        // must be distinctive.
        const auto& lines = game->log.Lines();
        for (size_t i = mark; i < lines.size(); ++i) {
            const std::string& l = lines[i];
            const auto at = l.find(caption);
            if (at == std::string::npos) continue;
            const auto value = l.find_first_not_of('.', at + caption.size());
            // The value starts at the first character that is not a dot, so a blank after the dots
            // is kept. When nothing but dots follows, substr starts at the line's length and gives
            // an empty string; passing npos itself would throw.
            return QString::fromStdString(l.substr(value == std::string::npos ? l.size() : value));
        }
        return "<not logged>";
    }
    // Ends a mission with figures chosen by hand, so that the report has something to show in most
    // of its rows. The steps have an order: restore the state, set the figures, note the log's
    // size, then end the mission.
    void EndAStandardMission() {
        GameState& st = game->st;
        st = start;
        st.MissionType = 0;
        st.SkillLevel = 5;
        st.KillTarget = 14;
        // Below zero on purpose: the count of enemies left can pass the target, and both reports
        // have to agree on the result.
        st.EnemiesLeft = -3;
        st.EnemiesCaptured = 2;
        st.TimesDocked = 2;
        st.StarbasesSaved = 1;
        st.StarbasesLost = 1;
        st.TimesShotStarbase = 1;
        st.SystemsVisited = 3;
        st.HabitablePlanetsFound = 1;
        st.TreatiesFormed = 1;
        st.DaysLeft = 12;
        st.Probes = 8;
        st.EnemyBase[1] = 2;
        st.EnemyBase[2] = 2;
        st.EnemyBase[5] = 4000;
        for (int c = 1; c <= 5; ++c) st.KnownGalaxy[1][c] = 0;
        // Must come before EndMission, which writes the report: index `mark` is then the first
        // line of this ending, and Logged finds nothing from an earlier one.
        mark = game->log.Size();
        EndMission(*game);
    }
    // Closes the main menu the after-report steps open, as a player would choose
    // nothing there.
    static void CloseMenuWhenItOpens() {
        // Has to be called before the step that leads to the menu, because a modal window keeps
        // its caller waiting. The timer goes on firing inside the menu's own event loop and closes
        // it from there. It lives on the heap since it outlasts this call.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer] {
            // With no modal window up, the cast of null gives null and the poll simply waits for
            // the next tick. Other modal windows are left alone because of the name check.
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                d && d->objectName() == "frmMenu") {
                d->done(0);
                // Deleted later rather than at once, as the timer is still emitting the signal
                // that runs this code.
                timer->deleteLater();
            }
        });
        timer->start(20);
    }

private slots:
    void initTestCase() {
        program = new UiProgram;
        shell = &program->shell;
        game = &program->game;
        qv::test::SetUpPracticeShip(game->st);
        // Copied only after the practice ship is set up; an earlier copy would give the tests a
        // game without it.
        start = game->st;
    }
    // QtTest calls this once after the last test. The shell and game go with the program, so
    // nothing may use those pointers afterwards.
    void cleanupTestCase() { delete program; }

    void theWindowShowsTheNumbersOfTheLogReport() {
        EndAStandardMission();
        FrmFinalReport* r = Report();
        QVERIFY(r->isVisible());
        QCOMPARE(r->windowTitle(), QString("Final Report"));
        QCOMPARE(Label("Name"), QString("Captain Tester"));
        // The rating stands on the fifth line of the report, four after `mark`, and is read by
        // position because it has no dotted caption.
        QCOMPARE("Rating: " + Label("Rating"), QString::fromStdString(game->log.Lines()[mark + 4]));
        // Each row pairs a label's object name in the window with the caption of the same figure
        // in the log.
        const std::pair<const char*, std::string> rows[] = {
            {"Killed0", "Zorakis killed / to be killed"},
            {"Captured0", "Zorakis captured"},
            {"TimeUsed0", "Time used"},
            {"SbCalled", "Starbases that called"},
            {"SbSaved", "Starbases saved"},
            {"SbNotSaved", "Starbases not saved"},
            {"SbLost", "Starbases lost in battle"},
            {"SbShot", "Times you shot a starbase"},
            {"SbDocked", "Times docked"},
            {"ZsbDestroyed", "Zoraki starbase destroyed"},
            {"ZsbState", "State of Zoraki starbase"},
            {"Photons", "Photons remaining"},
            {"Probes", "Probes remaining"},
            {"Surveyed", "Quadrants surveyed"},
            {"SSX", "Solar systems explored"},
            {"MClass", "Habitable planets found"},
            {"Treaties", "Treaties formed"},
        };
        for (const auto& [label, caption] : rows) {
            // Checked apart from the comparison so that a caption absent from the log is reported
            // by name.
            QVERIFY2(Logged(caption) != "<not logged>", caption.c_str());
            QCOMPARE(NoBlanks(Label(label)), NoBlanks(Logged(caption)));
        }
        // The log counts the shields in with the energy; the window shows the energy.
        QCOMPARE(Logged("Energy remaining"), QString(" 3500 / 5000"));
        QCOMPARE(Label("Energy"), QString("3000 / 5000"));
        // This ship survived, and no assimilator was set coming for this mission, so neither of
        // these may show.
        QVERIFY(!r->pnlShipDestroyed->isVisible());
        QVERIFY(!r->cmdSkarridReport->isVisible());
        // MissionType 0 brings panel 0 to the front; the lost ship's test below expects panel 3
        // for its Practice mission.
        QCOMPARE(FrontPanel(r), r->picMission[0]);
        QVERIFY(r->tmrMenu->isActive());
        QVERIFY(program->windows.commands->isHidden());
        auto* print = shell->Window(frmOutput)->findChild<QPushButton*>("cmdPrint");
        // A widget counts as visible only when its parents are too, so this also proves that the
        // output window is showing.
        QVERIFY(print && print->isVisible());
    }

    void theCloseBoxHidesTheReportAndTheMenuFollows() {
        EndAStandardMission();
        FrmFinalReport* r = Report();
        QVERIFY(r->isVisible());
        // Set going before the close, since the menu comes up later from the event loop, inside
        // the wait below.
        CloseMenuWhenItOpens();
        r->close();
        QVERIFY(!r->isVisible());
        QVERIFY(program->windows.commands->isVisible());
        auto* print = shell->Window(frmOutput)->findChild<QPushButton*>("cmdPrint");
        QVERIFY(!print->isVisible());
        // Runs the event loop for up to three seconds. In that time the report's timer opens the
        // menu, the helper's timer closes it, and the flag drops.
        QTRY_VERIFY_WITH_TIMEOUT(!game->views.report.MenuTimerOn, 3000);
        QVERIFY(!r->tmrMenu->isActive());
        QVERIFY(!game->st.GameInProgress);
    }

    // The destroyed ship's window plays its pictures over the stars, then tells the
    // player what is left with an "OK"; the report follows once it has gone.
    void aLostShipShowsShipDestroyed() {
        game->st = start;
        mark = game->log.Size();
        QString told;
        int framesSeen = 0;
        bool shipShowing = false;
        // Polls while ShipLost below is still running, for that call returns only after the box
        // has been answered. The references to this test's locals stay good for the same reason.
        auto* watch = new QTimer;
        QObject::connect(watch, &QTimer::timeout, [&, watch] {
            QWidget* ship = shell->Window(frmShip);
            if (ship->isVisible()) {
                shipShowing = true;
                // The number in the object name starts after its first seven characters.
                // framesSeen keeps the highest such number plus one, so picture 7 gives 8, the
                // figure required below.
                for (QLabel* l : ship->findChildren<QLabel*>())
                    if (l->isVisible() && !l->pixmap().isNull())
                        framesSeen = std::max(framesSeen, 1 + l->objectName().mid(7).toInt());
            }
            QWidget* box = QApplication::activeModalWidget();
            // The menu is modal as well but is not the box looked for here.
            if (!box || box->objectName() == "frmMenu") return;
            for (QLabel* l : box->findChildren<QLabel*>())
                if (l->text().contains("flaming debris")) told = l->text();
            if (told.isEmpty()) return;
            // The button's text may carry an & for its shortcut key, which is taken out of a copy
            // before comparing.
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->text().remove('&') == "OK" && b->isVisible()) {
                    // The click lets the box close, so the loop is left at once and the remaining
                    // pointers in the list are not touched.
                    b->click();
                    watch->deleteLater();
                    return;
                }
        });
        watch->start(20);
        ShipLost(*game);
        QCOMPARE(told, QString("Your ship has been reduced to flaming debris!"));
        QVERIFY(shipShowing);
        QVERIFY(framesSeen >= 8);  // every generated picture came up in turn
        QVERIFY(!shell->Window(frmShip)->isVisible());
        QVERIFY(Report()->pnlShipDestroyed->isVisible());
        QCOMPARE(Report()->pnlShipDestroyed->text(), QString("SHIP DESTROYED"));
        QCOMPARE(FrontPanel(Report()), Report()->picMission[3]);  // a Practice mission
        // Closing the report and waiting for the menu leaves no menu timer running into the next
        // test.
        CloseMenuWhenItOpens();
        Report()->close();
        QTRY_VERIFY_WITH_TIMEOUT(!game->views.report.MenuTimerOn, 3000);
    }

    // The posting asks in Qt's input dialog, under the game's title, and the code
    // box is the system's; the file lands in the test's desktop folder.
    void aQualifiedCaptainIsAskedAndPosted() {
        GameState& st = game->st;
        st = start;
        st.MissionType = 0;
        st.AssimilatorComing = kTrue;
        st.AssimilatorName = "BadGuy";
        st.AssimilatorsDestroyed = 1;
        QStringList titles, proposals;
        bool codeShown = false;
        QTimer answer;
        // One timer answers everything: EndMission asks its questions in modal windows one after
        // another, and each tick deals with whichever is in front.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (auto* ask = qobject_cast<QInputDialog*>(w)) {
                titles << ask->windowTitle();
                // Read before the text is replaced, so the list holds what the game proposed and
                // not the answer given.
                proposals << ask->textValue();
                // The title has just been added, so a size of 1 means the first question. The
                // second is accepted with its proposal unchanged.
                if (titles.size() == 1) ask->setTextValue("Ace");
                ask->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                codeShown = box->text().contains("Your High Score Code is: ");
                box->accept();
            }
        });
        answer.start(20);
        EndMission(*game);
        answer.stop();
        // Comparing whole lists also proves that exactly two questions were asked, in this order.
        QCOMPARE(titles, QStringList({"Quarvesk for Windows 95", "Quarvesk for Windows 95"}));
        QCOMPARE(proposals, QStringList({"Tester", "No comment"}));
        QVERIFY(codeShown);
        QFile file(QString::fromStdString(program->home.Root() + "/Desktop/HISCORE.TXT"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // "Ace" was typed over the proposed "Tester", so finding it shows that the answer reached
        // the file.
        QVERIFY(file.readAll().contains("The name that will be displayed on the list is: Ace\n"));
        CloseMenuWhenItOpens();
        Report()->close();
        QTRY_VERIFY_WITH_TIMEOUT(!game->views.report.MenuTimerOn, 3000);
    }

    void theAnimatedReportTypesAndCloses() {
        GameState& st = game->st;
        st = start;
        st.AssimilatorComing = kTrue;
        st.AssimilatorName = "BadGuy";
        st.StarsAssimilated = 4;
        st.DebugMode = kTrue;  // no posting questions
        EndMission(*game);
        FrmFinalReport* r = Report();
        QVERIFY(r->cmdSkarridReport->isVisible());
        // The button's caption is built from AssimilatorName, with an & in front that makes its
        // first letter the shortcut.
        QCOMPARE(r->cmdSkarridReport->text(), QString("&BadGuy Report"));
        // Watches the typing from inside the modal window: the first text seen is the
        // start of the caption, before the whole of it; then "Close".
        bool typed = false, closed = false;
        // Limits the wait: at 10 ms a poll, 500 polls are about five seconds. After that the
        // window is closed with `typed` still false, so the test fails instead of hanging in the
        // modal window.
        int polls = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            FrmSkarridReport* s = r->skarrid;
            const QString shown = s->lblAnim[0]->text();
            // Only one sample is taken; once `closed` is set, later ticks do nothing.
            if (!s->isVisible() || closed) return;
            if (shown.isEmpty() && ++polls < 500) return;
            // The whole caption has 27 characters, so a shorter, non-empty beginning proves that
            // it was caught halfway through the typing.
            typed = QString("Number of Stars Assimilated").startsWith(shown) && !shown.isEmpty() && shown.size() < 27 &&
                    s->tmrAnim->interval() == 75;
            closed = true;
            QTest::mouseClick(s->cmdClose, Qt::LeftButton);
        });
        // Started before the click, which does not return until the handler above has pressed the
        // close button.
        watch.start(10);
        QTest::mouseClick(r->cmdSkarridReport, Qt::LeftButton);  // modal until closed
        watch.stop();
        QVERIFY(closed);
        QVERIFY(typed);
        QVERIFY(!r->skarrid->isVisible());
        // Closing empties the caption and stops the timer, so no typing goes on behind a hidden
        // window.
        QVERIFY(r->skarrid->lblAnim[0]->text().isEmpty());
        QVERIFY(!r->skarrid->tmrAnim->isActive());
        CloseMenuWhenItOpens();
        r->close();
        QTRY_VERIFY_WITH_TIMEOUT(!game->views.report.MenuTimerOn, 3000);
    }
};

// Makes the QApplication before the test object, as the windows need one. The class is declared in
// this source file, so its moc output has to be included after it.
QTEST_MAIN(FinalReportUi)
#include "final_report_ui.moc"
