// A picture a window shows only now and then (the menu's pointing hand, its broken
// bar) is read the first time it shows, not while the window is made at start.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <functional>

namespace qv::ui {

// The label is given its picture the first time it shows.
void PictureOnFirstShow(QLabel* label, std::function<QPixmap()> picture);

}  // namespace qv::ui
