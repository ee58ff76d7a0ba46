/*
 * Shows the game's manual section by section and opens it on F1. The constructor reads the index
 * of sections once; ShowSection reads a section's text from the file each time it is wanted. Open
 * chooses the section and runs the window modally, or reports that there is no manual. The HelpKey
 * filter sits on the application and calls Open with the section that belongs to the active
 * window.
 */
#include "ui/FrmHelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "core/Messages.h"
#include "ui/PrintLines.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// Buttons are 720 wide, so the left positions 2420, 3240 and 4060 leave gaps of 100 between them.
QPushButton* HelpButton(const char* name, const char* caption, int left, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(TwRect(left, 60, 720, 345));
    return b;
}

}  // namespace

FrmHelp::FrmHelp(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), g_(g), path_(HelpFilePath(g.ProgramFolder)) {
    setObjectName("frmHelp");
    setWindowTitle("General Help");
    setFixedSize(TwSize(4875, 2715));
    cboSection = new QComboBox(this);
    cboSection->setObjectName("cboSection");
    cboSection->setGeometry(TwRect(60, 60, 2300, 345));
    cmdPrint = HelpButton("cmdPrint", "&Print", 2420, this);
    cmdCopy = HelpButton("cmdCopy", "&About", 3240, this);
    cmdClose = HelpButton("cmdClose", "&Close", 4060, this);
    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName("txtHelp");
    txtHelp->setGeometry(TwRect(60, 480, 4755, 2175));
    QFont mono = ScaledFont("Courier New", 9.75);
    mono.setStyleHint(QFont::TypeWriter);
    txtHelp->setFont(mono);
    txtHelp->setReadOnly(true);
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp->setPlainText(kHelpChooseSection);
    // Focus events reach the text box itself, but mouse presses go to its viewport, so both need
    // the filter.
    txtHelp->installEventFilter(this);
    txtHelp->viewport()->installEventFilter(this);
    index_ = ReadHelpIndex(path_);
    for (const auto& name : index_.Sections) cboSection->addItem(QString::fromStdString(name));
    // Adding the first item to an empty combo box selects it. Clearing the choice lets the opening
    // prompt stand and lets Open see that nothing has been chosen yet.
    cboSection->setCurrentIndex(-1);
    // textActivated fires for the player's choice, not for setCurrentIndex, which is why Open
    // calls ShowSection itself.
    connect(cboSection, &QComboBox::textActivated, this, &FrmHelp::ShowSection);
    connect(cmdPrint, &QPushButton::clicked, this, &FrmHelp::Print);
    connect(cmdCopy, &QPushButton::clicked, this, &FrmHelp::About);
    // Hiding a modal dialog also ends its exec, so Open returns.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::hide);
}

void FrmHelp::Open(const std::string& section) {
    if (!index_.Available) {
        MessageBox(g_, kMsgAlways, kHelpNotAvailable, kIconExclamation);
        return;
    }
    // Both an empty name and one that findText does not find give -1. The section already chosen
    // is then kept, or the first is taken if there is none.
    const int wanted = section.empty() ? -1 : cboSection->findText(QString::fromStdString(section));
    if (wanted >= 0)
        cboSection->setCurrentIndex(wanted);
    else if (cboSection->currentIndex() < 0 && cboSection->count() > 0)
        cboSection->setCurrentIndex(0);
    if (cboSection->currentIndex() >= 0) ShowSection(cboSection->currentText());
    cboSection->setFocus();
    // F1 can be pressed while the manual is already open. It is then only brought to the front,
    // since a second exec must not be nested in the first.
    if (isVisible()) {
        raise();
        return;
    }
    exec();
}

// The section is read afresh from the file, heading line first; the text box is
// repainted with the heading before the rest follows.
void FrmHelp::ShowSection(const QString& name) {
    const auto lines = ReadHelpSection(path_, name.toStdString());
    // A section that yields no lines leaves the previous text standing.
    if (lines.empty()) return;
    txtHelp->setPlainText(QString::fromStdString(lines.front()));
    txtHelp->repaint();
    QString text = QString::fromStdString(lines.front());
    for (size_t i = 1; i < lines.size(); ++i) text += "\n" + QString::fromStdString(lines[i]);
    txtHelp->setPlainText(text);
}

std::vector<std::string> FrmHelp::PrintedLines() const {
    std::string text = txtHelp->toPlainText().toStdString();
    std::string crlf;
    // The text box gives bare line feeds, while the wrapping gets carriage return and line feed
    // pairs: "a\nb" is passed on as "a\r\nb".
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return WrapHelpForPrint(crlf);
}

void FrmHelp::Print() {
    PrintLines(g_, this, PrintedLines());
}

// The about window opens over the text box's top left corner.
void FrmHelp::About() {
    // The callback is set from outside the window; until then the button does nothing.
    if (!OpenAbout) return;
    const QPoint corner = txtHelp->mapToGlobal(QPoint(0, 0));
    OpenAbout(QPoint(corner.x() + 5, corner.y() - 1));
}

void FrmHelp::closeEvent(QCloseEvent* e) {
    // Refusing the close and hiding instead keeps the window, its chosen section and its text for
    // the next Open.
    e->ignore();
    hide();
}

// The text stays read-only in feel: focus and clicks go back to the section list,
// while the scroll bar still scrolls.
bool FrmHelp::eventFilter(QObject* o, QEvent* e) {
    if ((o == txtHelp && e->type() == QEvent::FocusIn) ||
        (o == txtHelp->viewport() && e->type() == QEvent::MouseButtonPress)) {
        cboSection->setFocus();
        // The press is swallowed, so it cannot place a cursor or start a selection. The focus
        // event is passed on, so the text box can finish handling it.
        return e->type() == QEvent::MouseButtonPress;
    }
    return QDialog::eventFilter(o, e);
}

namespace {

// F1 anywhere in the game: the manual at the section of the window with the focus.
class HelpKey : public QObject {
public:
    // The owner is the QObject parent, so the filter is deleted, and thereby removed from the
    // application, when the owner goes.
    HelpKey(QObject* owner, std::function<FrmHelp*()> help) : QObject(owner), help_(std::move(help)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The cast to a key event is valid because the type is tested first.
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_F1)
            return QObject::eventFilter(o, e);
        QWidget* w = QApplication::activeWindow();
        // The window is fetched at the key press, not at installation, so it can be made on first
        // use. With no active window the lookup gets an empty name.
        help_()->Open(HelpSectionForWindow(w ? w->objectName().toStdString() : ""));
        return true;
    }

private:
    std::function<FrmHelp*()> help_;
};

}  // namespace

// The QApplication must already exist. A filter on it sees events before the widgets do, so F1
// works whichever widget has the focus.
void InstallHelpKey(QObject* owner, std::function<FrmHelp*()> help) {
    qApp->installEventFilter(new HelpKey(owner, std::move(help)));
}

}  // namespace qv::ui
