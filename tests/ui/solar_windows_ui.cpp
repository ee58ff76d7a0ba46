// The solar system view, its control panel and the response window as a player
// meets them: the ship moves onto Terra's star, the view and the panel open side by
// side, and the panel's buttons are clicked through a whole visit. With QV_SHOTS set
// to a folder, the screen is saved there at each step.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/Text.h"
#include "core/Windows.h"
#include "planets/MessageScript.h"
#include "planets/SolarControl.h"
#include "planets/SolarSetup.h"
#include "support/ShipState.h"
#include "tactical/Movement.h"
#include "ui/FrmGetNumber.h"
#include "ui/FrmRespond.h"
#include "ui/FrmSSControl.h"
#include "ui/FrmSolarSystem.h"
#include "ui/UiProgram.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;

namespace {

// Runs `act` on every modal window of a name once it takes input.
class OnModal : public QObject {
public:
    // Polls rather than hooks window creation: a modal window runs its own event loop, which still
    // delivers this timer, so the watcher can act while the code that opened the window is
    // blocked. A window is matched by its object name, not its class or title.
    OnModal(const QString& name, std::function<void(QWidget*)> act) : name_(name), act_(std::move(act)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // While act_ runs, a click or a processEvents call can let this timer fire again.
            // busy_ stops the same window being handled inside itself, yet other watchers have
            // their own flag and can still answer windows opened from within act_.
            if (!w || w->objectName() != name_ || busy_) return;
            busy_ = true;
            // Raised before act_ runs, so the action sees 1 on its first run. It counts runs, not
            // windows: a window still active at a later tick is handled and counted again.
            ++count;
            act_(w);
            busy_ = false;
        });
        timer_.start(20);
    }
    int count = 0;

private:
    QString name_;
    std::function<void(QWidget*)> act_;
    bool busy_ = false;
    QTimer timer_;
};

// Does nothing unless QV_SHOTS is set. Pending events are processed first so the picture shows the
// latest state, and window id 0 grabs the whole screen, not one window.
void Shot(const QString& name) {
    const QString folder = qEnvironmentVariable("QV_SHOTS");
    if (folder.isEmpty()) return;
    QApplication::processEvents();
    if (QScreen* s = QGuiApplication::primaryScreen()) s->grabWindow(0).save(folder + "/" + name + ".png");
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, all on the one program built in
// initTestCase, so state left by one slot is seen by the next.
class SolarWindowsUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;
    Game* game = nullptr;

    QWidget* Win(int id) { return program->shell.Window(id); }
    // The cast gives null if the window under this id is of another type, and the tests use the
    // result without checking it.
    FrmSSControl* Panel() { return qobject_cast<FrmSSControl*>(Win(frmSSControl)); }
    FrmSolarSystem* View() { return qobject_cast<FrmSolarSystem*>(Win(frmSolarSystem)); }

    // Terra beside the ship at (4,5): a hot inner world, a garden world and home.
    void SetUpTerra() {
        GameState& st = game->st;
        qv::test::SetUpPracticeShip(st);
        st.QuadRow = st.QuadCol = 4;
        st.SectorRow = st.SectorCol = 4;
        st.LastQuadRow = st.LastQuadCol = 4;
        // The star's place is stored twice, here in the sector map and below in the system's
        // SectorRow and SectorCol. Both must say (4,5), one column from the ship at (4,4).
        st.SectorMap[4][4] = kShip;
        st.SectorMap[4][5] = kStarSystem;
        st.Galaxy[4][4] = 1;
        st.QuadStars = 1;
        SolarSystem& sys = st.SolarSystems[1][4][4];
        // The name is padded with trailing blanks, while the view is expected to show plain
        // "Terra".
        sys.Name = "Terra               ";
        sys.StarType = 0;
        sys.PlanetCount = 3;
        sys.SectorRow = 4;
        sys.SectorCol = 5;
        // Planets are numbered from 1, so entry 0 is filler. Planet 3, for example, gets orbit
        // 900, size 3, class 13 and code 36143.
        const int orbits[4] = {0, 300, 600, 900}, sizes[4] = {0, 2, 3, 3}, classes[4] = {0, 1, 12, 13};
        // Kept in 32 bits because 34053 and 36143 are above 32767, the most an int16_t can hold.
        const int32_t codes[4] = {0, 3 * 256, 34053, 36143};
        for (int p = 1; p <= 3; ++p) {
            sys.Planets[p].Orbit = static_cast<int16_t>(orbits[p]);
            sys.Planets[p].Size = static_cast<int16_t>(sizes[p]);
            sys.Planets[p].Class = static_cast<int16_t>(classes[p]);
            sys.Planets[p].Code = codes[p];
        }
    }

private slots:
    void initTestCase() {
        // Built here rather than in a constructor or initialiser, since widgets need the
        // QApplication that QTEST_MAIN creates first.
        program = new UiProgram;
        game = &program->game;
    }

    void windowsCarryTheirCaptionsAndControls() {
        QCOMPARE(View()->windowTitle(), QString("Solar System View"));
        QCOMPARE(Panel()->windowTitle(), QString("Solar System Control Panel"));
        const QStringList displays = {"System Overview", "Planet Info (Life)", "Energy Availability", "Orbital View"};
        // The order matters beyond the captions: the visit below clicks these displays by index, 1
        // for planet information, 2 for energy and 3 for the orbital view.
        for (int i = 0; i < 4; ++i) QCOMPARE(Panel()->Display[i]->text(), displays[i]);
        const QStringList commands = {"&Orbit", "&Leave", "&Hail", "&Beam", "&Energy", "E&xit", "Ph&aser", "&Photon", "&Shields"};
        // Paired by index with the captions above, so both lists must keep the same order. The
        // ampersand marks the shortcut letter and is part of what text() returns.
        const QList<QPushButton*> buttons = {Panel()->cmdOrbit, Panel()->cmdLeave,   Panel()->cmdHail,
                                             Panel()->cmdBeam,  Panel()->cmdEnergy,  Panel()->cmdExit,
                                             Panel()->cmdPhaser, Panel()->cmdPhoton, Panel()->cmdShields};
        for (int i = 0; i < 9; ++i) QCOMPARE(buttons[i]->text(), commands[i]);
        QCOMPARE(Panel()->cmdRespond->text(), QString("&Respond"));
        QCOMPARE(Panel()->cmdNotes->text(), QString("&Notes"));
        QCOMPARE(Panel()->cmdDone->text(), QString("&Done"));
        QCOMPARE(Panel()->fraMessage->title(), QString("Message from Planet:"));
        QCOMPARE(Panel()->fraDisplays->title(), QString("Displays"));
        QCOMPARE(Panel()->fraInspect->title(), QString("Inspect Planet"));
        QCOMPARE(Panel()->fraCommands->title(), QString("Commands"));
        QCOMPARE(Panel()->tmrMessage->interval(), 1000);
        QCOMPARE(Panel()->tmrFlags->interval(), 500);
        for (int i = 0; i <= 10; ++i) QVERIFY(Panel()->findChild<QLabel*>(QString("LineNumber%1").arg(i)));
    }

    // The response window: digit keys choose, Send gives the number, Close none.
    void responseWindowChoosesByDigit() {
        FrmRespond w({"First", "Second", "Third"});
        QCOMPARE(w.windowTitle(), QString("Choose a Message"));
        QCOMPARE(w.Response.size(), size_t(3));
        w.show();
        // Digits count from 1 and Response from 0, so key 2 checks Response[1], and Chosen() later
        // gives 2 again.
        QTest::keyClick(&w, Qt::Key_2);
        QVERIFY(w.Response[1]->isChecked());
        // A widget has focus only in an active window, and some platforms never activate a test
        // window, so focus is required just when the window is active.
        QVERIFY(w.cmdSend->hasFocus() || !w.isActiveWindow());
        QTest::mouseClick(w.cmdSend, Qt::LeftButton);
        QCOMPARE(w.Chosen(), 2);
        // With no messages to offer, Close leaves Chosen() at 0, which no digit can stand for, and
        // the window is shorter than the one with three.
        FrmRespond empty({});
        empty.show();
        QTest::mouseClick(empty.cmdClose, Qt::LeftButton);
        QCOMPARE(empty.Chosen(), 0);
        QVERIFY(empty.height() < w.height());
    }

    // A whole visit: enter, inspect, orbit, draw energy, hear the planet, answer,
    // hail, beam down, leave orbit and exit the system.
    void aVisitToTerra() {
        SetUpTerra();
        Shot("0-before");
        // Messages in the game's own window: answered with their default button.
        QStringList boxes;
        OnModal quiet("frmQuiet", [&](QWidget* w) {
            boxes << w->findChild<QLabel*>("lblMessage")->text();
            QTest::keyClick(w, Qt::Key_Return);
        });
        // The watcher captures itself by reference to number the pictures. As count is already
        // raised, the first is 5-respond-1 and the second 5-respond-2.
        OnModal respond("frmRespond", [&](QWidget* w) {
            auto* r = qobject_cast<FrmRespond*>(w);
            Shot(QString("5-respond-%1").arg(respond.count));
            QTest::keyClick(r, Qt::Key_1);
            QTest::mouseClick(r->cmdSend, Qt::LeftButton);
        });
        OnModal number("frmGetNumber", [&](QWidget* w) {
            auto* d = qobject_cast<FrmGetNumber*>(w);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);  // the offered start: one day
        });
        bool visited = false;
        OnModal panel("frmSSControl", [&](QWidget* w) {
            // busy_ covers only the time the visit runs. Without this flag, a panel still open
            // afterwards would start the visit again at the next tick. A check that fails in here
            // returns from this lambda alone and skips the remaining steps.
            if (visited) return;
            visited = true;
            auto* p = qobject_cast<FrmSSControl*>(w);
            SolarModel& m = game->views.solar;
            QVERIFY(View()->isVisible());
            QCOMPARE(View()->lblName->text(), QString("Terra"));
            QVERIFY(p->Display[0]->isChecked());
            QCOMPARE(p->LineNumber[0]->text(), QString("Terra Overview"));
            // The view stands right of the panel.
            QVERIFY(View()->x() >= p->x() + p->width() - 2);
            Shot("1-entered");
            QTest::mouseClick(p->Display[1], Qt::LeftButton);
            QVERIFY(p->fraInspect->isVisible());
            p->hsbPlanet->setValue(3);
            QCOMPARE(p->LineNumber[0]->text(), QString("Terra III Information"));
            QTest::mouseClick(p->Display[3], Qt::LeftButton);
            QVERIFY(p->picOrbit->isVisible());
            Shot("2-orbital-view");
            QTest::mouseClick(p->Display[2], Qt::LeftButton);
            p->hsbPlanet->setValue(1);
            QVERIFY(p->cmdOrbit->isEnabled());
            QTest::mouseClick(p->cmdOrbit, Qt::LeftButton);
            QCOMPARE(m.OrbitPlanet, 1);
            QVERIFY(p->lblOrbit->isVisible());
            QCOMPARE(p->lblOrbit->text(), QString("Orbiting Terra I"));
            const int32_t before = game->st.Energy;
            QTest::mouseClick(p->cmdEnergy, Qt::LeftButton);
            QVERIFY(game->st.Energy > before);
            Shot("3-energy");
            QTest::mouseClick(p->cmdLeave, Qt::LeftButton);
            p->hsbPlanet->setValue(3);
            QTest::mouseClick(p->cmdOrbit, Qt::LeftButton);
            QCOMPARE(m.MessagePrefix, std::string("Earth"));
            // Ticks the message by hand instead of waiting for the panel's one-second timer.
            // Refresh brings the widgets up to date, and the loop ends once the frame shows, after
            // at most four ticks.
            for (int i = 0; i < 4 && !p->fraMessage->isVisible(); ++i) {
                PlanetMessageTick(*game);
                p->Refresh();
            }
            QVERIFY(p->fraMessage->isVisible());
            QCOMPARE(p->fraMessage->title(), QString("Haldrane Command"));
            QVERIFY(p->cmdRespond->isVisible());
            Shot("4-message");
            QTest::mouseClick(p->cmdRespond, Qt::LeftButton);
            // The count is already 1 when the click returns, because the watcher answers the
            // response window from its nested event loop.
            QCOMPARE(respond.count, 1);
            for (int i = 0; i < 4 && !p->fraMessage->isVisible(); ++i) {
                PlanetMessageTick(*game);
                p->Refresh();
            }
            QVERIFY(p->fraMessage->isVisible());
            Shot("6-answered");
            QTest::mouseClick(p->cmdHail, Qt::LeftButton);
            // The count runs over the whole visit, so 2 means that hailing opened one more
            // response window.
            QCOMPARE(respond.count, 2);
            QVERIFY(!p->cmdHail->isEnabled());
            QTest::mouseClick(p->cmdBeam, Qt::LeftButton);
            QVERIFY(!p->cmdBeam->isEnabled());
            Shot("7-beamed");
            QTest::mouseClick(p->cmdNotes, Qt::LeftButton);
            QVERIFY(p->txtNotes->isVisible());
            QTest::keyClicks(p->txtNotes, "Home.");
            QTest::mouseClick(p->cmdDone, Qt::LeftButton);
            QVERIFY(!p->txtNotes->isVisible());
            QTest::mouseClick(p->cmdLeave, Qt::LeftButton);
            // Planets start at 1, which leaves 0 to mean that the ship is in no orbit.
            QCOMPARE(m.OrbitPlanet, 0);
            Shot("8-left-orbit");
            QTest::mouseClick(p->cmdExit, Qt::LeftButton);
        });
        // The watchers above must exist before this move, as it leads to the windows they answer.
        QCOMPARE(NavigateAccept(*game, "1", "0.125", 8), NavResult::Moved);
        // Both conditions are needed: visited turns true as the visit begins, and the panel is
        // also hidden before it has opened. The wait keeps events running for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(visited && !Panel()->isVisible(), 20000);
        QVERIFY(!View()->isVisible());
        QVERIFY(Win(frmSRS)->isVisible());
        const GameState& st = game->st;
        QCOMPARE(st.SystemsVisited, 1);
        QCOMPARE(st.HabitablePlanetsFound, 1);
        QCOMPARE(TrimBlanks(st.SolarSystems[1][4][4].Notes), std::string("Home."));
        // The ship must not still stand on the star's sector. Sharing just its row or just its
        // column is allowed.
        QVERIFY(!(st.SectorRow == 4 && st.SectorCol == 5));
        // contains() on a string list compares whole entries, so one box must hold exactly this
        // text, line break included.
        QVERIFY(boxes.contains("This is a habitable planet, Captain.\nI will enter it in our database."));
        Shot("9-exited");
    }
};

QTEST_MAIN(SolarWindowsUi)
#include "solar_windows_ui.moc"
