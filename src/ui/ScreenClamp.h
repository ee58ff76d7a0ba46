// Keeps windows on the screen: whatever rule placed a window (centred on the screen,
// centred by another window's size, beside another window), it opens with its whole
// frame inside the screen's available area, the task bar left free.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace qv::ui {

// The top left corner of a frame moved the least distance that brings it inside
// `area`; a frame larger than the area keeps its top left corner in view.
QPoint KeptInside(const QRect& frame, const QRect& area);
// The frame a window will have around its client area: the manager's real one once
// framed; before, the frame another window got, or an estimate of the title bar and
// borders while no window has been framed yet.
QMargins FrameMargins(const QWidget* w);
// Moves the window so that its frame stands at `frame`; a window not framed yet is
// put right once the manager has framed it, where the manager put the window itself
// at `frame`.
void MoveFrameTo(QWidget* w, const QPoint& frame);
inline void MoveFrameTo(QWidget* w, int x, int y) {
    MoveFrameTo(w, QPoint(x, y));
}
// The window's size with its frame, and the place its frame stands (or will stand).
QSize FrameSize(const QWidget* w);
QRect FrameRect(const QWidget* w);
// Moves the window so its frame lies inside the available area of its screen.
void KeepOnScreen(QWidget* w);
// Once the window has been framed: the same with its real frame (or, where the
// manager keeps it to itself, with the frame other windows got).
void KeepFrameOnScreen(QWidget* w);
// From now on every showing of the window keeps it on the screen, after the
// window's own placement rule has run.
void KeepOnScreenWhenShown(QWidget* w);

}  // namespace qv::ui
