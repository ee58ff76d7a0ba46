// The navigation, shield, damage report and energy transfer windows as a player
// meets them: opened from the command panel, found by their controls' names and
// driven with real key and mouse events, against the rules they hand over to.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "ui/UiProgram.h"
#include <functional>

#include "core/Game.h"
#include "core/Startup.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "support/ScriptedShell.h"
#include "support/ShipState.h"
#include "systems/Damage.h"
#include "systems/Shields.h"
#include "tactical/Movement.h"
#include "tactical/NavigationModel.h"
#include "ui/FillBar.h"
#include "ui/FrmCommands.h"
#include "ui/FrmDAM.h"
#include "ui/FrmDamageReport.h"
#include "ui/FrmNAV.h"
#include "ui/FrmSHE.h"
#include "ui/QtShell.h"
#include "ui/Twips.h"
#include "ui/WindowSet.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;

namespace {

// Plays one step on each opening of a modal window, in order, while the window is
// the one taking input. Openings are counted as they happen, so a window that comes
// back after closing gets the next step.
class ModalScript : public QObject {
public:
    // The filter goes only on top-level windows that already exist under this name, so the window
    // must have been created before the script; the openings of one made later would not be
    // counted and its steps would not run.
    ModalScript(const QString& window, std::vector<std::function<void(QWidget*)>> steps)
        : name_(window), steps_(std::move(steps)) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name_) w->installEventFilter(this);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // While played_ equals openings_ the current opening has had its step, so later ticks
            // do nothing. After the first step both are 1, and the second step waits until another
            // Show event makes openings_ 2.
            if (!w || w->objectName() != name_ || played_ >= openings_ || played_ >= steps_.size()) return;
            // The index moves on before the step's body runs. A step can raise a message box with
            // its own event loop, where this timer still ticks, and the old index could start the
            // same step again.
            steps_[played_++](w);
        });
        // The timer keeps firing inside a modal window's own event loop, which is how a step runs
        // while the click that opened the window has not yet returned. The script therefore has to
        // exist before that click.
        timer_.start(20);
    }
    size_t Played() const { return played_; }

protected:
    // Returning false lets each event go on to the window, so counting does not change how it
    // behaves.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++openings_;
        return false;
    }

private:
    QString name_;
    // Steps mostly capture the test's locals by reference, so those locals are declared before the
    // script and outlive it.
    std::vector<std::function<void(QWidget*)>> steps_;
    // played_ never passes openings_, as it is raised only while it is the smaller of the two.
    size_t openings_ = 0, played_ = 0;
    QTimer timer_;
};

// Answers every one of the game's own messages with its default button and
// remembers what they said.
class Answerer {
public:
    Answerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // It acts only while a message is the active modal window, so it can run beside a
            // ModalScript that waits for a window of another name.
            if (!w || w->objectName() != "frmQuiet") return;
            // The text is taken before the key is sent, because the key may close the window.
            texts.push_back(w->findChild<QLabel*>("lblMessage")->text());
            QTest::keyClick(w, Qt::Key_Return);
        });
        timer_.start(20);
    }
    // The texts stand in order of appearance. Tests compare the whole list, so an unexpected extra
    // message fails them as surely as a lost one.
    QStringList texts;

private:
    QTimer timer_;
};

// Gives QCOMPARE the same type on both sides and readable text when a comparison fails.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// All tests share one program and its windows. State and options are put back before each test,
// but the log and the random numbers run on, so tests look at the last log line, compare sizes or
// copy the log first.
class ShipWindowsUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;
    // shell and game point into program, which owns both; they are set in initTestCase and are of
    // no use before it.
    QtShell* shell = nullptr;
    Game* game = nullptr;
    // The snapshots init copies back, taken once the practice ship is set up and before any test
    // has run.
    GameState start;
    Settings startOptions;

    QWidget* Win(int id) { return shell->Window(id); }
    QPushButton* PanelButton(const char* name) { return Win(frmCommands)->findChild<QPushButton*>(name); }
    // The cast gives null if the shell holds another type under this id; the same goes for the
    // three getters below.
    FrmNAV* Nav() { return qobject_cast<FrmNAV*>(Win(frmNAV)); }
    FrmSHE* She() { return qobject_cast<FrmSHE*>(Win(frmSHE)); }
    FrmDAM* Dam() { return qobject_cast<FrmDAM*>(Win(frmDAM)); }
    FrmDamageReport* Report() { return qobject_cast<FrmDamageReport*>(Win(frmDamageReport)); }

    // Types as a player would, one key at a time, so the box's handlers see each text on the way:
    // for "12" that is empty, then "1", then "12". Setting the text in one go would skip those
    // stages.
    static void Retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    // A practice mission in an empty galaxy: the ship in quadrant (4,4) sector (4,4)
    // after the enemies' entry attack there, with 3000 energy and 500 in the shields.
    void SetUpShip() { qv::test::SetUpPracticeShip(game->st); }

    // Keeps the enemy's position, its strength, the quadrant's count, the galaxy entry and the
    // sector map in step, since the rules may read any of them. Slots start at 1.
    void AddEnemy(int slot, int sr, int sc, int strength) {
        GameState& st = game->st;
        st.QuadEnemies[slot][1] = static_cast<int16_t>(sr);
        st.QuadEnemies[slot][2] = static_cast<int16_t>(sc);
        st.QuadEnemyStrength[slot] = static_cast<int16_t>(strength);
        // The count becomes the slot number itself, so several enemies have to be added in rising
        // order without gaps.
        st.QuadEnemyCount = static_cast<int16_t>(slot);
        // Each enemy adds 100 to the entry of the ship's present quadrant, so calling this twice
        // for one slot would count it twice there.
        st.Galaxy[st.QuadRow][st.QuadCol] += 100;
        st.SectorMap[sr][sc] = kEnemy;
    }

    // Opens the shield window from the panel, runs `act` in it and returns once it
    // has closed.
    void InShieldWindow(std::function<void(FrmSHE*)> act) {
        ModalScript script("frmSHE", {[&](QWidget* w) {
                               auto* she = qobject_cast<FrmSHE*>(w);
                               act(she);
                               // An act that pressed neither Accept nor Cancel leaves the window
                               // open; without this click the modal loop, and with it the click on
                               // the panel below, would not end.
                               if (she->isVisible()) QTest::mouseClick(she->cmdCancel, Qt::LeftButton);
                           }});
        QTest::mouseClick(PanelButton("cmdSHE"), Qt::LeftButton);
        QCOMPARE(script.Played(), size_t(1));
        QVERIFY(!She()->isVisible());
    }

private slots:
    // The order matters: the practice ship is set up first, and only then are the state and
    // options copied as the starting point for each test.
    void initTestCase() {
        program = new UiProgram;
        shell = &program->shell;
        game = &program->game;
        SetUpShip();
        start = game->st;
        startOptions = game->opt;
    }

    // Qt Test calls this before every test function and every data row, so changes made by one row
    // do not reach the next.
    void init() {
        game->st = start;
        game->opt = startOptions;
        // The damage report is not modal, and the tests that use it leave it open.
        Report()->hide();
        // The state was replaced behind the panel's back, so the panel has to read it again before
        // its buttons are clicked.
        program->windows.commands->Refresh();
    }

    void windowsCarryTheirCaptionsAndControls() {
        QCOMPARE(Nav()->windowTitle(), QString("Navigation"));
        QCOMPARE(She()->windowTitle(), QString("Shield Control"));
        QCOMPARE(Dam()->windowTitle(), QString("Energy Transfer"));
        QCOMPARE(Report()->windowTitle(), QString("Damage Report"));
        QCOMPARE(Nav()->cmdAuto->text(), QString("Auto Target"));
        QCOMPARE(Nav()->cmdAccept->text(), QString("Accept"));
        QCOMPARE(Nav()->cmdCancel->text(), QString("Cancel"));
        // The bar counts in tenths of a course: 10 to 90 stands for 1.0 to 9.0, and a page of 10
        // is one whole course.
        QCOMPARE(Nav()->hsbCourse->minimum(), 10);
        QCOMPARE(Nav()->hsbCourse->maximum(), 90);
        QCOMPARE(Nav()->hsbCourse->pageStep(), 10);
        QCOMPARE(Nav()->vsbWarp->pageStep(), 10);
        const QStringList shieldButtons = {"Maximum Shields", "Half Shields", "Drop Shields", "Minimum Shields"};
        // Paired by position with the captions above, so both lists must keep the same order.
        const QList<QPushButton*> buttons = {She()->cmdMax, She()->cmdHalf, She()->cmdDrop, She()->cmdAuto};
        for (int i = 0; i < 4; ++i) QCOMPARE(buttons[i]->text(), shieldButtons[i]);
        QCOMPARE(She()->lblDragLine->text(), QString("------"));
        QCOMPARE(Dam()->vsbPower->pageStep(), 50);
        // These lookups go by object name, not by member, so a control that lost its name fails
        // here, and QVERIFY2 prints which one.
        for (const char* name : {"gagCourse", "hsbCourse", "txtCourse", "pnlWarp", "vsbWarp", "txtWarp", "fraCourse",
                                 "fraWarpFactor"})
            QVERIFY2(Nav()->findChild<QWidget*>(name), name);
        for (const char* name : {"pnlShieldBar", "lblDragLine", "txtShields"})
            QVERIFY2(She()->findChild<QWidget*>(name), name);
        for (const char* name : {"lblSystem", "txtPower", "vsbPower", "lblEnergy"})
            QVERIFY2(Dam()->findChild<QWidget*>(name), name);
        // The names count from 0 to 7, while the damage rules number the same systems 1 to 8.
        for (int i = 0; i < 8; ++i) {
            QVERIFY(Report()->findChild<QWidget*>(QString("pnlSystem%1").arg(i)));
            QVERIFY(Report()->findChild<QLabel*>(QString("lblSystemName%1").arg(i)));
            QVERIFY(Report()->findChild<QLabel*>(QString("lblSysDamage%1").arg(i)));
        }
    }

    // The window opens at course 1 and warp 0; the bars write the boxes, the dial and
    // the fill bar; Accept moves the ship exactly as the move rules do on their own.
    void acceptedMoveIsTheMoveRulesMove() {
        // The twin is a second game with its own shell, given the same state, options, random
        // numbers, log, views and tables. It must be filled before the window opens: once the ship
        // has moved, the two would no longer start from the same point or draw the same numbers.
        test::ScriptedShell twinShell;
        Game twin(twinShell, 1);
        twin.st = game->st;
        twin.opt = game->opt;
        twin.rng = game->rng;
        twin.log = game->log;
        twin.views = game->views;
        twin.tables = game->tables;
        Answerer answers;
        ModalScript script("frmNAV", {[&](QWidget* w) {
            auto* nav = qobject_cast<FrmNAV*>(w);
            QVERIFY(nav);
            QCOMPARE(nav->txtCourse->text(), QString("1.0"));
            QCOMPARE(nav->txtWarp->text(), QString("0.0"));
            QCOMPARE(nav->vsbWarp->maximum(), 80);
            // The warp bar runs upside down in tenths: its highest value, 80, is warp 0, and the
            // warp is (80 - value) / 10.
            QCOMPARE(nav->vsbWarp->value(), 80);
            QCOMPARE(nav->gagCourse->Value(), 50.0);
            QCOMPARE(nav->pnlWarp->Percent(), 0.0);
            QVERIFY(nav->cmdAuto->isEnabled());
            // One page takes the bar from 10 to 20, which is course 2.0.
            nav->hsbCourse->triggerAction(QAbstractSlider::SliderPageStepAdd);
            QCOMPARE(nav->txtCourse->text(), QString("2.0"));
            QCOMPARE(nav->gagCourse->Value(), CourseGaugeAt(20));
            // A page back takes the bar from 80 to 70, and (80 - 70) / 10 gives warp 1.0.
            nav->vsbWarp->triggerAction(QAbstractSlider::SliderPageStepSub);
            QCOMPARE(nav->txtWarp->text(), QString("1.0"));
            QCOMPARE(nav->pnlWarp->Percent(), WarpFillAt(70, 80));
            QTest::mouseClick(nav->cmdAccept, Qt::LeftButton);
        }});
        QTest::mouseClick(PanelButton("cmdNAV"), Qt::LeftButton);
        QCOMPARE(script.Played(), size_t(1));
        QVERIFY(!Nav()->isVisible());

        // The twin gets the same two texts the boxes held, handed straight to the rules with no
        // window between.
        QCOMPARE(NavigateAccept(twin, "2.0", "1.0", 8), NavResult::Moved);
        const GameState& st = game->st;
        // Fixed numbers come first, because agreement with the twin alone would also hold if both
        // went to the same wrong place. Course 2 runs diagonally, to a lower row and a higher
        // column: from quadrant (4,4) to (3,5).
        QCOMPARE(st.QuadRow, 3);
        QCOMPARE(st.QuadCol, 5);
        QCOMPARE(st.SectorRow, 6);
        QCOMPARE(st.SectorCol, 2);
        QCOMPARE(st.QuadRow, twin.st.QuadRow);
        QCOMPARE(st.QuadCol, twin.st.QuadCol);
        QCOMPARE(st.SectorRow, twin.st.SectorRow);
        QCOMPARE(st.SectorCol, twin.st.SectorCol);
        QCOMPARE(st.Energy, twin.st.Energy);
        QCOMPARE(st.DaysLeft, twin.st.DaysLeft);
        QCOMPARE(st.Shields, twin.st.Shields);
        // The whole logs can be compared because the twin started from a copy of this one.
        QCOMPARE(game->log.Lines(), twin.log.Lines());
        const auto& lines = game->log.Lines();
        QVERIFY(std::find(lines.begin(), lines.end(), "Entering quadrant 3 , 5  Sector 6 , 2") != lines.end());
    }

    void badNumbersAreRefusedAndCancelChangesNothing_data() {
        QTest::addColumn<bool>("warpDamaged");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // All messages expected for the row, in order; the test allows no others.
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("courseAfter");
        QTest::addColumn<QString>("warpAfter");
        QTest::addColumn<int>("warpBarAfter");
        // On the way to "12" the box holds "1", which is in range, so one message is expected, not
        // two. The refused box goes back to its opening value.
        QTest::newRow("course above 9") << false << "txtCourse" << "12" << QStringList{"Course out of range!"}
                                        << "1.0" << "0.0" << 80;
        QTest::newRow("course not a number") << false << "txtCourse" << "x" << QStringList{"Course out of range!"}
                                             << "1.0" << "0.0" << 80;
        QTest::newRow("warp above 8") << false << "txtWarp" << "9" << QStringList{"Warp Factor out of range!"}
                                      << "1.0" << "0.0" << 80;
        QTest::newRow("warp below 0") << false << "txtWarp" << "-1" << QStringList{"Warp Factor out of range!"}
                                      << "1.0" << "0.0" << 80;
        // With damaged engines the bar's resting value is 5 instead of 80, tenths again, so 5 is
        // warp 0 here. The damage message comes first and the refusal second.
        QTest::newRow("warp above a damaged engine's .5")
            << true << "txtWarp" << "0.6"
            << QStringList{"Warp engines are damaged!  Max Warp=.5", "Warp Factor out of range!"} << "1.0" << "0.0"
            << 5;
        // The damage message appears although 0.5 is allowed. The box keeps 0.5 while the bar
        // stays at 5, so a typed warp is not expected to move the bar.
        QTest::newRow("warp within a damaged engine's .5")
            << true << "txtWarp" << "0.5" << QStringList{"Warp engines are damaged!  Max Warp=.5"} << "1.0" << "0.5"
            << 5;
    }

    void badNumbersAreRefusedAndCancelChangesNothing() {
        QFETCH(bool, warpDamaged);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, courseAfter);
        QFETCH(QString, warpAfter);
        QFETCH(int, warpBarAfter);
        if (warpDamaged) game->st.SystemDamage[1] = 1;
        // Copied after the damage is set, so the comparisons at the end cover only what the window
        // did.
        const GameState before = game->st;
        const size_t logBefore = game->log.Size();
        Answerer answers;
        QString course, warp, cancelMark;
        int warpBar = -1;
        ModalScript script("frmNAV", {[&](QWidget* w) {
            auto* nav = qobject_cast<FrmNAV*>(w);
            QVERIFY(nav);
            Retype(nav->findChild<QLineEdit*>(box), typed);
            // Read straight after typing, with no change of focus, so the correction has to happen
            // as the text is entered.
            course = nav->txtCourse->text();
            warp = nav->txtWarp->text();
            warpBar = nav->vsbWarp->value();
            QTest::mouseClick(nav->cmdCancel, Qt::LeftButton);
            // Cancel writes a marker into the course box instead of a course. The window object
            // outlives its closing, so the box can still be read here.
            cancelMark = nav->txtCourse->text();
        }});
        QTest::mouseClick(PanelButton("cmdNAV"), Qt::LeftButton);
        QCOMPARE(script.Played(), size_t(1));
        QCOMPARE(answers.texts, messages);
        QCOMPARE(course, courseAfter);
        QCOMPARE(warp, warpAfter);
        QCOMPARE(warpBar, warpBarAfter);
        QCOMPARE(cancelMark, QString(kCourseCancelled));
        QVERIFY(!Nav()->isVisible());
        // The log runs on from earlier tests, so its size is compared with the size before the
        // click, not with zero.
        QCOMPARE(game->log.Size(), logBefore);
        QCOMPARE(game->st.QuadCol, before.QuadCol);
        QCOMPARE(game->st.SectorRow, before.SectorRow);
        QCOMPARE(game->st.SectorCol, before.SectorCol);
        QCOMPARE(game->st.Energy, before.Energy);
        QCOMPARE(game->st.DaysLeft, before.DaysLeft);
    }

    void autoTargetNeedsTheLibraryComputer() {
        game->st.SystemDamage[8] = 2;
        // Starts as true so that a step that never ran fails the check below.
        bool enabled = true;
        ModalScript script("frmNAV", {[&](QWidget* w) {
            enabled = qobject_cast<FrmNAV*>(w)->cmdAuto->isEnabled();
            QTest::keyClick(w, Qt::Key_Escape);
        }});
        QTest::mouseClick(PanelButton("cmdNAV"), Qt::LeftButton);
        QVERIFY(!enabled);
        QCOMPARE(game->st.Energy, start.Energy);
    }

    // The level buttons fill the box, the box is held to 0..MaxShields, and Accept
    // moves the energy.
    void shieldWindowSetsTheLevel() {
        QStringList seen;
        // Starting at -1, a value neither check accepts, shows up a step that did not run.
        double fullBar = -1, halfBar = -1;
        bool minimumOffered = true;
        Answerer answers;
        InShieldWindow([&](FrmSHE* she) {
            minimumOffered = she->cmdAuto->isEnabled();
            seen << she->txtShields->text();
            QTest::mouseClick(she->cmdMax, Qt::LeftButton);
            seen << she->txtShields->text();
            fullBar = she->pnlShieldBar->Percent();
            QTest::mouseClick(she->cmdHalf, Qt::LeftButton);
            seen << she->txtShields->text();
            halfBar = she->pnlShieldBar->Percent();
            QTest::mouseClick(she->cmdDrop, Qt::LeftButton);
            seen << she->txtShields->text();
            // 2500 is above the maximum of 2000 and is cut to it without a message; the -5 typed
            // next becomes 0 and does bring one.
            Retype(she->txtShields, "2500");
            seen << she->txtShields->text();
            Retype(she->txtShields, "-5");
            seen << she->txtShields->text();
            Retype(she->txtShields, "750");
            QTest::mouseClick(she->cmdAccept, Qt::LeftButton);
        });
        QVERIFY(!minimumOffered);  // nothing in the quadrant to work a minimum out against
        // In order: the opening level, Maximum, Half, Drop, 2500 held to 2000, and -5 held to 0.
        QCOMPARE(seen, (QStringList{"500", "2000", "1000", "0", "2000", "0"}));
        QCOMPARE(answers.texts, QStringList{"Shields cannot be set below 0; the level is now 0."});
        QCOMPARE(fullBar, 100.0);
        QCOMPARE(halfBar, 50.0);
        QCOMPARE(game->st.Shields, 750);
        // Shields and energy share one total of 3500: lowering the shields from 500 to 750's
        // counterpart in energy is not free, so 750 in the shields leaves 2750.
        QCOMPARE(game->st.Energy, 3000 + 500 - 750);
        QCOMPARE(Q(game->log.Last()), QString("* Shields raised to 750 *"));
        QVERIFY(game->st.ShieldsManual);
    }

    void shieldTextThatIsNoNumberKeepsTheWindowOpen() {
        // Cleared first, so the last check can show that a cancelled window does not set it.
        game->st.ShieldsManual = kFalse;
        bool stayed = false;
        Answerer answers;
        QString afterNegative;
        InShieldWindow([&](FrmSHE* she) {
            Retype(she->txtShields, "abc");
            QTest::mouseClick(she->cmdAccept, Qt::LeftButton);
            // The message about "abc" is answered while Accept is still being handled, so by now
            // the window has either closed or stayed.
            stayed = she->isVisible();
            Retype(she->txtShields, "-5");
            afterNegative = she->txtShields->text();
            // A valid level is left in the box before Escape, to show that cancelling drops even
            // an amount Accept would have taken.
            Retype(she->txtShields, "1200");
            QTest::keyClick(she, Qt::Key_Escape);
        });
        QVERIFY(stayed);
        // Neither the refused text nor the corrected one passes in silence.
        QCOMPARE(answers.texts, (QStringList{"The shield level is a number of energy units (0 to 2000); \"abc\" is not one.",
                                             "Shields cannot be set below 0; the level is now 0."}));
        QCOMPARE(afterNegative, QString("0"));
        QCOMPARE(game->st.Shields, 500);
        QCOMPARE(game->st.Energy, 3000);
        // Cancelling still writes a log line, unlike the navigation window, whose Cancel leaves
        // the log as it was.
        QCOMPARE(Q(game->log.Last()), QString("* Shields unchanged *"));
        QVERIFY(!game->st.ShieldsManual);
    }

    void minimumShieldsOutsideBattleEntryOnly_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("offered");
        QTest::newRow("shield command") << 0 << true;
        QTest::newRow("battle entry") << 1 << false;
    }

    // One fresh enemy three sectors away needs 400.
    void minimumShieldsOutsideBattleEntryOnly() {
        QFETCH(int, mode);
        QFETCH(bool, offered);
        // The ship stands in sector (4,4), so an enemy in (4,7) is three columns away in the same
        // row.
        AddEnemy(1, 4, 7, 100);
        // Begins as the opposite of what the row expects, so the comparison fails if the step
        // never runs.
        bool enabled = !offered;
        QString level;
        ModalScript script("frmSHE", {[&](QWidget* w) {
            auto* she = qobject_cast<FrmSHE*>(w);
            QVERIFY(she);
            enabled = she->cmdAuto->isEnabled();
            if (enabled) QTest::mouseClick(she->cmdAuto, Qt::LeftButton);
            level = she->txtShields->text();
            QTest::mouseClick(she->cmdAccept, Qt::LeftButton);
        }});
        // Called directly, not through the panel, because the row chooses the mode.
        ShieldControl(*game, mode);
        QCOMPARE(enabled, offered);
        QCOMPARE(level, offered ? QString("400") : QString("500"));
        QCOMPARE(game->st.Shields, offered ? 400 : 500);
        // Whichever level was accepted, the total holds: 3100 + 400 with the minimum offered, 3000
        // + 500 without.
        QCOMPARE(game->st.Energy + game->st.Shields, 3500);
    }

    // The line dragged over the bar darkens it; a drop chooses the level at that
    // height and the line settles where that level belongs.
    void draggingTheLineChoosesTheLevel_data() {
        QTest::addColumn<double>("height");  // of the drop, as a part of the bar from its top
        QTest::addColumn<bool>("onBar");
        QTest::newRow("top") << 0.0 << true;
        QTest::newRow("a third down") << 1.0 / 3 << true;
        QTest::newRow("middle") << 0.5 << true;
        // Just short of 1, so that the drop still lands on the bar: for a bar 200 pixels high,
        // 199.8 is cut to 199, the last row inside it.
        QTest::newRow("bottom edge") << 0.999 << true;
        QTest::newRow("below the bar") << 1.3 << false;
    }

    void draggingTheLineChoosesTheLevel() {
        QFETCH(double, height);
        QFETCH(bool, onBar);
        QString text;
        QColor whileOver, afterDrop;
        int lineTop = -1, dropY = 0;
        InShieldWindow([&](FrmSHE* she) {
            FillBar* bar = she->pnlShieldBar;
            QLabel* line = she->lblDragLine;
            // Turns a height on the bar into the line's own coordinates, which the mouse calls
            // expect. It is worked out afresh for each event, since the line may have moved and an
            // older result would then point elsewhere.
            auto inLine = [&](int barY) { return line->mapFrom(bar, QPoint(line->x() + line->width() / 2, barY)); };
            QTest::mousePress(line, Qt::LeftButton, {}, QPoint(line->width() / 2, 1));
            QTest::mouseMove(line, inLine(bar->height() / 4));
            // Read between the move and the release, the only time the bar should be dark.
            whileOver = bar->BackColour();
            dropY = static_cast<int>(bar->height() * height);
            QTest::mouseMove(line, inLine(dropY));
            QTest::mouseRelease(line, Qt::LeftButton, {}, inLine(dropY));
            afterDrop = bar->BackColour();
            text = she->txtShields->text();
            lineTop = line->y();
        });
        QCOMPARE(whileOver, She()->palette().color(QPalette::Dark));
        QCOMPARE(afterDrop, She()->palette().color(QPalette::Button));
        const GameState& st = game->st;
        // A drop off the bar chooses nothing, so the opening level of 500 stays.
        QString expected = "500";
        if (onBar) {
            // The mouse works in pixels and kBarHeight is in twips, so the drop is converted
            // before the rule turns it into a level. The result then passes through the same
            // correction as typed text.
            const int level = ShieldLevelAtDrop(st, ToTwips(dropY), FrmSHE::kBarHeight);
            expected = Q(ShieldTextCorrected(st, Trim(static_cast<long long>(level))));
        }
        QCOMPARE(text, expected);
        // The line is placed by the level, not by where the mouse let go; after a drop below the
        // bar it goes back to the place for 500.
        QCOMPARE(lineTop, Tw(ShieldDragLineTop(st, expected.toDouble(), FrmSHE::kBarHeight)));
        // Fixed points that do not lean on the rule functions: top is 2000, bottom is 0, and the
        // middle lies within 100 of 1000, which leaves room for whole pixels.
        if (height == 0.0) QCOMPARE(text, QString("2000"));
        if (height > 0.99 && onBar) QCOMPARE(text, QString("0"));
        if (height == 0.5) QVERIFY(std::abs(text.toInt() - 1000) < 100);
    }

    // The report shows what the damage rules say; a click on a damaged system's
    // label opens the transfer for it; a scrolled amount repairs part of the damage.
    void damagedSystemLeadsToTheTransferWindow() {
        GameState& st = game->st;
        st.SystemDamage[4] = 1.5f;
        st.SystemDamage[5] = 7;
        // With no system chosen, the later checks can tell whether a click picked one.
        st.RepairSystem = -1;
        Answerer answers;
        QTest::mouseClick(PanelButton("cmdDAM"), Qt::LeftButton);
        QVERIFY(Report()->isVisible());
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY(answers.texts[0].startsWith("Click on the system you wish to repair."));

        // The rules are asked again here, and what the window shows is compared with their answer
        // row by row.
        const DamageReportRows rows = DamageReport(*game);
        for (int s = 1; s <= 8; ++s) {
            // Rows and damage count from 1, the window's control arrays from 0, hence s - 1
            // throughout.
            SystemPanel* panel = Report()->pnlSystem[s - 1];
            QCOMPARE(panel->isVisibleTo(Report()), rows[s].visible);
            QCOMPARE(panel->Raised(), rows[s].raised);
            QCOMPARE(panel->Caption(), Q(rows[s].caption));
            QCOMPARE(Report()->lblSystemName[s - 1]->text(), Q(rows[s].name));
            QCOMPARE(Report()->lblSysDamage[s - 1]->text(), Q(rows[s].damage));
        }
        QCOMPARE(Report()->lblSysDamage[3]->text(), QString("1.5 days"));
        // Damage of 7 takes system 5's panel, index 4, off the report.
        QVERIFY(!Report()->pnlSystem[4]->isVisibleTo(Report()));

        // An undamaged system's panel does not answer.
        QTest::mouseClick(Report()->pnlSystem[0], Qt::LeftButton);
        QVERIFY(!Dam()->isVisible());
        QCOMPARE(st.RepairSystem, -1);

        QString system, energy, amount, scrolled;
        int barMaximum = -1, barValue = -1;
        ModalScript script("frmDAM", {[&](QWidget* w) {
            auto* dam = qobject_cast<FrmDAM*>(w);
            QVERIFY(dam);
            system = dam->lblSystem->text();
            energy = dam->lblEnergy->text();
            amount = dam->txtPower->text();
            // A day of damage costs 100 energy, so 1.5 days make a maximum of 150. This bar is
            // upside down too: value 0 offers the full 150.
            barMaximum = dam->vsbPower->maximum();
            barValue = dam->vsbPower->value();
            // One page of 50 down the bar offers 150 - 50 = 100.
            dam->vsbPower->triggerAction(QAbstractSlider::SliderPageStepAdd);
            scrolled = dam->txtPower->text();
            QTest::mouseClick(dam->cmdAccept, Qt::LeftButton);
        }});
        // Index 3 is system 4. The click lands on the name label, not the panel, and has to open
        // the transfer all the same.
        QTest::mouseClick(Report()->lblSystemName[3], Qt::LeftButton);
        QCOMPARE(script.Played(), size_t(1));
        QCOMPARE(system, QString("Phaser control"));
        QCOMPARE(energy, QString("3000"));
        QCOMPARE(amount, QString("150"));
        QCOMPARE(barMaximum, 150);
        QCOMPARE(barValue, 0);
        QCOMPARE(scrolled, QString("100"));
        QVERIFY(!Dam()->isVisible());
        QCOMPARE(st.RepairSystem, 4);
        QCOMPARE(st.Energy, 2900);
        // 100 energy buys one day: 1.5 - 1 leaves 0.5, and 3000 - 100 leaves 2900.
        QCOMPARE(st.SystemDamage[4], 0.5f);
        // The open report has followed the repair without being opened again; the rules write the
        // half without a leading zero.
        QCOMPARE(Report()->lblSysDamage[3]->text(), QString(".5 days"));
        QVERIFY(Report()->pnlSystem[3]->Raised());
    }

    // A typed amount moves the bar; one the transfer rules refuse brings the window
    // back with the bar's amount, and Cancel then moves nothing.
    void refusedAmountAsksAgainAndCancelMovesNothing() {
        GameState& st = game->st;
        st.SystemDamage[1] = 0.8f;
        st.RepairSystem = -1;
        // The damage was set directly in the state, so the report must read it before it is shown.
        // Showing it here instead of through the panel also avoids the opening message, which
        // would upset the empty list checked at the end.
        Report()->Refresh();
        Report()->show();
        Answerer answers;
        int barAfterTyping = -1;
        QString cameBackWith;
        // Two steps, because the refused amount closes the window and shows it again; the second
        // opening lets the second step run.
        ModalScript script("frmDAM", {[&](QWidget* w) {
                                          auto* dam = qobject_cast<FrmDAM*>(w);
                                          Retype(dam->txtPower, "30");
                                          barAfterTyping = dam->vsbPower->value();
                                          Retype(dam->txtPower, "5000");
                                          QTest::mouseClick(dam->cmdAccept, Qt::LeftButton);
                                      },
                                      [&](QWidget* w) {
                                          auto* dam = qobject_cast<FrmDAM*>(w);
                                          cameBackWith = dam->txtPower->text();
                                          QTest::mouseClick(dam->cmdCancel, Qt::LeftButton);
                                      }});
        QTest::mouseClick(Report()->pnlSystem[0], Qt::LeftButton);
        QCOMPARE(script.Played(), size_t(2));
        // Damage of 0.8 makes a maximum of 80, and typing 30 puts the upside-down bar at 80 - 30 =
        // 50.
        QCOMPARE(barAfterTyping, 80 - 30);
        QCOMPARE(cameBackWith, QString("80"));  // the bar stood at its top, the most
        // Cancel leaves 0 in the box, so no amount remains from the refused try.
        QCOMPARE(Dam()->txtPower->text(), QString("0"));
        QCOMPARE(Dam()->LastResult(), TransferResult::Nothing);
        QCOMPARE(st.Energy, 3000);
        QCOMPARE(st.SystemDamage[1], 0.8f);
        // The refusal shows itself only by the window coming back; no message goes with it.
        QVERIFY(answers.texts.isEmpty());
    }

    void fullRepairIsAnnounced() {
        GameState& st = game->st;
        st.SystemDamage[6] = 0.4f;
        st.RepairSystem = -1;
        Report()->Refresh();
        Report()->show();
        Answerer answers;
        // Return on the untouched window accepts the amount it opened with, which is the full
        // repair.
        ModalScript script("frmDAM", {[](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }});
        QTest::mouseClick(Report()->pnlSystem[5], Qt::LeftButton);
        QCOMPARE(Dam()->LastResult(), TransferResult::Repaired);
        QCOMPARE(st.SystemDamage[6], 0.0f);
        // 0.4 days cost 40 energy: 3000 - 40 = 2960.
        QCOMPARE(st.Energy, 2960);
        QCOMPARE(answers.texts, QStringList{"Shield control repaired!"});
        // With the damage gone the panel is no longer raised, the mark of a system that can be
        // clicked for repair.
        QVERIFY(!Report()->pnlSystem[5]->Raised());
        QCOMPARE(Report()->lblSysDamage[5]->text(), QString("0"));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(ShipWindowsUi)
#include "ship_windows_ui.moc"
