#include "ui/ManagerHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <cstdlib>
#include <cstring>

#ifdef QV_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace qv::ui {
namespace {

#ifdef QV_HAVE_XCB
// The four names the hints use, asked of the server once for all windows (each
// question is a wait for its answer) and kept for as long as the connection lasts.
struct HintAtoms {
    xcb_atom_t toolbar = XCB_ATOM_NONE, utility = XCB_ATOM_NONE, type = XCB_ATOM_NONE, motif = XCB_ATOM_NONE;
};

const HintAtoms& AtomsOf(xcb_connection_t* c) {
    static xcb_connection_t* asked = nullptr;
    static HintAtoms atoms;
    if (asked == c) return atoms;
    const char* const names[] = {"_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE",
                                 "_MOTIF_WM_HINTS"};
    xcb_atom_t* const into[] = {&atoms.toolbar, &atoms.utility, &atoms.type, &atoms.motif};
    xcb_intern_atom_cookie_t cookies[4];
    for (int i = 0; i < 4; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    for (int i = 0; i < 4; ++i) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, cookies[i], nullptr);
        *into[i] = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
    }
    asked = c;
    return atoms;
}

// The kind goes first: a manager that has already framed the window reads its kind
// again when the Motif hints change.
void Send(QWidget* w, const MotifHints& h) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !w->internalWinId()) return;
    xcb_connection_t* c = x11->connection();
    const HintAtoms& atoms = AtomsOf(c);
    const auto id = static_cast<xcb_window_t>(w->internalWinId());
    if (h.palette) {
        const xcb_atom_t kinds[] = {atoms.toolbar, atoms.utility};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atoms.type, XCB_ATOM_ATOM, 32, 2, kinds);
    }
    const uint32_t motif[] = {h.flags, h.functions, h.decorations, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atoms.motif, atoms.motif, 32, 5, motif);
    xcb_flush(c);
}
#else
void Send(QWidget*, const MotifHints&) {}
#endif

// Qt writes its own hints when it makes the native window and when the flags
// change; these follow each time the window is made and each time it is shown.
class HintsTeller : public QObject {
public:
    HintsTeller(QWidget* w, const MotifHints& h) : QObject(w), w_(w), hints_(h) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_ && (e->type() == QEvent::WinIdChange || e->type() == QEvent::ShowToParent)) Send(w_, hints_);
        return false;
    }

private:
    QWidget* w_;
    MotifHints hints_;
};

}  // namespace

MotifHints MotifHintsOf(const WindowFrame& f, bool sizeable) {
    MotifHints h;
    h.flags = MotifHints::kFunctions | MotifHints::kDecorations;
    h.functions = MotifHints::kMove;
    if (f.border) h.decorations = MotifHints::kBorder | MotifHints::kTitle;
    if (sizeable) {
        h.functions |= MotifHints::kResize;
        if (f.border) h.decorations |= MotifHints::kResizeHandles;
    }
    if (f.closeBox) {
        h.functions |= MotifHints::kClose;
        if (f.border) h.decorations |= MotifHints::kMenu;
    }
    if (f.minimise) {
        h.functions |= MotifHints::kMinimise;
        if (f.border) h.decorations |= MotifHints::kMinimiseBox;
    }
    if (f.maximised) h.functions |= MotifHints::kMaximise;
    h.palette = !f.taskBar && !f.maximised;
    return h;
}

void TellManagerWhenShown(QWidget* w, const WindowFrame& f) {
    const bool sizeable = w->minimumSize() != w->maximumSize();
    const MotifHints h = MotifHintsOf(f, sizeable);
    w->installEventFilter(new HintsTeller(w, h));
    if (w->isVisible()) Send(w, h);
}

}  // namespace qv::ui
