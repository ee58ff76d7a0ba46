// How each of the game's windows is framed on the desktop: which ones offer no close
// box, which stay out of the task bar, which have no border at all, and what a
// window manager's close request does to a window that offers no close box. Every
// window takes its frame from here, so all of them behave alike under any manager.
#pragma once

#include <QWidget>
#include <functional>

namespace qv::ui {

struct WindowFrame {
    bool border = true;     // false: no frame and no title bar at all
    bool closeBox = true;   // the frame offers a close box
    bool minimise = false;  // keeps its minimise box while it has no close box
    bool taskBar = false;   // has an entry of its own in the task bar
    // A close request on a window without a close box: refused, or (true) it only
    // hides the window, as the window's own "OK" would.
    bool closeHides = false;
    // Left to the manager to cover the screen (the ship's destruction): it keeps its
    // own kind of window and may be maximised.
    bool maximised = false;
};

// The width a window's frame needs for its whole caption to show in the manager's
// title bar, beside the boxes the manager draws there: the icon and the close box
// on every window (openbox keeps a close box the window does not offer), and on the
// window of the task bar also minimise and maximise.
int TitleWidth(const QString& caption, bool taskBar);
// The width a window `width` wide needs for its caption: its own, or else the
// caption's TitleWidth.
int WidthForTitle(int width, const QString& caption, bool taskBar);

// The frame of window `id` of the window list (1..31).
WindowFrame FrameOf(int id);
// Sets the window's frame hints (also those the window manager reads of its own) and
// guards it against close requests it must refuse.
void ApplyFrame(QWidget* w, const WindowFrame& f);
// A close request from the window manager on `w` is refused; when `instead` is given
// it runs in place of the close.
void RefuseClose(QWidget* w, std::function<void()> instead = {});

}  // namespace qv::ui
