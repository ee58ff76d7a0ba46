// Window geometry is laid out in twips (1440 to the logical inch) and turned into
// pixels through the screen's logical DPI, so the layout scales on large screens.
// On top of that the player's scale factor (1x to 3x) enlarges the whole
// window set at once; it is fixed before the windows are made.
#pragma once

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>

namespace qv::ui {

// The factor the window set is scaled by (1 until chosen).
double LayoutScale();
void SetLayoutScale(double factor);
// The factors the window set may be scaled by, smallest first.
inline constexpr double kLayoutScales[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
// The factor a player's setting names ("1.25", "1.5x", ...), or 0 when it names none
// of the factors above.
double AskedLayoutScale(const char* asked);
// The factor asked for (QUARVESK_SCALE, or later a setting), or else the largest of
// the factors that keeps the window set on a screen of that many pixels.
double ChooseLayoutScale(const char* asked, int screenWidth, int screenHeight, double dpi);
// The twips the window set spans at factor 1.
inline constexpr int kLayoutWidthTwips = 14700, kLayoutHeightTwips = 10000;

inline double PixelsPerTwip() {
    QScreen* s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return dpi / 1440.0 * LayoutScale();
}
// A font of the game's windows at a size in points, enlarged with the window set.
QFont ScaledFont(const QString& family, double points, bool bold = false);
inline int Tw(int twips) {
    return static_cast<int>(twips * PixelsPerTwip() + 0.5);
}
inline int ToTwips(int pixels) {
    return static_cast<int>(pixels / PixelsPerTwip() + 0.5);
}
inline QSize TwSize(int w, int h) {
    return {Tw(w), Tw(h)};
}
inline QRect TwRect(int x, int y, int w, int h) {
    return {Tw(x), Tw(y), Tw(w), Tw(h)};
}

// A label with its text at a place of its parent (Qt's parent owns it).
QLabel* PlacedLabel(const QString& text, QWidget* parent, const QRect& r);

// The 16-colour palette: 0 black .. 15 white.
QColor PaletteColour(int index);
// A colour stored as red + green*256 + blue*65536.
QColor StoredColour(long value);
// A message text for a Qt label: the game's two-character line break becomes one.
QString MessageText(const std::string& text);

}  // namespace qv::ui
