// The main menu as a player meets it: the debug panel standing beside the bars, not
// over them, the code box gone before its notice, the focus sent to the name box
// after "Enter a Name.", and a captain named during the session at once in both
// name lists.
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "core/Windows.h"
#include "mission/DebugMode.h"
#include "mission/MenuRules.h"
#include "ui/FrmDifficulty.h"
#include "ui/FrmMenu.h"
#include "ui/Twips.h"
#include "ui/UiProgram.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;
using qv::test::WhenModal;

namespace {

// Answers every game message with its default button while it lives.
struct AnswerEveryMessage {
    QTimer timer;
    AnswerEveryMessage() {
        QObject::connect(&timer, &QTimer::timeout, [] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w->objectName() == "frmQuiet") QTest::keyClick(w, Qt::Key_Return);
        });
        timer.start(20);
    }
};

// A child's rectangle in its window's coordinates.
QRect InWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

QStringList Items(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

}  // namespace

class MainMenuUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;
    FrmMenu* menu = nullptr;

private slots:
    void initTestCase() {
        StartOptions o;
        o.Debug = true;
        program = new UiProgram(o);
        menu = program->windows.menu;
        menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }

    // The menu opens with the keyboard in the name box, so a new player types at once.
    void theMenuOpensWithTheKeyboardInTheNameBox() {
        QWidget* focus = menu->focusWidget();
        QVERIFY(focus == menu->txtName || focus == menu->txtName->lineEdit());
    }

    // Debug mode on: the code box is hidden while its notice is up, and the debug
    // panel then stands beside the skill and length panel, which stepped left.
    void theDebugPanelStandsBesideTheBars() {
        const int skillX = menu->pnlSkill->x();
        QTest::mouseClick(menu->lblName, Qt::LeftButton);
        QVERIFY(menu->txtPassWord->isVisible());
        bool boxShown = true;
        WhenModal("frmQuiet", [&](QWidget* w) {
            boxShown = menu->txtPassWord->isVisible();
            QTest::keyClick(w, Qt::Key_Return);
        });
        QTest::keyClicks(menu->txtPassWord, QString::fromStdString(DebugAccessCode()) + "*");
        QCOMPARE(program->game.st.DebugMode, kTrue);
        QVERIFY(!boxShown);
        QVERIFY(menu->pnlDebug->isVisible());
        QCOMPARE(menu->pnlSkill->x(), skillX - Tw(180));
        QVERIFY(!InWindow(menu->pnlDebug).intersects(InWindow(menu->pnlSkill)));
        QVERIFY(menu->rect().contains(InWindow(menu->pnlDebug)));
        for (QWidget* bar : {static_cast<QWidget*>(menu->vsbSkill), static_cast<QWidget*>(menu->vsbLength)})
            for (QWidget* c : menu->pnlDebug->findChildren<QWidget*>())
                QVERIFY2(!InWindow(c).intersects(InWindow(bar)), qPrintable(c->objectName()));
        // The skill bar's lower arrow is the bar's own: a click there moves the bar
        // and turns nothing of the debug panel on.
        const QPoint arrow(menu->vsbSkill->width() / 2, menu->vsbSkill->height() - 3);
        QCOMPARE(menu->childAt(menu->vsbSkill->mapTo(menu, arrow)), static_cast<QWidget*>(menu->vsbSkill));
        menu->vsbSkill->setValue(5);
        QTest::mouseClick(menu->vsbSkill, Qt::LeftButton, {}, arrow);
        QCOMPARE(menu->vsbSkill->value(), 6);
        QVERIFY(!menu->chkUpAll->isChecked());
        QCOMPARE(program->game.st.UpgradeAllFlag, kFalse);
    }

    // A name of blanks: "Enter a Name.", the box shows the name trimmed (empty) and
    // has the keyboard, so the letters typed next land in it.
    void enterANameSendsTheKeyboardToTheNameBox() {
        menu->cmdNewClose->setFocus();
        menu->txtName->setEditText("   ");
        WhenModal("frmQuiet", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        QTest::mouseClick(menu->cmdNewClose, Qt::LeftButton);
        QCOMPARE(program->game.st.GameInProgress, kFalse);
        QCOMPARE(menu->txtName->currentText(), QString());
        QWidget* focus = menu->focusWidget();
        QVERIFY(focus == menu->txtName || focus == menu->txtName->lineEdit());
        QTest::keyClicks(focus, "Orla");
        QCOMPARE(menu->txtName->currentText(), QString("Orla"));
        QCOMPARE(program->game.st.PlayerName, std::string("Orla"));
    }

    // A captain named in this session is in both name lists at once.
    void aNewCaptainIsInBothListsAtOnce() {
        QVERIFY(!Items(menu->txtName).contains("Wendeline"));
        menu->txtName->setEditText("  Wendeline ");
        menu->cboMissionType->setCurrentIndex(3);
        {
            AnswerEveryMessage answers;  // the new mission's greetings
            QTest::mouseClick(menu->cmdNewClose, Qt::LeftButton);
        }
        QCOMPARE(program->game.st.GameInProgress, kTrue);
        QCOMPARE(program->game.st.PlayerName, std::string("Wendeline"));
        QVERIFY(Items(menu->txtName).contains("Wendeline"));
        program->screens.Difficulty = CurrentChoice(program->game.st);
        QStringList inDifficulty;
        WhenModal("frmDifficulty", [&](QWidget* w) {
            auto* d = qobject_cast<FrmDifficulty*>(w);
            inDifficulty = Items(d->txtName);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        program->shell.ShowWindow(frmDifficulty, true);
        QVERIFY(inDifficulty.contains("Wendeline"));
    }

    void cleanupTestCase() { delete program; }
};

QTEST_MAIN(MainMenuUi)
#include "main_menu_ui.moc"
