#include "ui/PlaceholderWindow.h"

#include <algorithm>

#include "core/Windows.h"
#include "ui/Twips.h"
#include "ui/WindowFlags.h"

namespace qv::ui {

PlaceholderWindow::PlaceholderWindow(int id, bool commandWindow, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      commandWindow_(commandWindow) {
    setObjectName(WindowName(id));
    setWindowTitle(WindowCaption(id));
    // The library computer's box has about the size of its six buttons; every box
    // is wide enough for its caption.
    const QSize size = id == frmCOM ? TwSize(2100, 2400) : TwSize(3000, 1500);
    resize(std::max(size.width(), TitleWidth(windowTitle(), false)), size.height());
}

}  // namespace qv::ui
