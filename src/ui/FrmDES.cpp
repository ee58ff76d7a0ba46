/*
 * The window keeps no count of its own. Showing it, each timer tick and each click first call a
 * countdown rule and then Follow, which copies caption, timer and visibility from
 * g_.views.countdown. A new way in must keep that order, or the window shows the state before the
 * change.
 */
#include "ui/FrmDES.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>

#include "core/Windows.h"
#include "tactical/SelfDestruct.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmDES::FrmDES(Game& g, QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), g_(g) {
    setObjectName("frmDES");
    setWindowTitle(WindowCaption(frmDES));
    setModal(true);
    setFixedSize(TwSize(1800, 900));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    lblTime = new QLabel("0:10", this);
    lblTime->setObjectName("lblTime");
    lblTime->setGeometry(rect());
    lblTime->setAlignment(Qt::AlignCenter);
    lblTime->setFrameStyle(QFrame::Panel | QFrame::Raised);
    lblTime->setLineWidth(2);
    QFont f = lblTime->font();
    f.setPixelSize(Tw(540));
    f.setBold(true);
    lblTime->setFont(f);
    QPalette lp = lblTime->palette();
    lp.setColor(QPalette::WindowText, PaletteColour(12));
    lp.setColor(QPalette::Window, Qt::black);
    lblTime->setPalette(lp);
    lblTime->setAutoFillBackground(true);
    // Clicks pass through the label, which fills the window, to the dialog's mousePressEvent.
    lblTime->setAttribute(Qt::WA_TransparentForMouseEvents);

    tmrCount = new QTimer(this);
    tmrCount->setObjectName("tmrCount");
    tmrCount->setInterval(1000);
    connect(tmrCount, &QTimer::timeout, this, [this] {
        CountdownTick(g_);
        Follow();
    });
}

void FrmDES::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect screen = s->geometry();
        // QRect::right is the last pixel inside, so 1 is added: on a screen from 0 to 1919, a
        // window 120 wide starts at 1920 - 120 = 1800.
        move(screen.right() + 1 - width(), screen.top());
    }
    CountdownActivate(g_);
    Follow();
}

void FrmDES::mousePressEvent(QMouseEvent*) {
    CountdownClicked(g_);
    Follow();
}

void FrmDES::Follow() {
    const CountdownWindow& w = g_.views.countdown;
    lblTime->setText(QString::fromStdString(w.Caption));
    // Starting a running QTimer begins its interval anew, so a click would put off the next tick;
    // it is started only when idle.
    if (w.TimerOn && !tmrCount->isActive()) tmrCount->start();
    if (!w.TimerOn) tmrCount->stop();
    if (!w.Showing && isVisible()) hide();
}

}  // namespace qv::ui
