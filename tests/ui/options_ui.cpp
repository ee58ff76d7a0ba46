// The options window as a player meets it: its five pages, a message box switched
// off and kept by "&Ok" (it is in the settings file and in effect), the panel's shape
// tried with "&Apply" and taken back by "&Cancel", and the close box that only hides.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest>

#include "core/Windows.h"
#include "persist/Profile.h"
#include "persist/UserFolders.h"
#include "ui/FrmOptions.h"
#include "ui/Twips.h"
#include "ui/UiProgram.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;

class OptionsUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;

    FrmOptions* Options() { return qobject_cast<FrmOptions*>(program->shell.Window(frmOptions)); }
    QWidget* Panel() { return program->shell.Window(frmCommands); }
    std::string Stored(const char* key) { return GetPrivateProfileString("General", key, kNotUsed, SettingsFile()); }

private slots:
    void initTestCase() { program = new UiProgram; }
    void cleanupTestCase() { delete program; }

    void theButtonOfThePanelOpensItOnItsFirstPage() {
        QTest::mouseClick(Panel()->findChild<QPushButton*>("cmdOptions"), Qt::LeftButton);
        FrmOptions* w = Options();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Options"));
        QCOMPARE(w->TabStrip1->count(), 5);
        QCOMPARE(w->TabStrip1->tabText(3), QString("Look / Feel"));
        QCOMPARE(w->lblConfigName->text(), QString("General"));
        QVERIFY(w->optTall->isChecked());  // as the settings file of the window tests says
    }

    void aMessageSwitchedOffIsKeptByOk() {
        FrmOptions* w = Options();
        w->TabStrip1->setCurrentIndex(4);
        QCOMPARE(w->cmdAll->text(), QString("Clear All"));
        QTest::mouseClick(w->chkMessage[2], Qt::LeftButton, {}, QPoint(Tw(60), w->chkMessage[2]->height() / 2));
        QVERIFY(!w->chkMessage[2]->isChecked());
        QCOMPARE(w->cmdAll->text(), QString("Check All"));
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(QString::fromStdString(Stored("Messages")), QString("11011111111111111"));
        QCOMPARE(program->game.st.MessageFlags[2], int16_t(-1));
        QCOMPARE(program->game.st.MessageFlags[3], int16_t(0));
    }

    void applyShowsThePanelsShapeAndCancelTakesItBack() {
        program->shell.ShowWindow(frmOptions, false);
        FrmOptions* w = Options();
        w->TabStrip1->setCurrentIndex(3);
        QTest::mouseClick(w->optLong, Qt::LeftButton, {}, QPoint(Tw(60), w->optLong->height() / 2));
        QTest::mouseClick(w->cmdApply, Qt::LeftButton);
        QCOMPARE(Panel()->height(), Tw(315));
        QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(Panel()->height(), 5 * Tw(315));
        QVERIFY(w->optTall->isChecked());
        QCOMPARE(QString::fromStdString(Stored("CommandBar")), QString("Tall"));
    }

    void theCloseBoxOnlyHides() {
        program->shell.ShowWindow(frmOptions, false);
        FrmOptions* w = Options();
        QTest::mouseClick(w->chkMessage[5], Qt::LeftButton, {}, QPoint(Tw(60), w->chkMessage[5]->height() / 2));
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(!w->chkMessage[5]->isChecked());                                             // the box keeps its state
        QCOMPARE(program->game.st.MessageFlags[5], int16_t(0));                              // nothing applied
        QCOMPARE(QString::fromStdString(Stored("Messages")), QString("11011111111111111"));  // nothing saved
    }
};

QTEST_MAIN(OptionsUi)
#include "options_ui.moc"
