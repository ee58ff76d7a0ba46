// Window geometry is laid out in twips (1440 to the logical inch) and turned into
// pixels through the screen's logical DPI, so the layout scales on large screens.
#pragma once

#include <QGuiApplication>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>

namespace qv::ui {

inline double PixelsPerTwip() {
    QScreen* s = QGuiApplication::primaryScreen();
    double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return dpi / 1440.0;
}
inline int Tw(int twips) { return static_cast<int>(twips * PixelsPerTwip() + 0.5); }
inline int ToTwips(int pixels) { return static_cast<int>(pixels / PixelsPerTwip() + 0.5); }
inline QSize TwSize(int w, int h) { return {Tw(w), Tw(h)}; }
inline QRect TwRect(int x, int y, int w, int h) { return {Tw(x), Tw(y), Tw(w), Tw(h)}; }

// A label with its text at a place of its parent (Qt's parent owns it).
QLabel* PlacedLabel(const QString& text, QWidget* parent, const QRect& r);

// The 16-colour palette: 0 black .. 15 white.
QColor PaletteColour(int index);
// A colour stored as red + green*256 + blue*65536.
QColor StoredColour(long value);
// A message text for a Qt label: the game's two-character line break becomes one.
QString MessageText(const std::string& text);

}  // namespace qv::ui
