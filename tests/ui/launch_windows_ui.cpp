// The probe window and the self-destruct countdown as a player meets them: opened
// from the command panel, found by their controls' names and driven with real key
// and mouse events.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/Game.h"
#include "core/Windows.h"
#include "support/ShipState.h"
#include "ui/FrmDES.h"
#include "ui/FrmPRO.h"
#include "ui/QtShell.h"
#include "ui/UiProgram.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;

namespace {

// Runs `step` once, the first time the named window is the modal one taking input.
class WhenModal : public QObject {
public:
    WhenModal(const QString& window, std::function<void(QWidget*)> step) : name_(window), step_(std::move(step)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (done_ || !w || w->objectName() != name_) return;
            done_ = true;
            step_(w);
        });
        timer_.start(20);
    }
    bool Done() const { return done_; }

private:
    QString name_;
    std::function<void(QWidget*)> step_;
    bool done_ = false;
    QTimer timer_;
};

// Answers every one of the game's own messages with its default button.
class Answerer {
public:
    Answerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != "frmQuiet") return;
            texts.push_back(w->findChild<QLabel*>("lblMessage")->text());
            QTest::keyClick(w, Qt::Key_Return);
        });
        timer_.start(20);
    }
    QStringList texts;

private:
    QTimer timer_;
};

bool Logged(const Game& g, const std::string& line) {
    const auto& lines = g.log.Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

class LaunchWindowsUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;
    QtShell* shell = nullptr;
    Game* game = nullptr;
    GameState start;

    QPushButton* PanelButton(const char* name) { return shell->Window(frmCommands)->findChild<QPushButton*>(name); }

private slots:
    void initTestCase() {
        program = new UiProgram;
        shell = &program->shell;
        game = &program->game;
        qv::test::SetUpPracticeShip(game->st);
        game->st.Probes = 3;
        game->st.FastMode = kTrue;
        start = game->st;
    }

    void init() {
        game->st = start;
        program->windows.commands->Refresh();
    }

    // The window opens at course 1 with the probes aboard; the bar writes the box
    // and Accept launches on the course typed.
    void aProbeLaunchesOnTheCourseTyped() {
        auto* pro = qobject_cast<FrmPRO*>(shell->Window(frmPRO));
        QVERIFY(pro);
        QCOMPARE(pro->windowTitle(), QString("Probe Launch"));
        QString opened, probes, scrolled;
        WhenModal script("frmPRO", [&](QWidget*) {
            opened = pro->txtCourse->text();
            probes = pro->lblProbes->text();
            pro->hsbCourse->setValue(35);
            scrolled = pro->txtCourse->text();
            pro->txtCourse->selectAll();
            QTest::keyClicks(pro->txtCourse, "2");
            QTest::mouseClick(pro->cmdAccept, Qt::LeftButton);
        });
        QTest::mouseClick(PanelButton("cmdPRO"), Qt::LeftButton);
        QVERIFY(script.Done());
        QCOMPARE(opened, QString("1.0"));
        QCOMPARE(probes, QString("3"));
        QCOMPARE(scrolled, QString("3.5"));
        QVERIFY(!pro->isVisible());
        QCOMPARE(game->st.Probes, int16_t(2));
        QVERIFY(Logged(*game, "Probe lanched.  Course: 2"));
    }

    void cancellingTheProbeWindowSpendsNothing() {
        auto* pro = qobject_cast<FrmPRO*>(shell->Window(frmPRO));
        WhenModal script("frmPRO", [&](QWidget*) { QTest::keyClick(pro, Qt::Key_Escape); });
        QTest::mouseClick(PanelButton("cmdPRO"), Qt::LeftButton);
        QVERIFY(script.Done());
        QCOMPARE(game->st.Probes, int16_t(3));
        QCOMPARE(game->st.Energy, 3000);
    }

    // The countdown stands in the top right corner and counts; a click asks, and
    // the default Yes stops it with the mission going on.
    void aClickOnTheCountdownCancelsIt() {
        auto* des = qobject_cast<FrmDES*>(shell->Window(frmDES));
        QVERIFY(des);
        Answerer answers;
        QString caption;
        bool counting = false;
        QRect where;
        WhenModal script("frmDES", [&](QWidget*) {
            caption = des->lblTime->text();
            counting = des->tmrCount->isActive();
            where = des->frameGeometry();
            QTest::mouseClick(des, Qt::LeftButton, {}, des->rect().center());
        });
        QTest::mouseClick(PanelButton("cmdDES"), Qt::LeftButton);
        QVERIFY(script.Done());
        QCOMPARE(caption, QString("0:10"));
        QVERIFY(counting);
        QCOMPARE(where.top(), QGuiApplication::primaryScreen()->geometry().top());
        QCOMPARE(where.right(), QGuiApplication::primaryScreen()->geometry().right());
        QVERIFY(!des->isVisible());
        QVERIFY(!des->tmrCount->isActive());
        QVERIFY(answers.texts.contains("Are you sure you want to engage self-destruct?"));
        QVERIFY(answers.texts.contains("Do you want to cancel self-destruct?"));
        QVERIFY(Logged(*game, "Self-destruct cancelled."));
        QVERIFY(game->st.GameInProgress);
    }

    void cleanupTestCase() { delete program; }
};

QTEST_MAIN(LaunchWindowsUi)
#include "launch_windows_ui.moc"
