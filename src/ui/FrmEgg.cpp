/*
 * Builds a fixed little window with a picture and a greeting, and lets a single-shot timer end it.
 * Open blocks in exec(); showing the window starts the timer, whose timeout calls accept() and so
 * lets Open return.
 */
#include "ui/FrmEgg.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>

#include "core/Constants.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmEgg::FrmEgg(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmEgg");
    setWindowTitle(QString::fromStdString(g.st.GameTitle));
    setFixedSize(TwSize(4785, 1665));
    picEgg = new QLabel(this);
    picEgg->setObjectName("picEgg");
    picEgg->setGeometry(TwRect(90, 420, 780, 780));
    picEgg->setScaledContents(true);
    // A picture file that can't be read gives a null pixmap: the label stays empty and the
    // greeting still shows.
    picEgg->setPixmap(QPixmap(QString::fromStdString(InFolder(g.st.PicturesFolder, "GREETING.BMP"))));
    lblGreeting = PlacedLabel("Hope you're having a good time . . .", this, TwRect(930, 30, 3825, 1605));
    lblGreeting->setObjectName("lblGreeting");
    lblGreeting->setWordWrap(true);
    // 24 points where the words fit the window, a little smaller where they would not.
    for (double points = 24; points >= 12; points -= 1) {
        // Each pass sets the font before measuring, as the metrics come from the label. The width
        // is tested too, because a single long word can't be wrapped. If even 12 points is too
        // large, the loop ends and 12 stays.
        lblGreeting->setFont(ScaledFont("Arial", points));
        const QRect need =
            lblGreeting->fontMetrics().boundingRect(lblGreeting->rect(), Qt::TextWordWrap, lblGreeting->text());
        if (need.height() <= lblGreeting->height() && need.width() <= lblGreeting->width()) break;
    }
    lblGreeting->setAlignment(Qt::AlignCenter);
    tmrHide = new QTimer(this);
    tmrHide->setObjectName("tmrHide");
    tmrHide->setSingleShot(true);
    tmrHide->setInterval(10000);
    connect(tmrHide, &QTimer::timeout, this, &QDialog::accept);
}

void FrmEgg::Open() {
    exec();
}

void FrmEgg::showEvent(QShowEvent* e) {
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
    // Started here and not in the constructor, so the ten seconds count from each showing.
    tmrHide->start();
}

// No control box: it goes only when its time is up.
void FrmEgg::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace qv::ui
