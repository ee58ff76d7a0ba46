#include "ui/ScreenClamp.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <algorithm>

namespace qv::ui {
namespace {

constexpr int kFramedAfterMs = 400;
constexpr const char* kFrameAt = "qvFrameAt";  // where the frame of a window placed unframed is meant to stand
QMargins seenMargins;                          // the last real frame seen round a window

bool IsFramed(const QWidget* w) {
    return w->isVisible() && w->frameGeometry() != w->geometry();
}

// A manager may put a window placed before its frame was known with the window
// itself where its frame was meant to go; once framed, the frame goes there.
void PutFrameWhereMeant(QWidget* w) {
    const QVariant meant = w->property(kFrameAt);
    if (!meant.isValid() || !IsFramed(w)) return;
    w->setProperty(kFrameAt, QVariant());
    if (w->frameGeometry().topLeft() != meant.toPoint()) w->move(meant.toPoint());
}

// Lets the window place itself first (its show handler), then keeps it on screen.
class ShowClamp : public QObject {
public:
    explicit ShowClamp(QWidget* w) : QObject(w), w_(w) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != w_ || e->type() != QEvent::Show || busy_) return false;
        busy_ = true;
        o->event(e);  // delivered here, so not a second time below
        busy_ = false;
        KeepOnScreen(w_);
        // Once the window manager has framed the window its real frame is known; a
        // frame taller than the estimate is put right then.
        QTimer::singleShot(kFramedAfterMs, w_, [w = w_] {
            PutFrameWhereMeant(w);
            KeepFrameOnScreen(w);
        });
        return true;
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
    if (frame != client && w->isVisible()) {
        seenMargins = {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                       frame.bottom() - client.bottom()};
        return seenMargins;
    }
    if (!seenMargins.isNull()) return seenMargins;
    const int border = 4;
    const int title = w->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border;
    return {border, title, border, border};
}

void MoveFrameTo(QWidget* w, const QPoint& frame) {
    const bool framed = (w->windowFlags() & Qt::FramelessWindowHint) || w->frameGeometry() != w->geometry();
    w->setProperty(kFrameAt, framed ? QVariant() : QVariant(frame));
    w->move(frame);
}

QSize FrameSize(const QWidget* w) {
    return w->size().grownBy(FrameMargins(w));
}
QRect FrameRect(const QWidget* w) {
    return {w->pos(), FrameSize(w)};
}

// A window's position is that of its frame once the manager has framed it. Before,
// it is where the window was moved to, which most managers take as the frame's
// corner; the frame is estimated round the window's size.
void KeepOnScreen(QWidget* w) {
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect frame = FrameRect(w);
    const QPoint inside = KeptInside(frame, s->availableGeometry());
    if (inside != frame.topLeft()) MoveFrameTo(w, inside);
}

// A manager that frames the window without telling its frame may have put the
// window itself where its frame was meant to go: the frame of another window tells
// how far it then sticks out.
void KeepFrameOnScreen(QWidget* w) {
    if (!w->isVisible()) return;
    if (IsFramed(w) || seenMargins.isNull()) {
        KeepOnScreen(w);
        return;
    }
    QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QPoint offset(seenMargins.left(), seenMargins.top());
    const QRect frame(w->geometry().topLeft() - offset, w->size().grownBy(seenMargins));
    const QPoint inside = KeptInside(frame, s->availableGeometry());
    if (inside != frame.topLeft()) w->move(inside + offset);
}

void KeepOnScreenWhenShown(QWidget* w) {
    w->installEventFilter(new ShowClamp(w));
}

}  // namespace qv::ui
