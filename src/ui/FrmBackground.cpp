#include "ui/FrmBackground.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace qv::ui {

FrmBackground::FrmBackground(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint) {
    setObjectName("frmBackground");
    setWindowTitle("Quarvesk");
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->geometry());
}

void FrmBackground::LoadPicture(const QString& path) {
    picture_.load(path);  // a missing picture leaves the plain colour
    update();
}

void FrmBackground::RemovePicture() {
    picture_ = QPixmap();
    update();
}

void FrmBackground::SetColour(const QColor& c) {
    colour_ = c;
    update();
}

void FrmBackground::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colour_);
    if (!picture_.isNull()) {
        QPixmap scaled = picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
    }
}

}  // namespace qv::ui
