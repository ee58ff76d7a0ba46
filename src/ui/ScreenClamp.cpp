#include "ui/ScreenClamp.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace qv::ui {
namespace {

// Lets the window place itself first (its show handler), then keeps it on screen.
class ShowClamp : public QObject {
public:
    explicit ShowClamp(QWidget* w) : QObject(w), w_(w) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != w_ || e->type() != QEvent::Show || busy_) return false;
        busy_ = true;
        const bool handled = o->event(e);
        busy_ = false;
        KeepOnScreen(w_);
        return handled;
    }

private:
    QWidget* w_;
    bool busy_ = false;
};

}  // namespace

QPoint KeptInside(const QRect& frame, const QRect& area) {
    int x = frame.x(), y = frame.y();
    if (x + frame.width() > area.right() + 1) x = area.right() + 1 - frame.width();
    if (y + frame.height() > area.bottom() + 1) y = area.bottom() + 1 - frame.height();
    x = std::max(x, area.left());
    y = std::max(y, area.top());
    return {x, y};
}

QMargins FrameMargins(const QWidget* w) {
    if (w->windowFlags() & Qt::FramelessWindowHint) return {};
    const QRect frame = w->frameGeometry(), client = w->geometry();
    if (frame != client && w->isVisible())
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    const int border = 4;
    const int title = w->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border;
    return {border, title, border, border};
}

// A window's position is that of its frame (the manager puts the frame's corner
// where the window is moved to), so the frame is the window's size plus its margins.
void KeepOnScreen(QWidget* w) {
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QMargins m = FrameMargins(w);
    const QRect frame(w->pos(), w->size().grownBy(m));
    const QPoint inside = KeptInside(frame, s->availableGeometry());
    if (inside != w->pos()) w->move(inside);
}

void KeepOnScreenWhenShown(QWidget* w) { w->installEventFilter(new ShowClamp(w)); }

}  // namespace qv::ui
