/*
 * Builds a small fixed-size notice with a title bar and one label filling it, and centres it each
 * time it is shown.
 */
#include "ui/FrmShowMessage.h"

#include <QFont>
#include <QScreen>

#include "ui/Twips.h"

namespace qv::ui {

FrmShowMessage::FrmShowMessage(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmShowMessage");
    setWindowTitle("");
    setFixedSize(TwSize(3870, 615));
    lblMessage = new QLabel("Auto Saving...", this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setFont(ScaledFont("Times New Roman", 24, true));
    lblMessage->setAlignment(Qt::AlignCenter);
    lblMessage->setGeometry(rect());
}

void FrmShowMessage::showEvent(QShowEvent* e) {
    // Available geometry leaves out task bars, so the notice is centred in the usable area.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

}  // namespace qv::ui
