/*
 * Keeps the window's state in the model m_ and treats the controls as a view of it. Picking,
 * deleting and OK go through the file window rules, and ShowModel then copies the model back into
 * the controls. Ask ties this together: it opens the model for a mode, runs the dialog and turns
 * the accepted name into a path.
 */
#include "ui/FrmFile.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

#include "persist/UserFolders.h"
#include "savegame/FileWindow.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

QLabel* SunkenPanel(QWidget* parent, const QRect& r, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(r);
    return l;
}

}  // namespace

FrmFile::FrmFile(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmFile");
    setWindowTitle("File Name Request");
    setModal(true);
    setFixedSize(TwSize(2835 + 1400, 2475));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    txtFile = new QLineEdit(this);
    txtFile->setObjectName("txtFile");
    txtFile->setGeometry(TwRect(90, 90, 2500, 315));
    flstSave = new QListWidget(this);
    flstSave->setObjectName("flstSave");
    flstSave->setGeometry(TwRect(90, 480, 2500, 1900));
    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setGeometry(TwRect(2750, 90, 1380, 375));
    cmdDelete = new QPushButton("&Delete", this);
    cmdDelete->setObjectName("cmdDelete");
    cmdDelete->setGeometry(TwRect(2750, 540, 1380, 375));
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(TwRect(2750, 990, 1380, 375));
    lblDate = SunkenPanel(this, TwRect(2750, 1560, 1380, 330), "lblDate");
    lblTime = SunkenPanel(this, TwRect(2750, 1980, 1380, 330), "lblTime");

    // Typing updates only the name and the OK button. Calling ShowModel here would rewrite the box
    // under the player's hands and move the cursor.
    connect(txtFile, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (filling_) return;
        m_.Name = t.toStdString();
        cmdOK->setEnabled(!t.isEmpty());
    });
    connect(flstSave, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The row is read first because ShowModel clears the list, which deletes the item this
        // handler was given; it must not be used after that.
        FileWindowPicked(m_, flstSave->row(item));
        ShowModel();
    });
    connect(flstSave, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        FileWindowPicked(m_, flstSave->row(item));
        ShowModel();
        // A double click is a pick followed by OK, so it passes the same checks as the button.
        Ok();
    });
    connect(cmdOK, &QPushButton::clicked, this, &FrmFile::Ok);
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        FileWindowDelete(g_, m_);
        ShowModel();
        txtFile->setFocus();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_.Name.clear();
        reject();
    });
}

// The same window serves both modes, so caption, text colour and model are set anew on each call,
// before exec() blocks.
std::string FrmFile::Ask(int mode, const std::string& proposed) {
    FileWindowOpened(m_, mode, SavesFolder());
    (void)proposed;  // the name box starts empty; the list shows the games there are
    cmdOK->setText(mode == 0 ? "&Load" : "&Save");
    // The list's text says the mode: dark grey to load, black to save.
    QPalette p = flstSave->palette();
    p.setColor(QPalette::Text, PaletteColour(mode == 0 ? 8 : 0));
    flstSave->setPalette(p);
    ShowModel();
    // Both tests count: Escape rejects the dialog but leaves a typed name in the model, so the
    // name alone wouldn't tell that the player gave up.
    if (exec() != QDialog::Accepted || m_.Name.empty()) return "";
    return FileWindowPath(m_);
}

void FrmFile::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    txtFile->setFocus();
}

void FrmFile::ShowModel() {
    // While this is set, the text box's change signal isn't taken for typing. That handler then
    // skips the OK button too, which is why the button is set again below.
    filling_ = true;
    txtFile->setText(QString::fromStdString(m_.Name));
    flstSave->clear();
    for (const SavedFileEntry& f : m_.Files) flstSave->addItem(QString::fromStdString(f.Name));
    // A negative selection means that no game is picked, and the rebuilt list is left without a
    // current row.
    if (m_.Selected >= 0) flstSave->setCurrentRow(m_.Selected);
    lblDate->setText(QString::fromStdString(m_.Date));
    lblTime->setText(QString::fromStdString(m_.Time));
    cmdOK->setEnabled(!m_.Name.empty());
    filling_ = false;
}

void FrmFile::Ok() {
    // When the rules return false the window stays open with its contents as they are.
    if (FileWindowOK(g_, m_)) accept();
}

}  // namespace qv::ui
