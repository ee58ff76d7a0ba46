// The manual's window, F1, the help pages, the about window and the game's own
// minimize, driven as a player drives them.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/HelpText.h"
#include "core/Windows.h"
#include "turn/Commands.h"
#include "ui/Accessibility.h"
#include "ui/FrmAbout.h"
#include "ui/FrmHelp.h"
#include "ui/FrmInfo.h"
#include "ui/FrmMenu.h"
#include "ui/FrmMinimize.h"
#include "ui/FrmWinHelp.h"
#include "ui/PlaceholderWindow.h"
#include "ui/UiProgram.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;

namespace {

// Finds a window by both type and object name among those that exist, hidden ones included. It
// never makes one, so null means that the window has not been made yet.
template <class T>
T* TopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->objectName() == name) return t;
    return nullptr;
}

// Runs `check` once a modal window is up, then closes it.
void WhileModal(std::function<void(QWidget*)> check) {
    // Call this before the step that opens the window, which blocks until the window closes. The
    // timer then fires inside the modal loop. `check` is copied into the handler because the call
    // returns first; locals it refers to must live until the window has closed.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // Arranged before the check runs, and deferred because the timer is still emitting its
        // signal.
        timer->deleteLater();
        check(d);
        // Hiding a dialog ends its modal loop and lets the opening call return. It also happens
        // after a failed QVERIFY in `check`, since that returns from the lambda only; the test
        // itself then carries on.
        d->hide();
    });
    timer->start(20);
}

}  // namespace

// One program serves all the tests, and their order matters: the first needs windows that nobody
// has asked for yet, and later ones look up windows that earlier ones have opened.
class HelpWindowsUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;
    // Like game below, a pointer into *program, valid until cleanupTestCase deletes it.
    QtShell* shell = nullptr;
    Game* game = nullptr;

private slots:
    void initTestCase() {
        program = new UiProgram;
        shell = &program->shell;
        game = &program->game;
    }
    void cleanupTestCase() { delete program; }

    // A window the game first shows later waits unmade until it is asked for; then it
    // is real and fitted out as the windows made at start are.
    void theWindowsShownLaterAreMadeWhenFirstAskedFor() {
        // MadeWindow and IsVisible only look and do not make a window, unlike Window(id) in the
        // loop below. This part must therefore run before anything else asks for these windows.
        for (int id : {frmOptions, frmLibOptions, frmDifficulty, frmTargetCalculator, frmFinalReport, frmSSControl,
                       frmGeneralReport, frmDamageReport, frmDAM})
            QVERIFY2(!shell->MadeWindow(id) && !shell->IsVisible(id), WindowName(id));
        QVERIFY(!TopLevel<FrmHelp>("frmHelp") && !TopLevel<FrmAbout>("frmAbout"));
        // Window ids run from 1 to kWindowCount, both included.
        for (int id = 1; id <= kWindowCount; ++id) {
            QWidget* w = shell->Window(id);
            QVERIFY2(w && !dynamic_cast<PlaceholderWindow*>(w), WindowName(id));
            // Shows that the window is kept after the first request, so asking again does not
            // build a second one.
            QCOMPARE(shell->MadeWindow(id), w);
            QCOMPARE(w->objectName(), QString(WindowName(id)));
            QCOMPARE(w->property("tag").toString(), QString::number(id));
            // Tested first because two empty texts would pass the comparison that follows.
            QVERIFY2(!w->accessibleDescription().isEmpty(), WindowName(id));
            QCOMPARE(w->accessibleDescription(), WindowCaptionOf(w));
        }
        QVERIFY(shell->MadeWindow(frmSolarSystem));  // the planet panel stands beside it
    }

    void thePanelsHelpOpensTheManualAtItsFirstSection() {
        QString shown, listed;
        int sections = 0;
        // Values are copied out while the window is open and compared after it has closed, where a
        // failed check ends the test itself.
        WhileModal([&](QWidget* w) {
            auto* help = qobject_cast<FrmHelp*>(w);
            QVERIFY(help);
            QCOMPARE(help->windowTitle(), QString("General Help"));
            sections = help->cboSection->count();
            listed = help->cboSection->currentText();
            shown = help->txtHelp->toPlainText();
        });
        RunCommand(*game, Command::Help);
        // The expected count comes from the manual the game itself uses, so the test holds when
        // sections are added to the file.
        const HelpIndex index = ReadHelpIndex(HelpFilePath(game->ProgramFolder));
        QCOMPARE(sections, static_cast<int>(index.Sections.size()));
        QCOMPARE(listed, QString("Welcome"));
        QVERIFY(shown.startsWith("*** Welcome ***\n"));
    }

    void aSectionChosenInTheListShowsWholeAndPrintsWrapped() {
        // Relies on the help command of the test before having made the window; run alone, this
        // test stops at the next line.
        auto* help = TopLevel<FrmHelp>("frmHelp");
        QVERIFY(help);
        const int probes = help->cboSection->findText("Probes");
        QVERIFY(probes >= 0);
        help->cboSection->setCurrentIndex(probes);
        // Called directly so that the test does not depend on which signal of the list a change of
        // index made in code sends.
        help->ShowSection("Probes");
        const auto lines = ReadHelpSection(HelpFilePath(game->ProgramFolder), "Probes");
        // The window holds one line of text for each line of the file, however long; only the
        // printed form is broken at 80 characters.
        QCOMPARE(help->txtHelp->toPlainText().split('\n').size(), static_cast<int>(lines.size()));
        for (const auto& l : help->PrintedLines()) QVERIFY2(l.size() <= 80, l.c_str());
        QVERIFY(help->PrintedLines().size() > lines.size());  // the long paragraph wraps
    }

    // A manual without headings opens on the invitation to choose; a missing one
    // never opens and says so.
    void aManualWithoutSectionsOrWithoutAFile() {
        QTemporaryDir dir;
        // Kept so that the game's real folder can be put back below; this local name hides the
        // member `program` within the test.
        const std::string program = game->ProgramFolder;
        game->ProgramFolder = dir.path().toStdString();
        QFile f(dir.filePath("HELP.TXT"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("No headings here.\nJust text.\n");
        f.close();
        FrmHelp plain(*game);
        QString shown;
        // Starts at -1 so that a check that never ran cannot pass for a manual with no sections.
        int sections = -1;
        WhileModal([&](QWidget* w) {
            auto* help = qobject_cast<FrmHelp*>(w);
            sections = help->cboSection->count();
            shown = help->txtHelp->toPlainText();
        });
        plain.Open();
        QCOMPARE(sections, 0);
        QCOMPARE(shown, QString("Choose a section from the list."));
        QFile::remove(dir.filePath("HELP.TXT"));
        FrmHelp missing(*game);
        // Put back after `missing` is constructed but before it is opened. The window must
        // therefore go by the folder it was constructed with, and still report the file as
        // missing.
        game->ProgramFolder = program;
        QString told;
        bool helpShowed = false;
        WhileModal([&](QWidget* w) {
            helpShowed = qobject_cast<FrmHelp*>(w) != nullptr;
            // The message may stand in any label of the box, so the texts of all of them are
            // joined before the search.
            for (QLabel* l : w->findChildren<QLabel*>())
                if (!l->text().isEmpty()) told += l->text();
        });
        missing.Open();
        QVERIFY(!helpShowed);
        QVERIFY(told.contains("Help file not available!"));
    }

    void F1OpensTheManualAtTheSectionOfTheFocusedWindow() {
        QWidget* panel = program->windows.commands;
        panel->show();
        panel->activateWindow();
        // Makes the panel the active window directly, without waiting for the window system,
        // because F1 picks its section by the focused window.
        QApplication::setActiveWindow(panel);
        QString listed;
        WhileModal([&](QWidget* w) { listed = qobject_cast<FrmHelp*>(w)->cboSection->currentText(); });
        // Returns only when the manual has closed again. The panel's own help opens at "Welcome",
        // so "Commands" shows that F1 took another way in.
        QTest::keyClick(panel, Qt::Key_F1);
        QCOMPARE(listed, QString("Commands"));
    }

    void everyPanelButtonNamesItsCommandAndKey() {
        // The two buttons stand for the two forms of tip: a command with a key, and one that can
        // be reached by its button alone.
        auto* nav = program->windows.commands->findChild<QPushButton*>("cmdNAV");
        auto* help = program->windows.commands->findChild<QPushButton*>("cmdHelp");
        QCOMPARE(nav->toolTip(), QString("NAV: navigate (key 1)"));
        QCOMPARE(help->toolTip(), QString("Help: the manual (button only)"));
    }

    void theHelpPagesShowOnePageAtATime() {
        FrmWinHelp* pages = nullptr;
        int visiblePages = 0;
        bool strategyShown = false;
        WhileModal([&](QWidget* w) {
            pages = qobject_cast<FrmWinHelp*>(w);
            QVERIFY(pages);
            // Adds 1 for each visible page. It has to be counted while the window is open, as
            // nothing inside a hidden window is visible.
            for (QFrame* p : pages->pnlBack) visiblePages += p->isVisible();
            strategyShown = pages->pnlBack[2]->isVisible();
            pages->cmdPage[2]->click();
            // Stays true only if page 2 was up on opening and its third inner page replaced the
            // first after the click.
            strategyShown = strategyShown && pages->fraPage[2]->isVisible() && !pages->fraPage[0]->isVisible();
        });
        // The menu's entry makes the window on its first opening.
        program->windows.menu->OpenHelpPage(2);
        QVERIFY(pages);
        // The window is hidden and not destroyed when it closes, so the pointer is still good for
        // the clicks below.
        QCOMPARE(TopLevel<FrmWinHelp>("frmWinHelp"), pages);
        QCOMPARE(visiblePages, 1);
        QVERIFY(strategyShown);
        // The spin button has no bounds.
        for (int i = 0; i < 3; ++i) pages->Spin1Down->click();
        // In steps of one, three clicks ending at -2 go from 1 through 0 and -1, so the count
        // passes zero without stopping.
        QCOMPARE(pages->lblSpin->text(), QString("-2"));
    }

    void theAboutWindowScrollsItsCredits() {
        FrmAbout* about = nullptr;
        QString first, later;
        WhileModal([&](QWidget* w) {
            about = qobject_cast<FrmAbout*>(w);
            QVERIFY(about);
            // Gives the window's own timer time to put up the first text before it is sampled.
            QTest::qWait(150);
            first = about->lblScroll->text();
            // Ticks are driven by hand, so the test need not wait for the real scrolling. The text
            // loses lines from view as it moves, hence the shorter length expected below.
            for (int i = 0; i < 200; ++i) about->ScrollTick();
            later = about->lblScroll->text();
            about->cmdOK->click();
            // One more tick after the window has closed: it must do no harm and must not bring the
            // window back.
            about->ScrollTick();
        });
        program->windows.menu->OpenAbout();
        QVERIFY(about);
        QVERIFY(first.contains("CREDITS"));
        QVERIFY(later.size() < first.size());
        QVERIFY(!about->isVisible());
    }

    void minimizingHidesEveryWindowAndRestoringBringsBackExactlyThose() {
        for (int id : {frmOutput, frmCommands, frmStatus, frmGalaxy, frmBars, frmInfo}) shell->ShowWindow(id, false);
        // One window is hidden on purpose, so that restoring has something it must leave hidden.
        shell->HideWindow(frmCOM);
        std::vector<int> before;
        for (int id = 1; id <= kWindowCount; ++id)
            if (shell->IsVisible(id)) before.push_back(id);
        game->st.PlayerName = "Ada";
        auto* info = qobject_cast<FrmInfo*>(shell->Window(frmInfo));
        info->cmdMinimize->click();
        for (int id = 1; id <= kWindowCount; ++id) QVERIFY2(!shell->IsVisible(id), WindowName(id));
        auto* minimized = TopLevel<FrmMinimize>("frmMinimize");
        QVERIFY(minimized);
        QCOMPARE(minimized->windowTitle(), QString("Ada - Quarvesk"));
        QVERIFY(minimized->GameMinimized());
        // Stands for the player restoring the window. The change may arrive as an event, so the
        // next line waits for it.
        minimized->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(!minimized->GameMinimized());
        std::vector<int> after;
        for (int id = 1; id <= kWindowCount; ++id)
            if (shell->IsVisible(id)) after.push_back(id);
        // Both lists were filled in order of id, so they are equal only if exactly the same
        // windows are back.
        QCOMPARE(after, before);
    }

    void closingTheMinimizedGamesEntryBringsTheGameBack() {
        shell->ShowWindow(frmCommands, false);
        qobject_cast<FrmInfo*>(shell->Window(frmInfo))->cmdMinimize->click();
        auto* minimized = TopLevel<FrmMinimize>("frmMinimize");
        QVERIFY(minimized && minimized->GameMinimized());
        QVERIFY(!shell->IsVisible(frmCommands));
        // Closing takes effect within the call, so the checks below need no waiting, unlike the
        // restore in the test above.
        minimized->close();
        QVERIFY(!minimized->GameMinimized());
        QVERIFY(shell->IsVisible(frmCommands));
    }
};

QTEST_MAIN(HelpWindowsUi)
#include "help_windows_ui.moc"
