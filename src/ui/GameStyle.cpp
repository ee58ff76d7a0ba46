/*
 * Draws a handful of standard icons as vector paths and leaves the others to the wrapped style.
 * GameStyle::standardIcon asks DrawnStandardIcon first, which maps the picture to a glyph inside a
 * DrawnIcon engine; a null icon means that the base style answers. The path is worked out only
 * when the icon is painted or a pixmap is asked for, to fit the size at hand.
 */
#include "ui/GameStyle.h"

#include <QGuiApplication>
#include <algorithm>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace qv::ui {
namespace {

enum class Glyph { Close, Maximise, Minimise, ArrowRight, ArrowDown };

// Two chevrons pointing right or down across the box.
QPainterPath Chevrons(const QRectF& box, bool right) {
    QPainterPath path;
    // Each chevron takes half of the box: across a width from 0 to 8, the first runs from 0 to its
    // tip at 4 and the second from 4 to 8.
    for (double at : {0.0, 0.5}) {
        if (right) {
            const double x = box.left() + at * box.width();
            path.moveTo(x, box.top());
            path.lineTo(x + box.width() / 2, box.center().y());
            path.lineTo(x, box.bottom());
        } else {
            const double y = box.top() + at * box.height();
            path.moveTo(box.left(), y);
            path.lineTo(box.center().x(), y + box.height() / 2);
            path.lineTo(box.right(), y);
        }
    }
    return path;
}

QPainterPath GlyphPath(Glyph glyph, const QRectF& box) {
    QPainterPath path;
    switch (glyph) {
        case Glyph::Close:
            path.moveTo(box.topLeft());
            path.lineTo(box.bottomRight());
            path.moveTo(box.topRight());
            path.lineTo(box.bottomLeft());
            break;
        case Glyph::Maximise:
            path.addRect(box);
            // A second line one unit below the top edge thickens it like a title bar.
            path.moveTo(box.left(), box.top() + 1);
            path.lineTo(box.right(), box.top() + 1);
            break;
        case Glyph::Minimise:
            path.moveTo(box.left(), box.bottom());
            path.lineTo(box.right(), box.bottom());
            break;
        case Glyph::ArrowRight: return Chevrons(box, true);
        case Glyph::ArrowDown: return Chevrons(box, false);
    }
    return path;
}

// A standard picture drawn in the text colour of the mode asked for, at any size.
class DrawnIcon : public QIconEngine {
public:
    explicit DrawnIcon(Glyph glyph) : glyph_(glyph) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State) override {
        // Disabled has its own colour and the other modes share the active one. The palette is
        // read at each painting, so a change of colours is picked up.
        const QPalette::ColorGroup group = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        const double side = std::min(r.width(), r.height()) * 0.5;
        // QRect::center() gives whole pixels, and the added half puts thin lines on pixel centres.
        // In a 16 by 16 square at the origin the centre is 7.5 and the side 8, so the box runs
        // from 3.5 to 11.5 with a pen 1 wide.
        const QRectF box(r.center().x() + 0.5 - side / 2, r.center().y() + 0.5 - side / 2, side, side);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QGuiApplication::palette().color(group, QPalette::WindowText), std::max(1.0, side / 8)));
        p->setBrush(Qt::NoBrush);
        p->drawPath(GlyphPath(glyph_, box));
        p->restore();
    }

    // Drawn on a clear square: the engine's own default leaves the square unfilled.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    // QIcon owns its engine and clones it when a shared icon must be detached, so the copy has to
    // be a new object.
    QIconEngine* clone() const override { return new DrawnIcon(glyph_); }

private:
    Glyph glyph_;
};

}  // namespace

QIcon DrawnStandardIcon(QStyle::StandardPixmap icon) {
    switch (icon) {
        case QStyle::SP_TitleBarCloseButton: return QIcon(new DrawnIcon(Glyph::Close));
        case QStyle::SP_TitleBarMaxButton: return QIcon(new DrawnIcon(Glyph::Maximise));
        case QStyle::SP_TitleBarMinButton: return QIcon(new DrawnIcon(Glyph::Minimise));
        case QStyle::SP_ToolBarHorizontalExtensionButton: return QIcon(new DrawnIcon(Glyph::ArrowRight));
        case QStyle::SP_ToolBarVerticalExtensionButton: return QIcon(new DrawnIcon(Glyph::ArrowDown));
        default: return QIcon();
    }
}

QIcon GameStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    QIcon drawn = DrawnStandardIcon(icon);
    return drawn.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : drawn;
}

}  // namespace qv::ui
