#include "ui/PlaceholderWindow.h"

#include "core/Windows.h"
#include "ui/Twips.h"

namespace qv::ui {

PlaceholderWindow::PlaceholderWindow(int id, bool commandWindow, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      commandWindow_(commandWindow) {
    setObjectName(WindowName(id));
    setWindowTitle(WindowCaption(id));
    resize(TwSize(3000, 1500));
}

}  // namespace qv::ui

