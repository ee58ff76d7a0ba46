// The file window of saved games: Quit's "Yes" and the menu's Save and Load open the
// game's own file window on the saves folder; its OK is "&Load" or "&Save", the list
// shows the saved games, a picked entry fills the name box and its date and time,
// Cancel gives no name, and a game saved over asks first.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "core/Game.h"
#include "persist/UserFolders.h"
#include "ui/FrmFile.h"
#include "ui/QtShell.h"

using qv::ui::FrmFile;
using qv::ui::QtShell;

namespace {

void Touch(const std::string& name) {
    std::ofstream(qv::SavesFolder() + "/" + name) << "x";
}

// Acts on the file window once it is open: `act` gets it and closes it.
void WhenOpen(const std::function<void(FrmFile*)>& act) {
    QTimer::singleShot(50, [act] {
        auto* w = qobject_cast<FrmFile*>(QApplication::activeModalWidget());
        if (!w) return WhenOpen(act);  // not open yet: look again shortly
        act(w);
    });
}

// Answers the next system message box with `button`, recording its text.
void AnswerBox(QMessageBox::StandardButton button, QString* text) {
    QTimer::singleShot(50, [button, text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return AnswerBox(button, text);
        *text = box->text();
        box->button(button)->click();
    });
}

}  // namespace

class SavedGamesUi : public QObject {
    Q_OBJECT

private slots:
    void theSaveWindowListsTheSavedGamesAndTakesATypedName() {
        Touch("LISTED.QVW");
        Touch("OTHER.TXT");
        QtShell shell;
        qv::Game g(shell);
        shell.Attach(g, nullptr, nullptr, nullptr);
        QStringList listed;
        QString okCaption;
        WhenOpen([&](FrmFile* w) {
            okCaption = w->cmdOK->text();
            for (int i = 0; i < w->flstSave->count(); ++i) listed << w->flstSave->item(i)->text();
            QVERIFY(w->txtFile->text().isEmpty());
            QVERIFY(!w->cmdOK->isEnabled());
            QTest::keyClicks(w->txtFile, "CHOSEN");
            w->cmdOK->click();
        });
        const std::string name = shell.AskFileName(1, "Tavish");
        QCOMPARE(okCaption, QString("&Save"));
        QVERIFY(listed.contains("LISTED.QVW"));
        QVERIFY(!listed.contains("OTHER.TXT"));
        QCOMPARE(QString::fromStdString(name), QString("CHOSEN"));
    }

    void aPickedEntryFillsTheNameAndItsDate() {
        Touch("PICKED.QVW");
        QtShell shell;
        qv::Game g(shell);
        shell.Attach(g, nullptr, nullptr, nullptr);
        QString date, time, okCaption;
        WhenOpen([&](FrmFile* w) {
            okCaption = w->cmdOK->text();
            const auto items = w->flstSave->findItems("PICKED.QVW", Qt::MatchExactly);
            QCOMPARE(items.size(), 1);
            const QRect r = w->flstSave->visualItemRect(items.first());
            QTest::mouseClick(w->flstSave->viewport(), Qt::LeftButton, {}, r.center());
            QCOMPARE(w->txtFile->text(), QString("PICKED.QVW"));
            date = w->lblDate->text();
            time = w->lblTime->text();
            w->cmdOK->click();
        });
        const std::string name = shell.AskFileName(0, "");
        QCOMPARE(okCaption, QString("&Load"));
        QCOMPARE(QString::fromStdString(name), QString("PICKED.QVW"));
        QCOMPARE(date, QDate::currentDate().toString("yyyy-MM-dd"));
        QCOMPARE(time.size(), 8);
    }

    void aGameSavedOverAsksFirstAndNoKeepsTheWindowOpen() {
        Touch("KEEPER.QVW");
        QtShell shell;
        qv::Game g(shell);
        shell.Attach(g, nullptr, nullptr, nullptr);
        QString question;
        bool stillOpen = false;
        WhenOpen([&](FrmFile* w) {
            QTest::keyClicks(w->txtFile, "KEEPER");
            AnswerBox(QMessageBox::No, &question);
            w->cmdOK->click();
            stillOpen = w->isVisible();
            w->cmdCancel->click();
        });
        QCOMPARE(QString::fromStdString(shell.AskFileName(1, "")), QString());
        QCOMPARE(question, QString("KEEPER - File already exists.  Overwrite?"));
        QVERIFY(stillOpen);
    }

    void cancelGivesNoName() {
        QtShell shell;
        qv::Game g(shell);
        shell.Attach(g, nullptr, nullptr, nullptr);
        WhenOpen([](FrmFile* w) {
            QTest::keyClicks(w->txtFile, "TYPED");
            w->cmdCancel->click();
        });
        QCOMPARE(QString::fromStdString(shell.AskFileName(0, "")), QString());
        QCOMPARE(QString::fromStdString(shell.AskFileName(2, "x")), QString());  // no such mode
    }
};

QTEST_MAIN(SavedGamesUi)
#include "saved_games_ui.moc"
