// The game's windows wear the desktop's own style, with one change: the few standard
// pictures the start-up windows show (the information strip's close, maximise and
// minimise buttons, the menu bar's arrow for menus that do not fit) are drawn by the
// game when they are painted, instead of being read from the style's picture files
// as the windows are made, which loaded every image plugin at start.
// It wraps the style the application chose (the desktop's, or the one the player
// asked for with -style or QT_STYLE_OVERRIDE).
#pragma once

#include <QProxyStyle>

namespace qv::ui {

class GameStyle : public QProxyStyle {
public:
    // Takes the base style over; without one, the desktop's own.
    explicit GameStyle(QStyle* base = nullptr) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// The picture the game draws for a standard one, or a null icon for the others.
QIcon DrawnStandardIcon(QStyle::StandardPixmap icon);

}  // namespace qv::ui
