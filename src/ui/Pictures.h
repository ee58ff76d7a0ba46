// A picture a window shows only now and then (the menu's pointing hand, its broken
// bar) is read the first time it shows, not while the window is made at start.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <functional>
#include <string>

namespace qv::ui {

// The label is given its picture the first time it shows.
void PictureOnFirstShow(QLabel* label, std::function<QPixmap()> picture);

// One of the game's own pictures, all of them bitmaps: read as such, without asking
// every image plugin whether it knows the file (which loads them all). A missing or
// unreadable file gives a null image.
QImage ReadBitmap(const std::string& path);

}  // namespace qv::ui
