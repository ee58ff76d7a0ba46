/*
 * Shows one icon and one text from the scan model in a small fixed-size dialog. The constructor
 * loads the icon strip once, and Refresh copies the chosen picture and the text out of
 * g_.views.scan, so a change to InfoIcon or InfoText appears only after Refresh is called.
 */
#include "ui/FrmSRSInfo.h"

#include <QCloseEvent>
#include <QScreen>

#include "core/Constants.h"
#include "core/Windows.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmSRSInfo::FrmSRSInfo(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmSRSInfo");
    setWindowTitle(WindowCaption(frmSRSInfo));
    setFixedSize(TwSize(3465, 1710));
    icons_.load(QString::fromStdString(InFolder(g.st.PicturesFolder, "ICONS.BMP")));
    picSector = new QLabel(this);
    picSector->setObjectName("picSector");
    picSector->setGeometry(TwRect(60, 180, 255, 255));
    picSector->setScaledContents(true);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->setFont(ScaledFont("MS Sans Serif", 9.75));
    lblMessage->setGeometry(TwRect(435, 120, 2910, 1000));
    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setGeometry(TwRect((3465 - 1095) / 2, 1200, 1095, 375));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmSRSInfo::Refresh() {
    const int cells = 13;
    const int w = icons_.isNull() ? 0 : icons_.width() / cells;
    int icon = g_.views.scan.InfoIcon;
    // With a strip 416 pixels wide each cell is 32 wide, so icon 3 is cut from x = 96. If the
    // strip failed to load, or the index lies outside 0 to 12, the label keeps whatever picture it
    // had.
    if (w > 0 && icon >= 0 && icon < cells) picSector->setPixmap(icons_.copy(icon * w, 0, w, icons_.height()));
    lblMessage->setText(QString::fromStdString(g_.views.scan.InfoText));
}

void FrmSRSInfo::showEvent(QShowEvent* e) {
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

// Closing from the frame only hides the window.
void FrmSRSInfo::closeEvent(QCloseEvent* e) {
    e->ignore();
    reject();
}

}  // namespace qv::ui
