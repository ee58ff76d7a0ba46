/*
 * Plays a picture sequence over a random star field and blocks the caller until it ends. RunModal
 * sizes the window, loads the pictures on the first run, resets the animation state and waits in a
 * local event loop. Each timer tick then applies one step from ShipAnimationTick, and the
 * finishing tick ends that loop.
 */
#include "ui/FrmShip.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>

#include "core/Windows.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmShip::FrmShip(Game& g, QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), g_(g) {
    setObjectName("frmShip");
    setWindowTitle(WindowCaption(frmShip));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    setWindowModality(Qt::ApplicationModal);
    auto* tmpl = new QLabel(this);
    tmpl->setObjectName("imgShip0");
    tmpl->hide();
    // The hidden label fills index 0, so picture i sits at imgShip[i] and FrameCount is the size
    // less one.
    imgShip.push_back(tmpl);
    tmrAnimation = new QTimer(this);
    tmrAnimation->setObjectName("tmrAnimation");
    tmrAnimation->setInterval(kShipFrameMs);
    connect(tmrAnimation, &QTimer::timeout, this, &FrmShip::Tick);
}

// The pictures are found once, on the first showing, each centred on the screen;
// the last one stands visible until the animation begins.
void FrmShip::LoadFrames() {
    loaded_ = true;
    const int n = CountShipFrames(g_.st.PicturesFolder);
    for (int i = 1; i <= n; ++i) {
        auto* img = new QLabel(this);
        img->setObjectName(QString("imgShip%1").arg(i));
        QPixmap pic(QString::fromStdString(ShipFramePath(g_.st.PicturesFolder, i)));
        if (!pic.isNull()) pic = pic.scaled(pic.size() * LayoutScale());
        img->setPixmap(pic);
        img->resize(pic.size());
        // Centring uses the window's present size, so RunModal must set the geometry before
        // loading.
        img->move(rect().center() - img->rect().center());
        img->setVisible(i == n);
        imgShip.push_back(img);
    }
}

void FrmShip::ScatterStars() {
    stars_.clear();
    QRandomGenerator* r = QRandomGenerator::global();
    // The upper bound is exclusive and must be positive, hence the floor of 1 on width and height.
    for (int i = 0; i < 100; ++i)
        stars_.push_back(
            {QPoint(r->bounded(std::max(1, width())), r->bounded(std::max(1, height()))), r->bounded(2) ? 14 : 15});
}

void FrmShip::RunModal() {
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->geometry());
    if (!loaded_) LoadFrames();
    ScatterStars();
    state_ = ShipAnimationState{};
    tmrAnimation->setInterval(kShipFrameMs);
    show();
    raise();
    activateWindow();
    tmrAnimation->start();
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
}

void FrmShip::Tick() {
    const ShipAnimationStep step = ShipAnimationTick(state_, FrameCount());
    // Picture numbers start at 1; zero means nothing to hide or show.
    if (step.Hide > 0) imgShip[step.Hide]->hide();
    if (step.Show > 0) imgShip[step.Show]->show();
    tmrAnimation->setInterval(step.NextInterval);
    if (!step.Finished) return;
    // The timer stops before the message, so no further tick can arrive while the player is
    // answering it.
    tmrAnimation->stop();
    ShipDebrisMessage(g_);
    hide();
    if (loop_) loop_->quit();
}

void FrmShip::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter p(this);
    for (const auto& [at, colour] : stars_) {
        p.setPen(PaletteColour(colour));
        p.drawPoint(at);
    }
}

}  // namespace qv::ui
