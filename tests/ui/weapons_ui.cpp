// The phaser, torpedo and number windows as a player meets them: opened from the
// command panel, targets marked on the scan view with the mouse or the keyboard,
// and fired, with the output log telling what the shots did.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/Game.h"
#include "core/Messages.h"
#include "core/Windows.h"
#include "support/ShipState.h"
#include "tactical/ScanCycle.h"
#include "tactical/ScanView.h"
#include "ui/FrmGetNumber.h"
#include "ui/FrmPHA.h"
#include "ui/FrmSRS.h"
#include "ui/FrmTOR.h"
#include "ui/Twips.h"
#include "ui/UiProgram.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;

namespace {

// Answers the game's own messages and the number window while a step runs.
class Answerer {
public:
    // The number window holds up the click that opens it until it closes, so a test step cannot
    // answer it afterwards. The timer still fires in that window's event loop and looks for a
    // modal window every 20 ms.
    explicit Answerer(std::function<void(FrmGetNumber*)> number = {}) : number_(std::move(number)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            if (w->objectName() == "frmQuiet") {
                // The text is stored before Return is sent, because the key press may close the
                // window and take the label with it.
                texts.push_back(w->findChild<QLabel*>("lblMessage")->text());
                QTest::keyClick(w, Qt::Key_Return);
            } else if (auto* n = qobject_cast<FrmGetNumber*>(w); n && number_) {
                // An Answerer built without a function leaves a number window open, so a test that
                // expects one has to pass its own answer.
                number_(n);
            }
        });
        timer_.start(20);
    }
    QStringList texts;

private:
    std::function<void(FrmGetNumber*)> number_;
    // As a member, the timer ends its connection together with the Answerer, so the captured this
    // cannot be used after destruction.
    QTimer timer_;
};

}  // namespace

class WeaponsUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;
    QtShell* shell = nullptr;
    Game* game = nullptr;
    GameState start;

    QWidget* Win(int id) { return shell->Window(id); }
    QPushButton* PanelButton(const char* name) { return Win(frmCommands)->findChild<QPushButton*>(name); }
    FrmPHA* Pha() { return qobject_cast<FrmPHA*>(Win(frmPHA)); }
    FrmTOR* Tor() { return qobject_cast<FrmTOR*>(Win(frmTOR)); }
    FrmSRS* Srs() { return qobject_cast<FrmSRS*>(Win(frmSRS)); }
    // SectorCentre works in twips and a mouse event needs widget pixels, so both coordinates go
    // through Tw after the fraction is cut off. Column decides x and row decides y, although the
    // row comes first in the call.
    QPoint CellCentre(int row, int col) {
        const TwipPoint c = SectorCentre(row, col);
        return {Tw(static_cast<int>(c.Left)), Tw(static_cast<int>(c.Top))};
    }
    // Compares whole lines, so the expected text must match a log line to the last character.
    bool Logged(const std::string& line) {
        for (const auto& l : game->log.Lines())
            if (l == line) return true;
        return false;
    }

private slots:
    // Runs once before the tests. They share this one program, and shell and game are just
    // shortcuts into it.
    void initTestCase() {
        program = new UiProgram;
        shell = &program->shell;
        game = &program->game;
        qv::test::SetUpPracticeShip(game->st);
        game->st.FastMode = kTrue;
        game->st.Shields = 0;  // nothing for the computer to lower after a shot
        // Taken after the settings above, so that init hands the same fast mode and lowered
        // shields to each test.
        start = game->st;
    }

    // Qt Test calls this before each test function. It puts back the game state and empties the
    // log, so energy and torpedo counts do not carry over from one test to the next, whatever
    // order they run in.
    void init() {
        game->st = start;
        game->log.Clear();
        Win(frmSRS)->show();
        SRS(*game);
    }

    void windowsCarryTheirCaptionsAndControls() {
        QCOMPARE(Pha()->windowTitle(), QString(WindowCaption(frmPHA)));
        QCOMPARE(Tor()->windowTitle(), QString(WindowCaption(frmTOR)));
        const QStringList pha = {"&Add",     "&Remove", "&Clear All",  "&Info",  "&Select All", "&Kill",
                                 "&Disable", "&Other",  "Auto Target", "Accept", "Cancel"};
        // Runs parallel to the captions above: button i must show pha[i], so an addition has to go
        // to the same place in both lists.
        const QList<QPushButton*> phaButtons = {Pha()->cmdAdd,     Pha()->cmdRemove,    Pha()->cmdClearAll,
                                                Pha()->cmdInfo,    Pha()->cmdSelectAll, Pha()->cmdKill,
                                                Pha()->cmdDisable, Pha()->cmdOther,     Pha()->cmdAutoTarget,
                                                Pha()->cmdAccept,  Pha()->cmdCancel};
        for (int i = 0; i < pha.size(); ++i) QCOMPARE(phaButtons[i]->text(), pha[i]);
        QCOMPARE(Pha()->lblTotal->text(), QString("Total:"));
        for (const char* name : {"lstFire", "lstPrevious", "cmdPrevious", "Total"})
            QVERIFY2(Pha()->findChild<QWidget*>(name), name);
        QCOMPARE(Pha()->lstFire->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(Tor()->cmdEdit->text(), QString("&Edit"));
        QCOMPARE(Tor()->cmdSwitchClass->text(), QString("S&witch Class"));
        for (const char* name : {"lstFire", "lstPrevious", "cmdPrevious", "cmdAdd", "cmdRemove", "cmdClearAll",
                                 "cmdInfo", "cmdSelectAll", "cmdAutoTarget", "cmdAccept", "cmdCancel"})
            QVERIFY2(Tor()->findChild<QWidget*>(name), name);
        FrmGetNumber number;
        for (const char* name :
             {"lblMessage", "vsbNumber", "lblNumber", "lblUnit", "txtNumber", "ScaleFactor", "cmdOK", "cmdCancel"})
            QVERIFY2(number.findChild<QWidget*>(name), name);
    }

    // PHA, Add, a click on an empty sector, a click back on the phaser window, Other
    // in the number window, Accept.
    // The torpedoes' strip is read when the first torpedo flies; the torpedo then
    // shows over its sector.
    void aTorpedoInFlightShowsOverItsSector() {
        Srs()->show();
        game->views.scan.TorpedoCount[3][3] = 0;
        // Picture without a torpedo, to compare against. The third grab must equal it again, which
        // shows that two drawings of the same state match and that the difference in between came
        // from the torpedo count.
        const QImage before = Srs()->grab().toImage();
        game->views.scan.TorpedoCount[3][3] = 1;
        const QImage flying = Srs()->grab().toImage();
        game->views.scan.TorpedoCount[3][3] = 0;
        QVERIFY(flying != before);
        QCOMPARE(Srs()->grab().toImage(), before);
    }

    void phasersMarkedAndFiredWithTheMouse() {
        // Declared before the Answerer, whose function holds a reference to it. The first question
        // is answered with 75, the second is cancelled.
        int asked = 0;
        Answerer answers([&asked](FrmGetNumber* n) {
            if (asked++ == 0) {
                QCOMPARE(n->windowTitle(), QString("Phaser Energy"));
                QCOMPARE(n->lblUnit->text(), QString("Units"));
                // With the old text selected, typing replaces it; otherwise 75 would be added to
                // the digits already there.
                n->txtNumber->selectAll();
                QTest::keyClicks(n->txtNumber, "75");
                QCOMPARE(n->lblNumber->text(), QString("75"));
                QTest::mouseClick(n->cmdOK, Qt::LeftButton);
            } else {
                QTest::mouseClick(n->cmdCancel, Qt::LeftButton);
            }
        });
        QTest::mouseClick(PanelButton("cmdPHA"), Qt::LeftButton);
        QVERIFY(Pha()->isVisible());
        QTest::mouseClick(Pha()->cmdAdd, Qt::LeftButton);
        // Marking is under way at -2 for phasers and at -3 in the torpedo test; 0 means it is
        // over.
        QCOMPARE(game->st.SelectingSectors, int16_t(-2));
        QTest::mouseClick(Srs(), Qt::LeftButton, {}, CellCentre(2, 2));
        QVERIFY(game->views.scan.Marked[2][2]);
        // Mouse events of a list belong to its viewport, not to the list widget. This click ends
        // the marking: the marked sector becomes a row with energy 1 and its mark on the scan view
        // goes away.
        QTest::mouseClick(Pha()->lstFire->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(game->st.SelectingSectors, int16_t(0));
        QCOMPARE(Pha()->lstFire->count(), 1);
        QCOMPARE(Pha()->lstFire->item(0)->text(), QString("Sector: 2,2 --   Energy: 1"));
        QVERIFY(!game->views.scan.Marked[2][2]);
        // The buttons act on selected rows. For an empty sector Other is offered and Kill is not.
        Pha()->lstFire->item(0)->setSelected(true);
        QVERIFY(Pha()->cmdOther->isEnabled());
        QVERIFY(!Pha()->cmdKill->isEnabled());
        QTest::mouseClick(Pha()->cmdOther, Qt::LeftButton);
        QCOMPARE(Pha()->lstFire->item(0)->text(), QString("Sector: 2,2 --   Energy: 75"));
        QCOMPARE(Pha()->Total->text(), QString("75"));
        QTest::mouseClick(Pha()->cmdOther, Qt::LeftButton);  // cancelled: the energy stays
        QCOMPARE(asked, 2);
        QCOMPARE(Pha()->lstFire->item(0)->text(), QString("Sector: 2,2 --   Energy: 75"));
        QTest::mouseClick(Pha()->cmdAccept, Qt::LeftButton);
        QVERIFY(!Pha()->isVisible());
        QVERIFY(Logged("Fire 1 -> 75 units of power fired on empty space."));
        QCOMPARE(game->st.Energy, 3000 - 75);
        QCOMPARE(Pha()->lstPrevious->count(), 1);
    }

    // TOR, Add, then the scan view by keys alone: arrows to a sector, Space and
    // Shift+Space for two torpedoes, Enter back to the window, Enter to fire.
    void torpedoesMarkedAndFiredWithTheKeyboard() {
        Answerer answers;
        QTest::mouseClick(PanelButton("cmdTOR"), Qt::LeftButton);
        QVERIFY(Tor()->isVisible());
        Tor()->cmdAdd->setFocus();
        QTest::keyClick(Tor()->cmdAdd, Qt::Key_Space);
        QCOMPARE(game->st.SelectingSectors, int16_t(-3));
        // Two steps up and one right end on sector 2,5, so the cursor began on 4,4. The distance
        // in the list follows from the same steps: the root of 2*2 + 1*1 is 2.236, shown as 2.24.
        for (Qt::Key k : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Right}) QTest::keyClick(Srs(), k);
        QTest::keyClick(Srs(), Qt::Key_Space);
        QTest::keyClick(Srs(), Qt::Key_Space, Qt::ShiftModifier);
        QCOMPARE(TorpedoesMarked(game->views.scan, 2, 5), 2);
        QTest::keyClick(Srs(), Qt::Key_Return);
        QCOMPARE(game->st.SelectingSectors, int16_t(0));
        QCOMPARE(Tor()->lstFire->count(), 2);
        QCOMPARE(Tor()->lstFire->item(0)->text(), QString("Dist: 2.24   Sector: 2,5"));
        QTest::keyClick(Tor(), Qt::Key_Return);
        QVERIFY(!Tor()->isVisible());
        QVERIFY(Logged("*** Firing Torpedoes ***"));
        // Two of 30 torpedoes are gone.
        QCOMPARE(game->st.Torpedoes, int16_t(28));
    }

    // The refusal is read by the timer, so QTRY_COMPARE keeps events running until the text has
    // arrived. Unchanged energy shows that nothing was fired.
    void anEmptyPhaserListIsRefused() {
        Answerer answers;
        QTest::mouseClick(PanelButton("cmdPHA"), Qt::LeftButton);
        QTest::mouseClick(Pha()->cmdAccept, Qt::LeftButton);
        QTRY_COMPARE(answers.texts.size(), 1);
        QCOMPARE(answers.texts[0], QString("No targets defined!"));
        QCOMPARE(game->st.Energy, 3000);
    }
};

int main(int argc, char** argv) {
    // Must exist before the test object runs, since initTestCase builds widgets.
    QApplication app(argc, argv);
    WeaponsUi t;
    return QTest::qExec(&t, argc, argv);
}

#include "weapons_ui.moc"
