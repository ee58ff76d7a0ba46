#include "ui/WindowFlags.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QObject>
#include <algorithm>

#include "core/Windows.h"
#include "ui/ManagerHints.h"

namespace qv::ui {
namespace {

// Eats the close requests of its window (the game itself only ever hides it).
class CloseGuard : public QObject {
public:
    CloseGuard(QWidget* w, std::function<void()> instead) : QObject(w), instead_(std::move(instead)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Close) return false;
        e->ignore();
        if (instead_) instead_();
        return true;
    }

private:
    std::function<void()> instead_;
};

WindowFrame Framed(bool closeBox, bool taskBar = false) {
    WindowFrame f;
    f.closeBox = closeBox;
    f.taskBar = taskBar;
    return f;
}

WindowFrame Borderless() {
    WindowFrame f;
    f.border = false;
    f.closeBox = false;
    return f;
}

}  // namespace

// The manager draws titles in a font of its own; the desktop's small bold sans
// stands in for it. The caption is centred, so the boxes right of it (close, and on
// the task-bar window minimise and maximise) need their room on both sides of it;
// the sizes are those of openbox's usual theme.
namespace {

QFont TitleFont(bool bold) {
    QFont font("Sans");
    font.setPointSizeF(8);
    font.setBold(bold);
    return font;
}

// The caption's width with the boxes on both sides, for text of that height.
int TitleSpan(int advance, int height, bool taskBar) {
    const int box = height + 3, edge = height - 2;
    const int right = edge + (taskBar ? 3 : 1) * box;
    return advance + 2 * right + 2;
}

}  // namespace

int TitleWidth(const QString& caption, bool taskBar) {
    const QFontMetrics m(TitleFont(true));
    return TitleSpan(m.horizontalAdvance(caption), m.height(), taskBar);
}

// The bold face is a font file of its own, read only for this. The regular face is
// in use already: a caption it shows with room for bold to run a quarter wider (and
// taller by two pixels) surely fits without reading the bold one.
int WidthForTitle(int width, const QString& caption, bool taskBar) {
    const QFontMetrics m(TitleFont(false));
    if (TitleSpan(m.horizontalAdvance(caption) * 5 / 4, m.height() + 2, taskBar) <= width) return width;
    return std::max(width, TitleWidth(caption, taskBar));
}

WindowFrame FrameOf(int id) {
    switch (id) {
        case frmCommands: {
            WindowFrame f = Framed(false, true);  // the program's own entry in the task bar
            f.minimise = true;
            return f;
        }
        case frmOutput:
        case frmCOM:
        case frmGalaxy:
        case frmStatus:
        case frmTOR:
        case frmPHA:
        case frmSHE:
        case frmDifficulty:
        case frmNAV:
        case frmPRO:
        case frmSSControl:
        case frmSolarSystem:
        case frmTargetCalculator: return Framed(false);
        case frmSRSInfo: {
            WindowFrame f = Framed(false);
            f.closeHides = true;
            return f;
        }
        case frmBars:
        case frmDES:
        case frmInfo:
        case frmBackground: return Borderless();  // the background covers the screen by its own size
        case frmShip: {
            WindowFrame f = Borderless();
            f.maximised = true;
            return f;
        }
        case frmMenu:  // its close box acts as "&Close" or "E&xit"
            return Framed(true, false);
        default:  // the scan, the reports, the options, the transfer, the selection grid: their close box hides them
            return Framed(true);
    }
}

void ApplyFrame(QWidget* w, const WindowFrame& f) {
    Qt::WindowFlags flags = w->windowFlags();
    const Qt::WindowType type = w->windowType();
    if (!f.taskBar && (type == Qt::Window || type == Qt::Dialog)) flags = (flags & ~Qt::WindowType_Mask) | Qt::Tool;
    const Qt::WindowFlags boxes = Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowContextHelpButtonHint;
    if (!f.border) {
        // Any box left over would bring the frame back.
        flags &= ~(boxes | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        flags |= Qt::FramelessWindowHint;
    } else if (!f.closeBox) {
        flags &= ~boxes;
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (f.minimise) flags |= Qt::WindowMinimizeButtonHint;
    }
    if (flags != w->windowFlags()) {
        const bool shown = w->isVisible();
        w->setWindowFlags(flags);
        if (shown) w->show();
    }
    if (!f.closeBox && !f.closeHides) RefuseClose(w);
    TellManagerWhenShown(w, f);
}

void RefuseClose(QWidget* w, std::function<void()> instead) {
    w->installEventFilter(new CloseGuard(w, std::move(instead)));
}

}  // namespace qv::ui
