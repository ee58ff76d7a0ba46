#include "ui/FrmMinimize.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "core/Constants.h"
#include "displays/InfoStrip.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmMinimize::FrmMinimize(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      g_(g) {
    setObjectName("frmMinimize");
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
    const QIcon game(QString::fromStdString(InFolder(g.st.PicturesFolder, "QUARVESK.BMP")));
    for (int i = 0; i < 6; ++i) {
        const QPixmap pic(
            QString::fromStdString(InFolder(g.st.PicturesFolder, "ICONFRM" + std::to_string(i) + ".BMP")));
        Frame[i] = pic.isNull() ? game : QIcon(pic);
    }
    setWindowIcon(game);
    tmrAnimation = new QTimer(this);
    tmrAnimation->setObjectName("tmrAnimation");
    tmrAnimation->setInterval(150);
    connect(tmrAnimation, &QTimer::timeout, this, &FrmMinimize::NextFrame);
}

void FrmMinimize::MinimizeGame() {
    qv::MinimizeGame(g_);
    minimized_ = true;
    setWindowTitle(QString::fromStdString(MinimizedCaption(g_.st)));
    frame_ = 0;
    setWindowIcon(Frame[0]);
    ignoreNext_ = true;
    showMinimized();
    tmrAnimation->start();
}

void FrmMinimize::RestoreGame() {
    if (!minimized_) return;
    minimized_ = false;
    tmrAnimation->stop();
    hide();
    setWindowState(Qt::WindowMinimized);
    RestoreMinimizedGame(g_);
}

void FrmMinimize::NextFrame() {
    if (!isVisible()) {
        tmrAnimation->stop();
        return;
    }
    frame_ = (frame_ + 1) % 6;
    setWindowIcon(Frame[frame_]);
}

// Restored to its normal size from the task bar: the game comes back. The change
// that its own minimized showing makes is passed over.
void FrmMinimize::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange) return;
    if (ignoreNext_) {
        ignoreNext_ = false;
        if (windowState() & Qt::WindowMinimized) return;
    }
    if (!(windowState() & Qt::WindowMinimized)) RestoreGame();
}

// Closing the task bar entry must not leave the game hidden for good: it comes back.
void FrmMinimize::closeEvent(QCloseEvent* e) {
    e->ignore();
    RestoreGame();
}

// A window list that activates the entry without changing its state brings the
// game back too.
bool FrmMinimize::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate && minimized_ && !(windowState() & Qt::WindowMinimized)) RestoreGame();
    return handled;
}

}  // namespace qv::ui
