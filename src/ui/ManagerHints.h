// What the window manager is told each window offers. Qt's own hints leave a window
// without a control box open to the manager's close, minimise and maximise; here
// every window says it offers only what it has: a close box where it has one, a
// minimise box on the panel, a maximise only on the window the manager makes cover
// the screen (the Motif hints that most X11 managers read). The other windows
// outside the task bar also name themselves tool palettes, which managers that go by
// the window's kind alone (openbox among them) take to have no minimise or maximise.
#pragma once

#include <QWidget>
#include <cstdint>

#include "ui/WindowFlags.h"

namespace qv::ui {

// The Motif hints of a window, as the manager reads them.
struct MotifHints {
    static constexpr uint32_t kFunctions = 1, kDecorations = 2;  // which fields count
    static constexpr uint32_t kResize = 2, kMove = 4, kMinimise = 8, kMaximise = 16, kClose = 32;
    static constexpr uint32_t kBorder = 2, kResizeHandles = 4, kTitle = 8, kMenu = 16, kMinimiseBox = 32;
    uint32_t flags = 0;
    uint32_t functions = 0;
    uint32_t decorations = 0;
    // A palette of tools rather than a window of its own.
    bool palette = false;
};

// The hints of a window framed as `f`; `sizeable` when the player may resize it.
MotifHints MotifHintsOf(const WindowFrame& f, bool sizeable);
// From now on `w` tells the manager the hints of frame `f` whenever it is made or
// shown (to an X11 manager; elsewhere nothing is sent).
void TellManagerWhenShown(QWidget* w, const WindowFrame& f);

}  // namespace qv::ui
