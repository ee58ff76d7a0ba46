// A window of the window list whose contents are not fitted yet: it has its name and
// caption so numbering, hiding and restoring work. A command window of this kind
// ignores requests to open, so its button does nothing visible.
#pragma once

#include <QDialog>

namespace qv::ui {

class PlaceholderWindow : public QDialog {
    Q_OBJECT
public:
    PlaceholderWindow(int id, bool commandWindow, QWidget* parent = nullptr);
    bool IsCommandWindow() const { return commandWindow_; }

private:
    bool commandWindow_;
};

}  // namespace qv::ui
