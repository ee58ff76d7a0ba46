// The command panel and the message windows as a player meets them: real widgets,
// found by their names, pressed with real key and mouse events.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include "ui/UiProgram.h"

#include "core/Game.h"
#include "core/Messages.h"
#include "core/Startup.h"
#include "core/Windows.h"
#include "ui/FrmCommands.h"
#include "ui/FrmMenu.h"
#include "ui/FrmSRS.h"
#include "tactical/ScanCycle.h"
#include "tactical/ScanView.h"
#include "ui/FrmQuiet.h"
#include "ui/QtShell.h"
#include "ui/Twips.h"
#include "ui/WindowSet.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;

namespace {

// Runs `check` on the modal window once it is up, then lets `close` end it.
void WhenModal(std::function<void(QWidget*)> check) {
    // Arm this before the action that opens the window, because that action returns only after the
    // window has closed, so the timer has to fire while it is still waiting. The check must close
    // the window itself. With no modal window up after 50 ms it gets null, so the checks test the
    // pointer first.
    QTimer::singleShot(50, [check] {
        QWidget* w = QApplication::activeModalWidget();
        check(w);
    });
}

}  // namespace

// Drives one running program through its real widgets. Qt Test runs the private slots in the order
// they are declared, and all of them share the same program, shell and game, so state carries
// over: the scan-cell test needs the mission that the menu test starts. A test that changes the
// panel's layout, the damage figures or the message icon puts them back before it ends. When
// adding or moving a test, check what its neighbours leave behind.
class CommandsUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;
    QtShell* shell = nullptr;
    Game* game = nullptr;

    QWidget* Win(int id) { return shell->Window(id); }

private slots:
    void initTestCase() {
        program = new UiProgram;
        shell = &program->shell;
        game = &program->game;
        game->st.SensorRange = 1;
        game->st.QuadRow = 4;
        game->st.QuadCol = 4;
        // The value goes in the quadrant just right of the ship's at 4,4, while the known galaxy
        // is filled with -1. When 207 later turns up in the known record, it can only have been
        // written after this setup.
        game->st.Galaxy[4][5] = 207;
        for (auto& row : game->st.KnownGalaxy)
            for (auto& v : row) v = -1;
    }

    void startupShowsThePanelAndItsWindows() {
        for (int id : {frmCommands, frmOutput, frmSRS, frmStatus, frmGalaxy, frmBars, frmInfo, frmCOM, frmBackground})
            QVERIFY2(Win(id) && Win(id)->isVisible(), WindowName(id));
        // Window ids run from 1 to kWindowCount inclusive. Hidden windows must exist too, each
        // with its table name as object name and its id, as text, in the "tag" property.
        for (int id = 1; id <= kWindowCount; ++id) {
            QVERIFY(Win(id));
            QCOMPARE(Win(id)->objectName(), QString(WindowName(id)));
            QCOMPARE(Win(id)->property("tag").toString(), QString::number(id));
        }
        QVERIFY(!Win(frmNAV)->isVisible());
        QCOMPARE(Win(frmCommands)->windowTitle(), QString("Commands"));
        QCOMPARE(Win(frmOutput)->windowTitle(), QString("Output"));
    }

    void tallPanelIsFiveRowsOfThree() {
        auto* nav = Win(frmCommands)->findChild<QPushButton*>("cmdNAV");
        auto* help = Win(frmCommands)->findChild<QPushButton*>("cmdHelp");
        auto* options = Win(frmCommands)->findChild<QPushButton*>("cmdOptions");
        QVERIFY(nav && help && options);
        QCOMPARE(nav->size(), TwSize(615, 315));
        QCOMPARE(options->width(), Tw(735));
        // One button height is converted to pixels and then multiplied, so the expected place is a
        // whole number of rows: Help sits below four of them, in the fifth.
        QCOMPARE(help->y(), 4 * Tw(315));
        QCOMPARE(Win(frmCommands)->height(), 5 * Tw(315));
        program->windows.commands->LayOut("Long");
        QCOMPARE(help->y(), 0);
        QCOMPARE(Win(frmCommands)->height(), Tw(315));
        // In the long layout Help's right edge meets the panel's right edge, so the single row
        // ends with Help and leaves no spare strip.
        QCOMPARE(help->x() + help->width(), Win(frmCommands)->width());
        program->windows.commands->LayOut("Tall");
    }

    void keyThreeScansThenSaysItWasJustDone() {
        QWidget* panel = Win(frmCommands);
        auto* list = Win(frmOutput)->findChild<QListWidget*>("lstOutput");
        // The first press has to do two things: add one line to the output list and copy 207 from
        // the galaxy into the known record, which held -1 there.
        QTest::keyClick(panel, '3');
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString("* Long Range Scan *"));
        QCOMPARE(game->st.KnownGalaxy[4][5], 207);
        QString shown;
        // Set up before the second press, since that press does not return until the message is
        // dismissed. For the same reason the lambda can safely write to the local string by
        // reference.
        WhenModal([&shown](QWidget* w) {
            QVERIFY(w);
            QCOMPARE(w->objectName(), QString("frmQuiet"));
            shown = w->findChild<QLabel*>("lblMessage")->text();
            QTest::keyClick(w, Qt::Key_Return);
        });
        QTest::keyClick(panel, '3');
        QCOMPARE(shown, QString("You have just completed a Long Range Scan!"));
        // Still one line: the refused scan speaks through the message window and adds nothing to
        // the output list.
        QCOMPARE(list->count(), 1);
    }

    void upperMDoesNothingLowerMOpensTheMenuWhereAMissionStarts() {
        QWidget* panel = Win(frmCommands);
        QTest::keyClick(panel, 'M');
        QVERIFY(!Win(frmMenu)->isVisible());
        // Any of the game's own messages on the way (the clear-output question, the
        // greetings) is answered with its default button.
        QTimer answerer;
        // The timer keeps ticking while a modal window waits, so it can answer several messages in
        // a row. The name test stops it from pressing Return on the menu, which the next lambda
        // fills in.
        connect(&answerer, &QTimer::timeout, [] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w->objectName() == "frmQuiet") QTest::keyClick(w, Qt::Key_Return);
        });
        answerer.start(20);
        QString opened;
        // This looks after 50 ms, while the answerer ticks every 20 ms, so a message that comes up
        // first can be cleared before the menu is expected.
        WhenModal([&opened](QWidget* w) {
            QVERIFY(w);
            opened = w->objectName();
            auto* menu = qobject_cast<FrmMenu*>(w);
            QVERIFY(menu);
            menu->txtName->setEditText("Tester");
            menu->cboMissionType->setCurrentIndex(0);
            QTest::mouseClick(menu->cmdNewClose, Qt::LeftButton);
        });
        QTest::keyClick(panel, 'm');
        answerer.stop();
        QCOMPARE(opened, QString("frmMenu"));
        QVERIFY(game->st.GameInProgress);
        QCOMPARE(QString::fromStdString(game->st.PlayerName), QString("Tester"));
        // The windows that were showing are back once the menu has gone.
        QVERIFY(!Win(frmMenu)->isVisible());
        QVERIFY(Win(frmOutput)->isVisible());
        QVERIFY(Win(frmSRS)->isVisible());
        QVERIFY(Win(frmGalaxy)->isVisible());
    }

    void scanCellsExplainThemselves() {
        // The mission started above: find the ship and, if there is one, a star system.
        auto* srs = qobject_cast<FrmSRS*>(Win(frmSRS));
        QVERIFY(srs);
        const GameState& st = game->st;
        QCOMPARE(game->views.scan.Icon[st.SectorRow][st.SectorCol], int16_t(kIconShip));
        // Takes the middle of the cell in twips and converts it to pixels only at the end, because
        // mouse events need pixel positions.
        auto centre = [](int row, int col) {
            TwipRect f = SectorFrame(row, col);
            return QPoint(Tw(static_cast<int>(f.Left + f.Width / 2)), Tw(static_cast<int>(f.Top + f.Height / 2)));
        };
        int starRow = 0, starCol = 0;
        // Sectors count from 1, so a row of 0 means "not found". The break leaves only the inner
        // loop; the test on starRow in the outer one ends the search.
        for (int r = 1; r <= 8 && !starRow; ++r)
            for (int c = 1; c <= 8; ++c)
                if (st.SectorMap[r][c] == kStarSystem) {
                    starRow = r;
                    starCol = c;
                    break;
                }
        if (!starRow) {
            // No star system here for this seed: put an unvisited one in an empty sector.
            for (int r = 1; r <= 8 && !starRow; ++r)
                for (int c = 1; c <= 8; ++c)
                    if (game->st.SectorMap[r][c] == kEmpty) {
                        starRow = r;
                        starCol = c;
                        break;
                    }
            // The count goes up first and the new count is the slot: with two stars already here,
            // the new one goes into slot 3.
            const int slot = ++game->st.QuadStars;
            SolarSystem& sys = game->st.SolarSystems[slot][st.QuadRow][st.QuadCol];
            sys.SectorRow = static_cast<int16_t>(starRow);
            sys.SectorCol = static_cast<int16_t>(starCol);
            sys.Visited = 0;
            game->st.SectorMap[starRow][starCol] = kStarSystem;
            // The next check reads the icon from the scan view, not from SectorMap, so the scan is
            // run again after the map has changed.
            SRS(*game);
        }
        QCOMPARE(game->views.scan.Icon[starRow][starCol], int16_t(kIconStar));
        // The pointer moving over the cell (sent to the window as the system would).
        const QPoint at = centre(starRow, starCol);
        // No button is held, so the label has to appear from hovering alone. sendEvent delivers
        // the event at once, and the label can be checked on the next line.
        QMouseEvent move(QEvent::MouseMove, at, srs->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(srs, &move);
        QVERIFY(srs->lblName->isVisible());
        QCOMPARE(srs->lblName->text(), QString("Unknown Star"));
        // A click on the ship opens the information window with the ship's text.
        QString shown;
        WhenModal([&shown](QWidget* w) {
            QVERIFY(w);
            QCOMPARE(w->objectName(), QString("frmSRSInfo"));
            shown = w->findChild<QLabel*>("lblMessage")->text();
            QTest::keyClick(w, Qt::Key_Return);
        });
        QTest::mouseClick(srs, Qt::LeftButton, {}, centre(st.SectorRow, st.SectorCol));
        QCOMPARE(shown, QString("This symbol represents your ship and has a shield around it."));
        QVERIFY(!srs->lblName->isVisible());
    }

    void damagedSystemsColourTheirButtonsAndDestroyedOnesHide() {
        auto* lrs = Win(frmCommands)->findChild<QPushButton*>("cmdLRS");
        auto* pha = Win(frmCommands)->findChild<QPushButton*>("cmdPHA");
        // Two degrees of damage: at 1.5 the LRS button stays but changes colour and its click is
        // refused, while at 7 the PHA button disappears.
        game->st.SystemDamage[3] = 1.5f;
        game->st.SystemDamage[4] = 7;
        program->windows.commands->Refresh();
        QVERIFY(lrs->palette().color(QPalette::ButtonText) != QColor(Qt::black));
        // isVisibleTo asks whether the button itself is hidden within the panel, whatever the
        // state of the windows above it.
        QVERIFY(!pha->isVisibleTo(Win(frmCommands)));
        const size_t before = game->log.Size();
        QTest::mouseClick(lrs, Qt::LeftButton);
        QCOMPARE(game->log.Size(), before);  // refused
        game->st.SystemDamage[3] = 0;
        game->st.SystemDamage[4] = 0;
        program->windows.commands->Refresh();
        QCOMPARE(lrs->palette().color(QPalette::ButtonText), QColor(Qt::black));
        QVERIFY(pha->isVisibleTo(Win(frmCommands)));
    }

    void clickOutsideTheButtonsExplains() {
        program->windows.commands->LayOut("Long");
        // Widening the panel by 40 pixels leaves a bare strip on the right. A panel 600 wide
        // becomes 640, and the click at 635 lands beyond the last button.
        program->windows.commands->setFixedSize(program->windows.commands->width() + 40, program->windows.commands->height());
        QString shown;
        WhenModal([&shown](QWidget* w) {
            QVERIFY(w);
            shown = w->findChild<QLabel*>("lblMessage")->text();
            QTest::keyClick(w, 'o');
        });
        QTest::mouseClick(program->windows.commands, Qt::LeftButton, {}, QPoint(program->windows.commands->width() - 5, 5));
        QCOMPARE(shown, QString("That system was destroyed.\nTo get it back, you need to dock at a starbase."));
        program->windows.commands->LayOut("Tall");
    }

    void ownWindowLaysOutButtonsAndAnswersLetters() {
        // The message window may be a child of the output window or a top-level window of its own,
        // so both places are searched.
        FrmQuiet* quiet = Win(frmOutput)->window()->findChild<FrmQuiet*>();
        if (!quiet) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* q = qobject_cast<FrmQuiet*>(w)) quiet = q;
        }
        QVERIFY(quiet);
        quiet->PrepareMessageWindow("Hi", kButtonsAbortRetryIgnore);
        const int bw = Tw(1152), gap = Tw(120);
        // Three buttons with a gap before, between and after them: in twips, 3 × (1152 + 120) +
        // 120 = 3936.
        QCOMPARE(quiet->width(), 3 * (bw + gap) + gap);  // three buttons widen a short text
        QPushButton* abort = quiet->cmdButton[kAbort];
        QPushButton* ignore = quiet->cmdButton[kIgnore];
        QVERIFY(abort && ignore);
        // The row is placed from the middle of the whole window, frame included.
        QCOMPARE(abort->x(), quiet->frameGeometry().width() / 2 - 3 * bw / 2 - Tw(60) * 3);
        // Ignore is third in the row, two steps of button plus gap to the right of Abort.
        QCOMPARE(ignore->x(), abort->x() + 2 * (bw + gap));
        QCOMPARE(abort->y(), ignore->y());
        QCOMPARE(abort->text(), QString("Abort"));
        QCOMPARE(quiet->cmdButton[kRetry]->text(), QString("Retry"));
        QCOMPARE(ignore->text(), QString("Ignore"));
        quiet->ClearMessageWindow();

        // The error report's code: Retry, the second of the row, is the default.
        quiet->PrepareMessageWindow("Hi", kButtonsAbortRetryIgnore + kDefaultSecond);
        // The default is chosen by adding a code to the button set, so the same three buttons
        // appear and only the default moves.
        QVERIFY(quiet->cmdButton[kRetry]->isDefault());
        QVERIFY(!quiet->cmdButton[kAbort]->isDefault());
        quiet->ClearMessageWindow();

        int answer = 0;
        WhenModal([](QWidget* w) {
            QTest::keyClick(w, 'o');  // no OK button: nothing
            QTest::keyClick(w, 'n');
        });
        // The call returns only once the window has closed. The 'o' must leave it open, so that
        // the 'n' after it can give the answer.
        answer = MessageQuery(*game, kMsgAlways, "Proceed?", kButtonsYesNo);
        QCOMPARE(answer, static_cast<int>(kNo));

        // Escape counts as Cancel here, where the button set includes one.
        WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        answer = MessageQuery(*game, kMsgAlways, "Proceed?", kButtonsYesNoCancel);
        QCOMPARE(answer, static_cast<int>(kCancel));
    }

    void briefingShowFadesLinesInAndEscapeEndsIt() {
        auto* bg = Win(frmBackground);
        program->screens.Briefing.Lines = {"Your orders, Captain", "", "Second line", ""};
        int seenGrey = -1;
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] {
            if (!program->screens.Briefing.Running) return;
            // Some ticks in, the first line is fading in: grey letters on the
            // background colour. Then the player ends the show.
            QImage img = bg->grab().toImage();
            // Every second pixel each way is enough to find a letter. Equal red, green and blue
            // above 40 counts as grey text, and the first hit ends both loops.
            for (int y = 0; y < img.height() && seenGrey < 0; y += 2)
                for (int x = 0; x < img.width(); x += 2) {
                    QColor c = img.pixelColor(x, y);
                    if (c.red() == c.green() && c.green() == c.blue() && c.red() > 40) {
                        seenGrey = c.red();
                        break;
                    }
                }
            QTest::keyClick(bg, Qt::Key_Escape);
        });
        // The probe starts late to give the first line time to begin fading in; an earlier Escape
        // would end the show with nothing drawn.
        QTimer::singleShot(450, [&probe] { probe.start(20); });
        QElapsedTimer clock;
        clock.start();
        // This returns when the show is over, so the probe does its work during the call and can
        // be stopped straight after it.
        shell->ShowWindow(frmBackground, true);
        probe.stop();
        QVERIFY2(seenGrey > 0, "no fading line was drawn");
        QVERIFY(!bg->isVisible());
        QVERIFY(!program->screens.Briefing.Running);
        QVERIFY(clock.elapsed() < 5000);  // ended by Escape, long before the show's own end
        bg->show();
    }

    void iconMovesTheTextRight() {
        FrmQuiet* quiet = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* q = qobject_cast<FrmQuiet*>(w)) quiet = q;
        QVERIFY(quiet);
        quiet->PrepareMessageWindow("Raise shields?", kButtonsYesNo + kIconQuestion);
        // The text starts after a margin, the icon and another margin: 120 + 480 + 120 = 720
        // twips, each part converted separately as in the expected sum.
        QCOMPARE(quiet->lblMessage->x(), Tw(120) + Tw(480) + Tw(120));
        QCOMPARE(game->st.MessageIcon, 1);
        quiet->ClearMessageWindow();
        // Set back to -1 by hand so that the question icon's value of 1 does not stay in the
        // shared game state.
        game->st.MessageIcon = -1;
    }
};

// Supplies main, which creates the QApplication and runs the slots. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(CommandsUi)
#include "commands_ui.moc"
