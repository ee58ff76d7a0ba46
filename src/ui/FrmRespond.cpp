/*
 * Offers a list of messages as radio buttons and keeps the number of the one sent. The constructor
 * builds the buttons and fits the window to them, each showing clears the choice, and Chosen is
 * read once the dialog has ended. Send with nothing checked leaves 0, the same as closing the
 * window.
 */
#include "ui/FrmRespond.h"

#include <QKeyEvent>
#include <QScreen>

#include "ui/ScreenClamp.h"
#include "ui/Twips.h"
#include "ui/WindowFlags.h"

namespace qv::ui {
namespace {

constexpr int kWidth = 7635, kBaseHeight = 735, kOptionHeight = 300;

}  // namespace

FrmRespond::FrmRespond(const std::vector<std::string>& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmRespond");
    setWindowTitle("Choose a Message");
    setModal(true);
    const int n = static_cast<int>(options.size());
    // Three options give a height of 735 + 3 * 300 = 1635 twips. The button row then starts at 120
    // + 900 = 1020 and ends at 1425, clear of the bottom edge.
    setFixedSize(TwSize(kWidth, kBaseHeight + n * kOptionHeight));
    for (int i = 0; i < n; ++i) {
        auto* r = new QRadioButton(QString::fromStdString(options[static_cast<size_t>(i)]), this);
        r->setObjectName(QString("Response%1").arg(i + 1));
        r->setGeometry(TwRect(120, 90 + i * kOptionHeight, kWidth - 240, kOptionHeight));
        Response.push_back(r);
    }
    const int buttonsTop = 120 + n * kOptionHeight;
    cmdSend = new QPushButton("&Send Message", this);
    cmdSend->setObjectName("cmdSend");
    cmdSend->setGeometry(TwRect(kWidth / 2 - 1800, buttonsTop, 1650, 405));
    cmdSend->setDefault(true);
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(TwRect(kWidth / 2 + 150, buttonsTop, 1650, 405));
    connect(cmdSend, &QPushButton::clicked, this, [this] {
        chosen_ = 0;
        for (size_t i = 0; i < Response.size(); ++i)
            if (Response[i]->isChecked()) chosen_ = static_cast<int>(i) + 1;
        accept();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        chosen_ = 0;
        reject();
    });
    // No control box; a close from the frame answers as "&Close" does.
    WindowFrame frame;
    frame.closeBox = false;
    frame.closeHides = true;
    ApplyFrame(this, frame);
}

void FrmRespond::showEvent(QShowEvent* e) {
    if (QScreen* s = screen()) move(s->availableGeometry().center() - QRect(QPoint(), FrameSize(this)).center());
    for (QRadioButton* r : Response) {
        // Qt will not uncheck the checked button of an exclusive group, so the rule is lifted
        // while the old choice is cleared and then put back.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    cmdSend->setFocus();
    QDialog::showEvent(e);
}

// Keys 1 to 9 choose the option of that number.
void FrmRespond::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        const size_t i = static_cast<size_t>(key - Qt::Key_1);
        if (i < Response.size()) {
            Response[i]->setChecked(true);
            cmdSend->setFocus();
        }
        // A digit beyond the last option is swallowed too. Other keys, Enter and Escape among
        // them, go on to QDialog.
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace qv::ui
