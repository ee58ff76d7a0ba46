// The library computer's windows as a player meets them: the panel's buttons, the
// target calculator taking its target from clicks on the galactic record and the
// selection grid, the navigation window handing over to it, and the library options
// and the panel's kill-or-disable switch showing the same rule.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "core/Game.h"
#include "core/Windows.h"
#include "support/ShipState.h"
#include "tactical/ScanCycle.h"
#include "ui/FrmCOM.h"
#include "ui/FrmLibOptions.h"
#include "ui/FrmQuadSelect.h"
#include "ui/FrmTargetCalculator.h"
#include "ui/Twips.h"
#include "ui/UiProgram.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;

class ComputerUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;
    QtShell* shell = nullptr;
    Game* game = nullptr;
    GameState start;

    QWidget* Win(int id) { return shell->Window(id); }
    FrmCOM* Com() { return qobject_cast<FrmCOM*>(Win(frmCOM)); }
    FrmTargetCalculator* Calc() { return qobject_cast<FrmTargetCalculator*>(Win(frmTargetCalculator)); }
    FrmLibOptions* Options() { return qobject_cast<FrmLibOptions*>(Win(frmLibOptions)); }

private slots:
    void initTestCase() {
        program = new UiProgram;
        shell = &program->shell;
        game = &program->game;
        qv::test::SetUpPracticeShip(game->st);
        game->st.FastMode = kTrue;
        start = game->st;
    }

    void init() {
        game->st = start;
        game->log.Clear();
        Win(frmCOM)->show();
        SRS(*game);
    }

    void thePanelCarriesItsButtons() {
        QCOMPARE(Com()->windowTitle(), QString("Library Computer"));
        const QStringList captions = {"Target Calculator", "Fire Torpedos",  "Fire Phasers",
                                      "Dock at Starbase",  "Galatic Record", "Library Options"};
        const QList<QPushButton*> buttons = {Com()->cmdTarget, Com()->cmdTorpedoes, Com()->cmdPhasers,
                                             Com()->cmdDock,   Com()->cmdGalaxy,    Com()->cmdOptions};
        for (int i = 0; i < captions.size(); ++i) QCOMPARE(buttons[i]->text(), captions[i]);
        QCOMPARE(Com()->chkSHE->text(), QString("SHE"));
        QCOMPARE(Com()->chkLRS->text(), QString("LRS"));
        QCOMPARE(Com()->pnlPK->text(), QString("K"));
    }

    // The calculator waits for clicks from the moment the panel opens it: a click on
    // the galactic record's quadrant (6,2) becomes the target at the next tick.
    void theCalculatorTakesAClickOnTheGalacticRecord() {
        Win(frmGalaxy)->show();
        QTest::mouseClick(Com()->cmdTarget, Qt::LeftButton);
        QVERIFY(Calc()->isVisible());
        QVERIFY(Calc()->tmrCheckSRS->isActive());
        QVERIFY(Calc()->tmrCheckCOM->isActive());
        QCOMPARE(Calc()->lblQuad->text(), QString("4,4"));
        const QPoint panel(Tw(300 + 540 * 1 + 200), Tw(300 + 300 * 5 + 100));
        QTest::mouseClick(Win(frmGalaxy), Qt::LeftButton, Qt::NoModifier, panel);
        QTRY_COMPARE(Calc()->lblQuad->text(), QString("6,2"));
        QTest::mouseClick(Calc()->cmdClosestSector, Qt::LeftButton);
        QCOMPARE(Calc()->lblSect->text(), QString("1,8"));  // down and to the left
        QTest::mouseClick(Calc()->cmdCancel, Qt::LeftButton);
        QVERIFY(!Calc()->isVisible());
        QVERIFY(!Calc()->tmrCheckSRS->isActive());
        QCOMPARE(game->st.SelectingQuadrant, 0);
    }

    // A click on the sector label opens the grid without the ship's own sector; the
    // button chosen becomes the target sector.
    void theGridChoosesTheSector() {
        QTest::mouseClick(Com()->cmdTarget, Qt::LeftButton);
        auto* grid = qobject_cast<FrmQuadSelect*>(Win(frmQuadSelect));
        bool seen = false;
        QTimer::singleShot(50, [&] {
            seen =
                grid->isVisible() && grid->windowTitle() == "Select a Sector" && !grid->optQS[3 * 8 + 3]->isVisible();
            QTest::mouseClick(grid->optQS[1 * 8 + 6], Qt::LeftButton);
        });
        QTest::mouseClick(Calc()->lblSect, Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(Calc()->lblSect->text(), QString("2,7"));
        QTest::mouseClick(Calc()->cmdCancel, Qt::LeftButton);
    }

    void navigationsAutoTargetOpensTheCalculator() {
        QWidget* nav = Win(frmNAV);
        nav->show();
        QTest::mouseClick(nav->findChild<QPushButton*>("cmdAuto"), Qt::LeftButton);
        QVERIFY(!nav->isVisible());
        QVERIFY(Calc()->isVisible());
        QTest::mouseClick(Calc()->cmdCancel, Qt::LeftButton);
    }

    // The options window and the panel's switch show one phaser rule.
    void thePhaserRuleIsOneSettingInBothWindows() {
        QTest::mouseClick(Com()->cmdOptions, Qt::LeftButton);
        QVERIFY(Options()->isVisible());
        QRadioButton* disable = Options()->choices.at("PhaKillOrDisable")[1];
        Options()->tabOptions->setCurrentIndex(2);
        QTest::mouseClick(disable, Qt::LeftButton, Qt::NoModifier, QPoint(8, disable->height() / 2));
        QCOMPARE(game->opt.PhaKillOrDisable, PhaserRule::Disable);
        QCOMPARE(Com()->pnlPK->text(), QString("D"));
        QTest::mouseClick(Com()->pnlPK, Qt::LeftButton);
        QCOMPARE(game->opt.PhaKillOrDisable, PhaserRule::Kill);
        QVERIFY(Options()->choices.at("PhaKillOrDisable")[0]->isChecked());
        QTest::mouseClick(Options()->cmdOk, Qt::LeftButton);
        QVERIFY(!Options()->isVisible());
    }

    void noAutomaticRaisingDisablesTheSheBox() {
        QTest::mouseClick(Com()->cmdOptions, Qt::LeftButton);
        QTest::mouseClick(Options()->choices.at("SheFrequency")[2], Qt::LeftButton);
        QVERIFY(!Com()->chkSHE->isEnabled());
        QVERIFY(!Com()->chkSHE->isChecked());
        QTest::mouseClick(Options()->choices.at("SheFrequency")[0], Qt::LeftButton);
        QVERIFY(Com()->chkSHE->isEnabled());
        QVERIFY(Com()->chkSHE->isChecked());
        QTest::mouseClick(Options()->cmdOk, Qt::LeftButton);
    }

    void cleanupTestCase() { delete program; }
};

QTEST_MAIN(ComputerUi)
#include "computer_ui.moc"
