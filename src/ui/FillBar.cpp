/*
 * Paints a flat level gauge inside a sunken frame: the setters store a clamped percentage or a
 * colour and request a repaint, and paintEvent works out the filled rectangle from them.
 */
#include "ui/FillBar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/Twips.h"

namespace qv::ui {

FillBar::FillBar(Flood flood, QWidget* parent) : QFrame(parent), flood_(flood) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    fill_ = PaletteColour(9);
    back_ = palette().color(QPalette::Button);
}

void FillBar::SetPercent(double percent) {
    // std::clamp would let NaN through, and NaN never equals the stored value.
    if (std::isnan(percent)) percent = 0;
    percent = std::clamp(percent, 0.0, 100.0);
    if (percent == percent_) return;
    percent_ = percent;
    update();
}

void FillBar::SetFillColour(const QColor& c) {
    fill_ = c;
    update();
}

void FillBar::SetBackColour(const QColor& c) {
    back_ = c;
    update();
}

void FillBar::paintEvent(QPaintEvent* e) {
    {
        QPainter p(this);
        const QRect inside = contentsRect();
        p.fillRect(inside, back_);
        QRect filled = inside;
        if (flood_ == Flood::FromBottom) {
            const int h = static_cast<int>(std::lround(inside.height() * percent_ / 100.0));
            // bottom() is the last row inside, hence the + 1: rows 2 to 41 at 75% give h = 30 and
            // fill 12 to 41.
            filled.setTop(inside.bottom() - h + 1);
        } else {
            const int w = static_cast<int>(std::lround(inside.width() * percent_ / 100.0));
            filled.setWidth(w);
        }
        if (!filled.isEmpty()) p.fillRect(filled, fill_);
    }
    // The painter above has to end first, as the base class opens its own on this widget.
    QFrame::paintEvent(e);
}

}  // namespace qv::ui
