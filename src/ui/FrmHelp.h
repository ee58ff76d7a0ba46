// The general help window: the sections of the game's manual in a list, the chosen
// one in a read-only text, with printing and the about window. Hidden, not closed,
// so it keeps the section last read.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "core/Game.h"
#include "core/HelpText.h"

namespace qv::ui {

class FrmHelp : public QDialog {
    Q_OBJECT
public:
    FrmHelp(Game& g, QWidget* parent = nullptr);

    // Opens the window modally at a section (the one already chosen, or the first,
    // when `section` is empty or not in the manual). Without a manual it says so.
    void Open(const std::string& section = "");
    // Shows a section's text, as a choice in the list does.
    void ShowSection(const QString& name);
    // The printed lines of the shown text.
    std::vector<std::string> PrintedLines() const;
    bool Available() const { return index_.Available; }

    // Opens the about window at a place on the screen.
    std::function<void(QPoint topLeft)> OpenAbout;

    QComboBox* cboSection;
    QPushButton* cmdPrint;
    QPushButton* cmdCopy;
    QPushButton* cmdClose;
    QPlainTextEdit* txtHelp;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Print();
    void About();
    Game& g_;
    std::string path_;
    HelpIndex index_;
};

// Lets F1 open the manual at the section of the window that has the focus, for as
// long as `owner` lives; `help` gives the manual's window (made on first use).
void InstallHelpKey(QObject* owner, std::function<FrmHelp*()> help);

}  // namespace qv::ui
