// The file window of saved games: Quit's "Yes" and the menu's Save and Load open
// Qt's file window in the saves folder, proposing the last save's name or the
// captain's; Cancel gives no name, so nothing is saved.
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include "persist/UserFolders.h"
#include "ui/QtShell.h"

using qv::ui::QtShell;

namespace {

// Answers the next file window with `name`, or cancels it when `name` is empty;
// records the folder and the name it proposed.
struct FileWindowAnswer {
    QString folder, proposed;
    void Arm(const QString& name) {
        QTimer::singleShot(100, [this, name] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) return Arm(name);  // not open yet: look again shortly
            folder = d->directory().absolutePath();
            const QStringList chosen = d->selectedFiles();
            proposed = chosen.isEmpty() ? QString() : QFileInfo(chosen.first()).fileName();
            if (name.isEmpty()) {
                d->reject();
                return;
            }
            if (auto* edit = d->findChild<QLineEdit*>("fileNameEdit"))
                edit->setText(name);  // typed into the name box
            else
                d->selectFile(name);
            static_cast<QDialog*>(d)->accept();
        });
    }
};

}  // namespace

class SavedGamesUi : public QObject {
    Q_OBJECT

private slots:
    void theSaveWindowOpensInTheSavesFolderWithTheProposal() {
        QtShell shell;
        FileWindowAnswer answer;
        answer.Arm("CHOSEN.QVW");
        const std::string name = shell.AskFileName(1, "Tavish");
        QCOMPARE(answer.folder, QDir(QString::fromStdString(qv::SavesFolder())).absolutePath());
        QCOMPARE(answer.proposed, QString("Tavish.QVW"));
        QCOMPARE(QString::fromStdString(name), QString::fromStdString(qv::SavesFolder()) + "/CHOSEN.QVW");
    }

    void aLastSaveWithItsExtensionIsProposedOnce() {
        QtShell shell;
        FileWindowAnswer answer;
        answer.Arm("");
        QCOMPARE(QString::fromStdString(shell.AskFileName(1, "KEEPER.QVW")), QString());
        QCOMPARE(answer.proposed, QString("KEEPER.QVW"));
    }

    void cancelGivesNoName() {
        QtShell shell;
        FileWindowAnswer answer;
        answer.Arm("");
        QCOMPARE(QString::fromStdString(shell.AskFileName(0, "")), QString());
        QCOMPARE(QString::fromStdString(shell.AskFileName(2, "x")), QString());  // no such mode
    }
};

QTEST_MAIN(SavedGamesUi)
#include "saved_games_ui.moc"
