// Picture drawing: every bitmap is painted with QPainter (or pixel by pixel)
// on a black canvas and saved as a 24-bit BMP.

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <tuple>

#include "gen_assets.h"

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The drawing functions for these cells use fixed coordinates around the centre 16,16, so changing
// this number alone would resize the cells but not the art in them.
constexpr int kCell = 32;

// The 32-bit format matters beyond the painter: the per-pixel functions below cast scan lines to
// QRgb. Translucent paint blends with the black laid down here.
QImage canvas(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

QColor alpha(QColor c, int a) {
    c.setAlpha(a);
    return c;
}

// Blend from a to b (t = 0..1).
QColor mix(const QColor& a, const QColor& b, double t) {
    // Callers rely on this limit. The default case of planetSurface passes (n - 0.2) * 1.6, which
    // is negative for n below 0.2; without the clamp the channels could leave the range between a
    // and b. The result is opaque, whatever alpha a and b had.
    t = std::clamp(t, 0.0, 1.0);
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// Paints one cell of a strip: the painter is moved to the cell's corner and
// clipped to it, so each drawing function works in local 0..size coordinates.
void paintCell(QPainter& p, int index, int size, const std::function<void(QPainter&)>& draw, int columns = 1 << 30) {
    // Drawing functions change pen, brush, hints and transform freely and do not put them back.
    // The save and restore pair keeps that from leaking into the next cell.
    p.save();
    // With 9 columns of 16 pixels, index 11 lands in column 2 of row 1, at 32,16. The huge default
    // for columns keeps the row at 0, which gives a single strip.
    p.translate((index % columns) * size, (index / columns) * size);
    // Set after the translation, so the rectangle is in the cell's own coordinates. It cuts off
    // glows and lines that reach past the edge, which would otherwise show in the neighbouring
    // cell.
    p.setClipRect(0, 0, size, size);
    draw(p);
    p.restore();
}

// A few faint dots of background stars.
void faintStars(QPainter& p, uint32_t seed, int count, int maxBright, int size = kCell) {
    // The same seed gives the same stars on each call. The minimized icon's frames depend on this:
    // their stars stand still while the ship turns.
    Rng r(seed);
    for (int i = 0; i < count; ++i) {
        const int v = int(r.range(maxBright * 0.4, maxBright));
        // For a 32-pixel cell the positions run from 1 to 29, so no star touches the border.
        const int x = int(r.range(1, size - 2)), y = int(r.range(1, size - 2));
        p.fillRect(QRect(x, y, 1, 1), QColor(v, v, std::min(255, v + 10)));
    }
}

// ------------------------------------------------------------------ ships

// The player's ship seen from above, facing right: saucer, hull and two nacelles.
void playerShip(QPainter& p) {
    // The parts are painted from back to front, each covering the joints of those before it. The
    // ship is built around 16,16, and callers turn and scale it about that point.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor edge(80, 85, 100);

    // Pylons joining nacelles to the hull.
    p.setPen(QPen(QColor(150, 155, 168), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 8), QPointF(11, 14));
    p.drawLine(QPointF(9, 24), QPointF(11, 18));

    // Nacelles with a blue glow strip and red front collectors.
    for (const double y : {4.5, 23.5}) {
        // Gradient ends are painter coordinates, not relative to the shape, so each nacelle needs
        // its own. The two mirror each other about y 16: they span 4.5 to 8.5 and 23.5 to 27.5.
        QLinearGradient g(0, y, 0, y + 4);
        g.setColorAt(0, QColor(235, 238, 245));
        g.setColorAt(1, QColor(150, 155, 168));
        p.setPen(QPen(edge, 0.8));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(1.5, y, 15.5, 4), 2, 2);
        p.setPen(QPen(QColor(90, 170, 255), 1.2));
        p.drawLine(QPointF(3.5, y + 2), QPointF(13.5, y + 2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 70, 50));
        p.drawEllipse(QPointF(15.6, y + 2), 1.5, 1.5);
    }

    // Secondary hull and neck.
    QLinearGradient hg(0, 12.7, 0, 19.3);
    hg.setColorAt(0, QColor(240, 242, 248));
    hg.setColorAt(1, QColor(140, 145, 158));
    p.setPen(QPen(edge, 0.8));
    p.setBrush(hg);
    p.drawEllipse(QPointF(10.5, 16), 6.8, 3.3);
    p.drawPolygon(QPolygonF({QPointF(14, 14.6), QPointF(18.5, 14.2), QPointF(18.5, 17.8), QPointF(14, 17.4)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 190, 90));
    p.drawEllipse(QPointF(16.6, 16), 1.0, 1.0);

    // Primary saucer.
    QRadialGradient sg(QPointF(22.5, 16), 8.4, QPointF(20.5, 13.5));
    // The focal point lies up and to the left of the centre, which makes the disc look domed and
    // lit from there. It is part of the drawing, so the light turns with the ship when a caller
    // rotates the painter.
    sg.setColorAt(0, QColor(255, 255, 255));
    sg.setColorAt(0.75, QColor(208, 212, 222));
    sg.setColorAt(1, QColor(150, 155, 170));
    p.setPen(QPen(edge, 0.9));
    p.setBrush(sg);
    p.drawEllipse(QPointF(22.5, 16), 8.4, 8.4);
    p.setPen(QPen(QColor(150, 155, 172), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(22.5, 16), 5.0, 5.0);
    p.setPen(QPen(QColor(120, 125, 145), 0.7));
    p.setBrush(QColor(235, 240, 255));
    p.drawEllipse(QPointF(22.5, 16), 1.9, 1.9);
}

// Colours of one side. Warship and starbase take the same palette, so changing one entry recolours
// both.
struct Palette {
    QColor fill, dark, light, edge, glow;
};

const Palette kRed{QColor(190, 28, 28), QColor(95, 8, 8), QColor(255, 120, 100), QColor(255, 70, 60),
                   QColor(255, 190, 70)};
const Palette kGreen{QColor(30, 160, 50), QColor(8, 80, 20), QColor(150, 255, 150), QColor(80, 235, 95),
                     QColor(220, 255, 120)};

// The enemy warship: an angular arrowhead with swept wings, nose pointing left.
QPolygonF warshipOutline() {
    // Shared by the plain and the decloaked ship, so that both keep the same silhouette. The
    // points go once round the hull, starting at the nose.
    return QPolygonF({QPointF(2.5, 16), QPointF(11, 12.5), QPointF(17, 4.0), QPointF(29.5, 2.0), QPointF(24.5, 11),
                      QPointF(29.5, 13.5), QPointF(29.5, 18.5), QPointF(24.5, 21), QPointF(29.5, 30.0),
                      QPointF(17, 28.0), QPointF(11, 19.5)});
}

void warship(QPainter& p, const Palette& c) {
    p.setRenderHint(QPainter::Antialiasing);
    // Shrinks about the centre 16,16, since painter transforms reach the points in reverse order
    // of the calls. The nose moves from x 2.5 to about 3.3, which leaves room for the outline's
    // pen inside the cell.
    p.translate(16, 16);
    p.scale(0.94, 0.94);
    p.translate(-16, -16);
    // Darkest at y 16, half way between the ends, so the spine painted there in the plain fill
    // colour stands out.
    QLinearGradient g(0, 2, 0, 30);
    g.setColorAt(0, c.fill);
    g.setColorAt(0.5, c.dark);
    g.setColorAt(1, c.fill);
    p.setPen(QPen(c.edge, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPolygon(warshipOutline());

    // Spine and wing struts.
    p.setPen(QPen(c.light, 1.0));
    p.setBrush(c.fill);
    p.drawPolygon(QPolygonF({QPointF(5, 16), QPointF(13, 14), QPointF(27, 14.5), QPointF(27, 17.5), QPointF(13, 18)}));
    p.setPen(QPen(c.light, 0.9));
    p.drawLine(QPointF(13, 14), QPointF(26, 4));
    p.drawLine(QPointF(13, 18), QPointF(26, 28));

    // Cockpit and engine glow.
    p.setPen(Qt::NoPen);
    p.setBrush(c.glow);
    p.drawEllipse(QPointF(9.5, 16), 2.2, 1.3);
    p.drawRect(QRectF(28.5, 14.5, 2.5, 3));
}

// Enemy ship caught decloaking: ghostly purple outline with stars showing through.
void decloakedShip(QPainter& p) {
    // Painted before the hull, whose fill is translucent and lets the dots through, and before the
    // scaling, so that they stay on whole pixels.
    faintStars(p, 909, 6, 150);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(16, 16);
    p.scale(0.94, 0.94);
    p.translate(-16, -16);
    const QPolygonF outline = warshipOutline();
    p.setPen(QPen(QColor(150, 80, 220, 110), 1.0));
    p.setBrush(Qt::NoBrush);
    // An unfilled copy, shifted a little and fainter, gives the doubled edge behind the real
    // outline.
    p.drawPolygon(outline.translated(1.2, 0.8));
    p.setPen(QPen(QColor(200, 130, 255), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(130, 50, 200, 95));
    p.drawPolygon(outline);
    p.setPen(QPen(QColor(200, 130, 255, 150), 0.8, Qt::DotLine));
    p.drawLine(QPointF(5, 16), QPointF(27, 16));
    p.drawLine(QPointF(13, 14), QPointF(26, 4));
    p.drawLine(QPointF(13, 18), QPointF(26, 28));
}

// -------------------------------------------------------- stars, stations

// A star with a glowing core and tapered rays.
void star(QPainter& p, QColor core, QColor body, QColor ray, double glowAlpha) {
    // Built in three layers: a soft glow, the rays over it, then the body. glowAlpha is the
    // opacity of the glow's centre, from 0 to 255.
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16);
    QRadialGradient glow(c, 15);
    glow.setColorAt(0, alpha(body, int(glowAlpha)));
    glow.setColorAt(1, alpha(body, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 15, 15);

    p.setBrush(ray);
    for (int i = 0; i < 8; ++i) {
        // Eight rays 45 degrees apart. Even ones lie along the axes and are 15 long, reaching 31
        // at most and so staying in the cell; odd ones are the shorter diagonals.
        const double a = i * kPi / 4.0;
        const double len = (i % 2 == 0) ? 15.0 : 10.0;
        const double w = (i % 2 == 0) ? 1.6 : 1.1;
        const QPointF dir(std::cos(a), std::sin(a)), side(-std::sin(a), std::cos(a));
        // A triangle with its base 4 from the centre and its tip at len; side is dir turned by a
        // right angle and gives the base its width. The body, 6.5 in radius, later hides the base.
        p.drawPolygon(QPolygonF({c + dir * 4.0 + side * w, c + dir * len, c + dir * 4.0 - side * w}));
    }

    QRadialGradient g(c, 6.5, c - QPointF(1.5, 1.5));
    g.setColorAt(0, core);
    g.setColorAt(0.55, body);
    g.setColorAt(1, body.darker(140));
    p.setBrush(g);
    p.drawEllipse(c, 6.5, 6.5);
}

// Unvisited star system: bright yellow star.
void starUnvisited(QPainter& p) {
    star(p, QColor(255, 255, 235), QColor(255, 215, 40), QColor(255, 235, 120), 140);
}

// Visited star system: dimmer orange star circled by an orbit ring and planet.
void starVisited(QPainter& p) {
    star(p, QColor(255, 210, 150), QColor(210, 110, 30), QColor(190, 110, 50), 70);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 190, 255), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 220, 255));
    // The planet uses the ring's radius of 13.5, so it sits on the line. With y growing downwards,
    // the angle -0.7 puts it at the upper right, near 26.3,7.3.
    p.drawEllipse(QPointF(16 + 13.5 * std::cos(-0.7), 16 + 13.5 * std::sin(-0.7)), 2.2, 2.2);
}

// Friendly starbase: round cyan station with spokes and docking arms.
void friendlyStarbase(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(16, 16);
    p.setPen(QPen(QColor(70, 150, 230), 2.2, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2.0;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * 4.0, c + d * 15.0);
    }
    // The same circle is stroked twice, wide and dark here, then thin and light, which leaves a
    // bright ring with dark borders.
    p.setPen(QPen(QColor(30, 100, 200), 3.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 10.5, 10.5);
    p.setPen(QPen(QColor(150, 230, 255), 1.0));
    p.drawEllipse(c, 10.5, 10.5);

    // Docking pods at the diagonals.
    p.setPen(QPen(QColor(20, 70, 150), 0.8));
    p.setBrush(QColor(120, 220, 255));
    for (int i = 0; i < 4; ++i) {
        // Starts at 45 degrees, so the pods sit on the ring half way between the arms.
        const double a = kPi / 4.0 + i * kPi / 2.0;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 10.5, 2.3, 2.3);
    }
    // Arm tips.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 250, 255));
    for (int i = 0; i < 4; ++i) {
        const double a = i * kPi / 2.0;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 14.5, 1.2, 1.2);
    }

    QRadialGradient g(c, 5.5, c - QPointF(1.5, 1.5));
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.5, QColor(100, 220, 255));
    g.setColorAt(1, QColor(30, 110, 210));
    p.setPen(QPen(QColor(20, 60, 140), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, 5.5, 5.5);
}

// Enemy style starbase: spiked hexagonal fortress in the given colours.
void enemyStarbase(QPainter& p, const Palette& c) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF ctr(16, 16);
    p.setPen(QPen(c.edge, 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(c.dark);
    for (int i = 0; i < 6; ++i) {
        // The spikes start at 30 degrees and the hexagon's corners at 0, so each spike rises from
        // the middle of a side. Its base lies 6.5 from the centre, inside the hexagon's sides at
        // about 7.8, and disappears when the hexagon is painted over it.
        const double a = kPi / 6.0 + i * kPi / 3.0;
        auto at = [&](double ang, double r) { return ctr + QPointF(std::cos(ang), std::sin(ang)) * r; };
        p.drawPolygon(QPolygonF({at(a - 0.42, 6.5), at(a, 15.2), at(a + 0.42, 6.5)}));
    }
    QPolygonF hex;
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3.0;
        hex << ctr + QPointF(std::cos(a), std::sin(a)) * 9.0;
    }
    QLinearGradient g(0, 7, 0, 25);
    g.setColorAt(0, c.light);
    g.setColorAt(0.5, c.fill);
    g.setColorAt(1, c.dark);
    p.setPen(QPen(c.edge, 1.1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(g);
    p.drawPolygon(hex);
    p.setPen(QPen(c.dark, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(ctr, 5.5, 5.5);

    QRadialGradient core(ctr, 3.6);
    core.setColorAt(0, QColor(255, 255, 230));
    core.setColorAt(0.5, c.glow);
    core.setColorAt(1, c.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(core);
    p.drawEllipse(ctr, 3.6, 3.6);
}

// ------------------------------------------------------------ other cells

// Empty space: black with two faint stars.
void emptySpace(QPainter& p) {
    // The black comes from the canvas; this function does not clear the cell.
    p.fillRect(QRect(7, 9, 1, 1), QColor(95, 95, 110));
    p.fillRect(QRect(23, 22, 1, 1), QColor(70, 70, 80));
}

// Sensor glitch: grey static with a bright question mark.
void sensorGlitch(QPainter& p) {
    Rng r(1010);
    for (int y = 0; y < kCell; ++y) {
        // Drawn once per row, so about one row in eight is brightened over its whole width.
        const bool streak = r.uni() < 0.12;
        for (int x = 0; x < kCell; ++x) {
            // The product of two random numbers leans towards dark values: on average a quarter of
            // 170, about 42. A streak lifts the top value from 169 to 229.
            int v = int(r.uni() * r.uni() * 170);
            if (streak) v = std::min(255, v + 60);
            p.fillRect(QRect(x, y, 1, 1), QColor(v, v, v + (v < 235 ? 20 : 0)));
        }
    }
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(26);
    QPainterPath path;
    path.addText(0, 0, f, "?");
    const QRectF b = path.boundingRect();
    // The text was laid out from the baseline, so its real bounding box is measured and moved to
    // the centre. This keeps the mark centred whatever the font's own spacing is.
    path.translate(16 - b.center().x(), 16 - b.center().y());
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is 3 wide and centred on the edge of the glyph. The yellow fill painted next
    // covers its inner half, and about 1.5 pixels of black remain around the mark.
    p.setPen(QPen(Qt::black, 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 80));
    p.drawPath(path);
}

// Out of range / unknown: dark grey cell with diagonal hatching.
void outOfRange(QPainter& p) {
    p.fillRect(QRect(0, 0, kCell, kCell), QColor(38, 38, 42));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(78, 78, 84), 1.0));
    // Each line climbs from the bottom edge to the top, 32 pixels to the right. Starting at -32 is
    // what fills the upper left corner; the cell's clip removes the parts outside.
    for (int k = -kCell; k < kCell; k += 5) p.drawLine(k, kCell, k + kCell, 0);
    p.setPen(QColor(60, 60, 66));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline is drawn one pixel wider and higher than the given size, so 31 reaches
    // the last row and column of the cell.
    p.drawRect(0, 0, kCell - 1, kCell - 1);
}

// The assimilating race's vessel: a large dark green cube covered in circuitry.
void assimilatorCube(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // Six outer corners and the middle, where the three visible faces meet. Each face names its
    // corners in order round its edge, which the plating lines below depend on.
    const QPointF top(16, 2), ur(29, 9), lr(29, 23.5), bot(16, 30.5), ll(3, 23.5), ul(3, 9), mid(16, 16);
    struct Face {
        QPointF a, b, c, d;  // a->b and a->d span the face
        QColor fill;
    };
    const Face faces[] = {
        {ul, top, ur, mid, QColor(30, 80, 30)},
        {ul, mid, bot, ll, QColor(16, 52, 16)},
        {mid, ur, lr, bot, QColor(8, 34, 8)},
    };
    for (const Face& f : faces) {
        p.setPen(Qt::NoPen);
        p.setBrush(f.fill);
        p.drawPolygon(QPolygonF({f.a, f.b, f.c, f.d}));
        // Grid of plating lines.
        p.setPen(QPen(QColor(70, 150, 70, 150), 0.7));
        for (int i = 1; i < 4; ++i) {
            const double t = i / 4.0;
            // Joins points at the same fraction of opposite edges: t is 0.25, 0.5 and 0.75, so a
            // face is divided into four by four plates.
            p.drawLine(f.a + (f.b - f.a) * t, f.d + (f.c - f.d) * t);
            p.drawLine(f.a + (f.d - f.a) * t, f.b + (f.c - f.b) * t);
        }
    }
    // A few lit nodes.
    Rng r(1212);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const Face& f = faces[i % 3];
        // Both fractions come out as 0.25, 0.5 or 0.75, so each node lies on a crossing of the
        // plating lines. Taking i % 3 gives each face three nodes; two of them may fall on the
        // same crossing.
        const double u = (1 + int(r.uni() * 3)) / 4.0, v = (1 + int(r.uni() * 3)) / 4.0;
        const QPointF pt = f.a + (f.b - f.a) * u + (f.d - f.a) * v;
        p.setBrush(QColor(140, 255, 120));
        p.drawEllipse(pt, 0.9, 0.9);
    }
    p.setPen(QPen(QColor(90, 190, 90), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({top, ur, lr, bot, ll, ul}));
    p.drawLine(mid, ul);
    p.drawLine(mid, ur);
    p.drawLine(mid, bot);
}

// ---------------------------------------------------------------- pictures

// ICONS.BMP: the 13 short range scan symbols in one strip.
QImage iconsStrip() {
    // The place in this list is the cell's place in the strip: sensorGlitch is entry 10 and starts
    // at x 320. Inserting an entry moves the symbols after it, so new ones belong at the end.
    const std::function<void(QPainter&)> cells[] = {
        emptySpace,
        playerShip,
        [](QPainter& p) { warship(p, kRed); },
        [](QPainter& p) { warship(p, kGreen); },
        starUnvisited,
        starVisited,
        friendlyStarbase,
        [](QPainter& p) { enemyStarbase(p, kRed); },
        [](QPainter& p) { enemyStarbase(p, kGreen); },
        decloakedShip,
        sensorGlitch,
        outOfRange,
        assimilatorCube,
    };
    // Counted from the list, so the picture grows with it; 13 cells make 416 pixels.
    const int n = int(std::size(cells));
    QImage img = canvas(kCell * n, kCell);
    QPainter p(&img);
    for (int i = 0; i < n; ++i) paintCell(p, i, kCell, cells[i]);
    return img;
}

// MISCSHIP.BMP: the player's ship facing right, left, up and down.
QImage miscShips() {
    // Painter angles turn clockwise on screen because y grows downwards, so -90 makes the ship
    // that faces right face up.
    const double angles[] = {0, 180, -90, 90};
    QImage img = canvas(kCell * 4, kCell);
    QPainter p(&img);
    for (int i = 0; i < 4; ++i) {
        paintCell(p, i, kCell, [&](QPainter& q) {
            q.translate(16, 16);
            q.rotate(angles[i]);
            q.translate(-16, -16);
            playerShip(q);
        });
    }
    return img;
}

// Three stages of heat, from the brightest to the darkest.
struct Scheme {
    QColor hot, mid, cool;
};

// torpedoGrid uses each entry twice: entry 1 colours the balls of row 1 and the explosions of row
// 5.
const Scheme kSchemes[4] = {
    {QColor(255, 250, 200), QColor(255, 150, 30), QColor(170, 40, 0)},    // class 1: orange
    {QColor(220, 240, 255), QColor(60, 140, 255), QColor(10, 30, 160)},   // class 2: blue
    {QColor(255, 255, 255), QColor(215, 220, 240), QColor(90, 95, 130)},  // class 2: white
    {QColor(255, 220, 200), QColor(255, 40, 30), QColor(120, 0, 0)},      // red
};

// One frame of a pulsing torpedo ball in a 16x16 cell.
void torpedoFrame(QPainter& p, const Scheme& s, int frame) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(8, 8);
    // Nine frames make one full swing of the sine, so the frame after the last would equal the
    // first and the pulse loops without a jump. The radius swings between 3.0 and 6.2.
    const double phase = frame * 2.0 * kPi / 9.0;
    const double r = 4.6 + 1.6 * std::sin(phase);

    QRadialGradient glow(c, 7.8);
    glow.setColorAt(0, alpha(s.mid, 200));
    glow.setColorAt(0.6, alpha(s.cool, 90));
    glow.setColorAt(1, alpha(s.cool, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 7.8, 7.8);

    // Four rotating sparkle spikes.
    p.setPen(QPen(alpha(mix(s.hot, s.mid, 0.4), 210), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        // The spikes turn 10 degrees a frame, 90 degrees in nine frames. As they stand 90 degrees
        // apart, each then takes the place of the next, and the loop closes here too.
        const double a = frame * kPi / 18.0 + i * kPi / 2.0;
        const QPointF d(std::cos(a), std::sin(a));
        // The limit of 7.5 keeps the tips inside the 16-pixel cell: at the widest radius, 6.2 +
        // 2.5 would reach 8.7.
        p.drawLine(c + d * (r * 0.6), c + d * std::min(7.5, r + 2.5));
    }

    QRadialGradient g(c, r, c - QPointF(0.8, 0.8));
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.35, s.hot);
    g.setColorAt(0.75, s.mid);
    g.setColorAt(1, alpha(s.mid, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// One frame of an explosion growing and fading in a 16x16 cell: a cluster of
// fiery puffs cooling from white through the scheme's colours, with sparks.
void explosionFrame(QPainter& p, const Scheme& s, int frame, uint32_t seed) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(8, 8);
    // Runs from 0 at frame 0 to 1 at frame 8. The radius grows from 2.6 to 7.6, quickly at first,
    // while fade falls from 1 to 0.18. At frame 2, u is 0.25 and the radius is 5.1.
    const double u = frame / 8.0;
    const double r = 2.6 + 5.0 * std::pow(u, 0.5);
    const double fade = 1.0 - 0.82 * std::pow(u, 1.5);
    // Cools from white through hot and mid to cool. Neighbouring branches meet in the same colour,
    // hot at 0.2 and mid at 0.6, so there is no jump between frames.
    const QColor inner = u < 0.2 ? mix(QColor(255, 255, 255), s.hot, u / 0.2)
                                 : (u < 0.6 ? mix(s.hot, s.mid, (u - 0.2) / 0.4) : mix(s.mid, s.cool, (u - 0.6) / 0.4));
    // The outer colour runs ahead of the inner one: it is fully cool at half time and ends 60
    // percent of the way to black.
    const QColor outer = u < 0.5 ? mix(s.mid, s.cool, u / 0.5) : mix(s.cool, QColor(0, 0, 0), (u - 0.5) * 1.2);

    // Billowing puffs, the same layout in every frame of a row.
    Rng rng(seed);
    // The generator is restarted for each frame and read in the same order, so a puff keeps its
    // angle and its share of r and merely grows. The sparks below read on from the same generator:
    // adding a puff here would move them as well.
    for (int i = 0; i < 6; ++i) {
        const double a = rng.range(0, 2 * kPi);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * (r * rng.range(0.15, 0.5));
        const double pr = r * rng.range(0.45, 0.65);
        QRadialGradient g(at, pr);
        g.setColorAt(0, alpha(inner, int(235 * fade)));
        g.setColorAt(0.6, alpha(outer, int(190 * fade)));
        g.setColorAt(1, alpha(outer, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(at, pr, pr);
    }

    // Bright core that dies away faster than the cloud.
    const double coreFade = std::max(0.0, 1.0 - 1.4 * u);
    // The core is gone once u passes about 0.71, so frames 0 to 5 have one and frames 6 to 8 do
    // not. It is drawn without an outline because the pen is still off from the puff loop.
    if (coreFade > 0) {
        QRadialGradient g(c, r * 0.55);
        g.setColorAt(0, alpha(QColor(255, 255, 255), int(255 * coreFade)));
        g.setColorAt(1, alpha(s.hot, 0));
        p.setBrush(g);
        p.drawEllipse(c, r * 0.55, r * 0.55);
    }

    // Thin shock ring while the blast is young.
    if (frame >= 2 && frame <= 6) {
        // The ring keeps just ahead of the cloud, limited to 7.4 so that it stays in the cell. Its
        // opacity falls from 140 at frame 2 to about 28 at frame 6.
        const double rr = std::min(7.4, r + 0.5);
        p.setPen(QPen(alpha(s.mid, int(140 * (1.0 - (frame - 2) / 5.0))), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, rr, rr);
    }

    // Sparks flying outwards.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const double a = rng.range(0, 2 * kPi);
        // Distance grows with the blast, each spark at its own share of it, and is limited to 7.3
        // so that sparks gather at the cell's edge and do not leave it.
        const double d = std::min(7.3, (0.8 + 7.0 * u) * rng.range(0.65, 1.0));
        const double size = rng.range(0.5, 0.9) * (1.0 - 0.4 * u);
        p.setBrush(alpha(i % 3 == 0 ? s.hot : s.mid, int(255 * fade)));
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * d, size, size);
    }
}

// TORPEDO.BMP: 9 frames by 8 rows; torpedo balls then explosions.
QImage torpedoGrid() {
    // Gives a picture of 144 by 128 pixels. The column is the frame and the row the kind of
    // effect.
    constexpr int kSize = 16, kCols = 9, kRows = 8;
    QImage img = canvas(kSize * kCols, kSize * kRows);
    QPainter p(&img);
    for (int row = 0; row < kRows; ++row) {
        for (int f = 0; f < kCols; ++f) {
            paintCell(
                p, row * kCols + f, kSize,
                [&](QPainter& q) {
                    // Both halves of the grid take the schemes in the same order. The explosion's
                    // seed depends on the row but not on the frame: the nine frames show one blast
                    // developing, and each row has a blast of its own.
                    if (row < 4)
                        torpedoFrame(q, kSchemes[row], f);
                    else
                        explosionFrame(q, kSchemes[row - 4], f, 4000 + row);
                },
                kCols);
        }
    }
    return img;
}

// HAND.BMP: an armoured gauntlet pointing right with its index finger.
QImage pointingHand() {
    QImage img = canvas(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(35, 38, 48);
    // Gradient ends are absolute, so each part passes its own top and bottom edge and gets the
    // full run from light to dark. One gradient shared by the hand would shade the parts as a
    // single surface.
    auto metal = [](double y0, double y1) {
        QLinearGradient g(0, y0, 0, y1);
        g.setColorAt(0, QColor(235, 238, 245));
        g.setColorAt(0.45, QColor(175, 182, 196));
        g.setColorAt(1, QColor(85, 90, 105));
        return g;
    };
    p.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // Flared cuff with bands and rivets.
    p.setBrush(metal(14, 54));
    p.drawPolygon(QPolygonF({QPointF(2, 14), QPointF(21, 22), QPointF(21, 48), QPointF(2, 56)}));
    p.setPen(QPen(QColor(70, 75, 90), 1.0));
    p.drawLine(QPointF(8, 17), QPointF(8, 53));
    p.drawLine(QPointF(15, 19.5), QPointF(15, 50.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 230, 150));
    for (const double y : {24.0, 35.0, 46.0}) p.drawEllipse(QPointF(4.8, y), 1.3, 1.3);

    // Back of the hand.
    p.setPen(QPen(outline, 1.2));
    p.setBrush(metal(22, 48));
    // Starts at x 19, over the cuff's end at 21, so the joint is covered. The fingers start inside
    // this shape in the same way.
    p.drawRoundedRect(QRectF(19, 22, 22, 26), 6, 6);

    // Curled fingers under the pointing one.
    for (int i = 0; i < 3; ++i) {
        // The fingers are stacked 5.6 apart, at 31, 36.6 and 42.2, and each is one pixel shorter
        // than the one above, with lengths of 12, 11 and 10.
        const double y = 31 + i * 5.6;
        p.setBrush(metal(y, y + 5.6));
        p.drawRoundedRect(QRectF(34, y, 12 - i, 5.6), 2.8, 2.8);
    }

    // Extended index finger in three plates.
    p.setBrush(metal(22, 30.5));
    p.drawRoundedRect(QRectF(36, 22, 26, 8.5), 4.2, 4.2);
    p.setPen(QPen(QColor(70, 75, 90), 1.0));
    p.drawLine(QPointF(45, 22.8), QPointF(45, 29.7));
    p.drawLine(QPointF(53, 22.8), QPointF(53, 29.7));

    // Thumb folded across the palm.
    p.setPen(QPen(outline, 1.2));
    p.setBrush(metal(30, 37));
    p.drawRoundedRect(QRectF(23, 30.5, 15, 6.5), 3.2, 3.2);

    // Knuckle studs and a glint.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 230, 150));
    p.drawEllipse(QPointF(27, 26), 1.3, 1.3);
    p.drawEllipse(QPointF(33, 26), 1.3, 1.3);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(58, 24.5), 1.4, 0.9);
    return img;
}

// A window scroll bar: arrow buttons at both ends and a raised thumb.
void scrollBar(QPainter& p, const QRectF& r) {
    // Dots and bevels here are one pixel wide; smoothing would blur them. It is turned on again
    // further down for the slanted arrows.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, QColor(200, 200, 204));
    // Dithers the trough: a light dot in each second column and row, with neighbouring dotted
    // columns shifted by one pixel so that the dots are staggered.
    for (int x = int(r.left()); x < int(r.right()); x += 2)
        for (int y = int(r.top()) + ((x / 2) % 2); y < int(r.bottom()); y += 2)
            p.fillRect(QRect(x, y, 1, 1), QColor(235, 235, 238));

    // Light lines at the top and left and dark ones at the bottom and right make the box look
    // raised. The right and bottom edges of a QRectF lie one past the last pixel, hence the steps
    // back by 1.
    auto raised = [&](const QRectF& b) {
        p.fillRect(b, QColor(192, 192, 196));
        p.setPen(QColor(255, 255, 255));
        p.drawLine(b.topLeft(), b.topRight() - QPointF(1, 0));
        p.drawLine(b.topLeft(), b.bottomLeft() - QPointF(0, 1));
        p.setPen(QColor(90, 90, 96));
        p.drawLine(b.bottomLeft() - QPointF(0, 1), b.bottomRight() - QPointF(1, 1));
        p.drawLine(b.topRight() - QPointF(1, 0), b.bottomRight() - QPointF(1, 1));
    };
    const double h = r.height();
    const QRectF left(r.left(), r.top(), h, h), right(r.right() - h, r.top(), h, h);
    raised(left);
    raised(right);
    // Placed from 122 to 148, clear of the break near 100, so the thumb stays whole on the right
    // half.
    raised(QRectF(r.left() + 122, r.top(), 26, h));

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPointF lc = left.center(), rc = right.center();
    p.drawPolygon(QPolygonF({lc + QPointF(-3, 0), lc + QPointF(2, -4), lc + QPointF(2, 4)}));
    p.drawPolygon(QPolygonF({rc + QPointF(3, 0), rc + QPointF(-2, -4), rc + QPointF(-2, 4)}));
    p.setPen(QPen(Qt::black, 1.0));
}

// BROKENBAR.BMP: a scroll bar snapped in two, both halves sagging at the jagged break.
QImage brokenBar() {
    constexpr int kW = 200, kH = 20;
    // The bar gets its own transparent image because it is drawn twice, tilted. Around the bar
    // nothing must be painted, or one half could cover the splinters or the other half.
    QImage bar(kW, kH, QImage::Format_ARGB32_Premultiplied);
    bar.fill(Qt::transparent);
    {
        // This painter ends with the block, so the bar is finished before it is used as a source
        // below.
        QPainter p(&bar);
        scrollBar(p, QRectF(0, 1, kW, 14));
    }

    // Jagged break line. Each piece keeps its side of the same torn line, the
    // two copies set apart so that a gap opens between matching edges.
    const double jag[] = {0, 3.5, -2.5, 4.0, -1.5, 2.5, -3.5, 1.0, -2.0};
    // Builds the torn line from top to bottom: a point at the top edge, nine at heights 2 to 18,
    // and one at the bottom edge. The offsets do not depend on x, so two lines made at different
    // places fit each other; at 95 and 102 they leave a gap of 7.
    auto crackAt = [&](double x) {
        QPolygonF c;
        c << QPointF(x + jag[0], 0);
        for (int i = 0; i < 9; ++i) c << QPointF(x + jag[i], 2 + i * 2.0);
        c << QPointF(x + jag[8], kH);
        return c;
    };
    const QPolygonF leftCrack = crackAt(95), rightCrack = crackAt(102);
    QPainterPath leftClip, rightClip;
    // Bottom outer corner, top outer corner, then down the crack. The points must go round in this
    // order, or the outline would cross itself and clip away part of the half.
    leftClip.addPolygon(QPolygonF({QPointF(0, kH), QPointF(0, 0)}) + leftCrack);
    rightClip.addPolygon(QPolygonF({QPointF(kW, kH), QPointF(kW, 0)}) + rightCrack);

    QImage img = canvas(kW, kH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int side = 0; side < 2; ++side) {
        // Each half sags slightly, pivoting about its outer end.
        p.save();
        const double pivotX = side == 0 ? 0.0 : kW;
        p.translate(pivotX, 8);
        // The left half turns clockwise about its left end, the right half the other way about its
        // right end, so both inner ends drop, by about 3 pixels.
        p.rotate(side == 0 ? 1.8 : -1.8);
        p.translate(-pivotX, -8);
        // Set after the rotation, so the torn edge tilts with its half. The crack line drawn under
        // this clip shows just the half of its width that lies on the piece.
        p.setClipPath(side == 0 ? leftClip : rightClip);
        p.drawImage(0, 0, bar);
        // Darkened, torn edge along the break.
        p.setPen(QPen(QColor(70, 70, 76), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(side == 0 ? leftCrack : rightCrack);
        p.setClipping(false);
        p.restore();
    }
    // Splinters in the gap.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 210, 214));
    p.drawPolygon(QPolygonF({QPointF(96, 16), QPointF(99.5, 18), QPointF(97.5, 19.5)}));
    p.drawPolygon(QPolygonF({QPointF(100, 1), QPointF(102.5, 2.5), QPointF(99.5, 3.5)}));
    p.drawPolygon(QPolygonF({QPointF(98.5, 9), QPointF(100, 10), QPointF(98, 11)}));
    return img;
}

// A symbol drawn from text, centred in a 32x32 icon.
void centredGlyph(QPainter& p, const QString& text, int pixelSize, QColor color, QPointF centre) {
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(pixelSize);
    QPainterPath path;
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    // Moves the middle of the measured glyph box to the wanted centre, independent of baseline and
    // side spacing.
    path.translate(centre.x() - b.center().x(), centre.y() - b.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

// A shaded disc used by the round message icons.
void iconDisc(QPainter& p, QColor light, QColor dark) {
    // The highlight is off centre towards the upper left. Smoothing is left to the caller, which
    // has to turn it on first.
    QRadialGradient g(QPointF(16, 16), 14.5, QPointF(12, 11));
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(150), 1.2));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 14.3, 14.3);
}

// MSGSTOP.BMP: red octagon with a white X.
QImage msgStop() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF oct;
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees gives the octagon flat sides at top, bottom, left and right;
        // starting at 0 would stand it on a corner. The first corner is near 29.9,21.7.
        const double a = kPi / 8.0 + i * kPi / 4.0;
        oct << QPointF(16 + 15 * std::cos(a), 16 + 15 * std::sin(a));
    }
    QRadialGradient g(QPointF(16, 16), 15, QPointF(12, 11));
    g.setColorAt(0, QColor(255, 90, 80));
    g.setColorAt(1, QColor(170, 0, 0));
    p.setPen(QPen(QColor(255, 235, 235), 1.4));
    p.setBrush(g);
    p.drawPolygon(oct);
    p.setPen(QPen(Qt::white, 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    return img;
}

// MSGQUESTION.BMP: blue circle with a white question mark.
QImage msgQuestion() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    iconDisc(p, QColor(120, 180, 255), QColor(20, 70, 190));
    centredGlyph(p, "?", 22, Qt::white, QPointF(16, 16));
    return img;
}

// MSGEXCLAIM.BMP: yellow warning triangle with a black exclamation mark.
QImage msgExclaim() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 2, 0, 30);
    g.setColorAt(0, QColor(255, 245, 140));
    g.setColorAt(1, QColor(240, 180, 0));
    p.setPen(QPen(QColor(120, 80, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(QPolygonF({QPointF(16, 2.5), QPointF(30, 28.5), QPointF(2, 28.5)}));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The stroke narrows from 3.4 at the top to 1.8 at the bottom, and the dot is a separate
    // ellipse below it.
    p.drawPolygon(QPolygonF({QPointF(14.3, 10), QPointF(17.7, 10), QPointF(16.9, 20.5), QPointF(15.1, 20.5)}));
    p.drawEllipse(QPointF(16, 24.3), 1.8, 1.8);
    return img;
}

// MSGINFO.BMP: blue circle with a white lower-case i.
QImage msgInfo() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    iconDisc(p, QColor(120, 180, 255), QColor(20, 70, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 9), 2.3, 2.3);
    p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
    // The upper serif extends to the left alone, while the foot reaches both ways from the stem,
    // 12 to 20 around the middle 16.
    p.drawRect(QRectF(12, 13.5, 4, 2));
    p.drawRect(QRectF(12, 23, 8, 2));
    return img;
}

// QUARVESK.BMP: window icon, the player's ship climbing over dark blue space.
QImage windowIcon() {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(10, 24, 80));
    g.setColorAt(1, QColor(4, 8, 36));
    p.fillRect(img.rect(), g);
    faintStars(p, 77, 7, 200);
    // Background and stars are finished before the transform, so the ship alone is tilted. It is
    // turned by -35 degrees, which lifts the nose to the upper right, and shrunk to 0.8 about its
    // centre.
    p.translate(16, 16);
    p.rotate(-35);
    p.scale(0.8, 0.8);
    p.translate(-16, -16);
    playerShip(p);
    return img;
}

// ------------------------------------------------------ ship destruction

constexpr int kShipFrames = 8;

// The player's ship alone on a transparent 32 x 32 canvas.
QImage shipSprite() {
    // Transparent and not black, because shipDestructionFrame darkens just the ship's pixels and
    // lays turned pieces over one another.
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    playerShip(p);
    return img;
}

// A soft ball of fire: white at the heart, through yellow and orange to nothing.
void fireGlow(QPainter& p, QPointF at, double r, double heat, int alphaMax) {
    // heat shifts the heart from orange at 0 to nearly white at 1. alphaMax is the opacity there
    // and drops in steps outwards: 255 becomes 204, then 102, then 0 at the rim.
    QRadialGradient g(at, r);
    g.setColorAt(0, alpha(mix(QColor(255, 160, 40), QColor(255, 255, 230), heat), alphaMax));
    g.setColorAt(0.45, alpha(QColor(255, 150, 30), int(alphaMax * 0.8)));
    g.setColorAt(0.8, alpha(QColor(200, 50, 10), int(alphaMax * 0.4)));
    g.setColorAt(1, alpha(QColor(120, 20, 0), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

// SHIP01..SHIP08.BMP: the ship catches fire, blows apart in a fireball, and its
// burning pieces drift away. The ship is cut into wedges around its middle; each
// wedge flies outwards and turns a little more with every frame.
QImage shipDestructionFrame(int frame) {
    // Frames count from 1 to 8. The ship is untouched in 1, burns in 2 to 4, darkens from 3 on and
    // is still whole under the flash in 4; from 5 it is drawn as pieces with flames and sparks.
    constexpr int W = 320, H = 240;
    constexpr double kScale = 6.0;
    QImage img = canvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scorched as the fire eats in: the ship's own pixels darken, space stays black.
    QImage sprite = shipSprite();
    if (frame >= 3) {
        QPainter sp(&sprite);
        // This mode paints where the sprite already has ink and keeps its transparency, so the
        // space around the ship does not turn brown.
        sp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        // The scorch grows by 45 a frame and is limited to 210: 45 at frame 3, 180 at frame 6,
        // then 210.
        sp.fillRect(sprite.rect(), alpha(QColor(30, 10, 0), std::min(210, 45 * (frame - 2))));
    }
    const QPointF centre(W / 2.0, H / 2.0);
    const double t = std::max(0, frame - 4) / double(kShipFrames - 4);  // 0 until the blast
    // Exactly 0 up to frame 4, then 0.25, 0.5, 0.75 and 1. This branch and the loop over the
    // pieces exclude each other, so the whole ship and its wreck are not drawn together.
    if (t == 0) {
        p.save();
        p.translate(centre);
        p.scale(kScale, kScale);
        p.translate(-16, -16);
        p.drawImage(0, 0, sprite);
        p.restore();
    }
    Rng rng(4242);
    constexpr int kPieces = 9;
    // With the same seed in each frame, piece i gets the same direction, speed and spin, and t
    // alone moves it on. The flame's size is drawn from this sequence too, so an extra random call
    // in the loop would change the later pieces.
    for (int i = 0; i < kPieces && t > 0; ++i) {
        const double a0 = 2 * kPi * i / kPieces, a1 = 2 * kPi * (i + 1) / kPieces;
        const double mid = (a0 + a1) / 2 + rng.range(-0.2, 0.2);
        const double speed = rng.range(60, 120), spin = rng.range(-70, 70);
        QPainterPath wedge;
        wedge.moveTo(16, 16);
        // The wedge reaches 40 from the middle, well past the sprite's corners at about 22.6, so
        // the nine wedges of 40 degrees together cover the entire ship.
        wedge.lineTo(16 + 40 * std::cos(a0), 16 + 40 * std::sin(a0));
        wedge.lineTo(16 + 40 * std::cos(a1), 16 + 40 * std::sin(a1));
        wedge.closeSubpath();
        p.save();
        // Moves first and turns about the wedge's own tip. At frame 6, where t is 0.5, a speed of
        // 100 and a spin of 60 mean 50 pixels and 30 degrees.
        p.translate(centre + QPointF(std::cos(mid), std::sin(mid)) * speed * t);
        p.rotate(spin * t);
        p.scale(kScale, kScale);
        p.translate(-16, -16);
        // Set after the transform, so that the cut travels and turns with its piece.
        p.setClipPath(wedge);
        p.drawImage(0, 0, sprite);
        p.restore();
        // Flames on the loose pieces.
        const QPointF at = centre + QPointF(std::cos(mid), std::sin(mid)) * (speed * t + 30);
        // Centred 30 pixels beyond the wedge's tip, so the fire lies on the metal and not at the
        // point. It weakens to 70 percent by the last frame.
        fireGlow(p, at, 10 + 6 * rng.uni(), 0.3, int(230 * (1.0 - 0.3 * t)));
    }
    // Fires breaking out on the hull before the blast.
    const QPointF spots[] = {{176, 100}, {150, 134}, {112, 96}, {190, 140}, {120, 150}};
    // Two fires in frame 2, four in frame 3 and all five in frame 4, with radii of 11, 16 and 21.
    // The spots are pixels of the finished picture, not of the small sprite.
    for (int i = 0; i < 5 && frame >= 2 && frame <= 4; ++i)
        if (i < (frame - 1) * 2) fireGlow(p, spots[i], 6 + 5 * (frame - 1), 0.5, 220);
    // The blast: a white flash, then a fireball that swells and fades.
    if (frame >= 4) {
        // The square root makes the fireball burst out fast and then slow down: its radius is 40
        // at frame 4, already 95 at frame 5 and 150 at frame 8. Its strength falls from 255 to 38
        // meanwhile.
        const double u = (frame - 4) / double(kShipFrames - 4);
        const double r = 40 + 110 * std::sqrt(u);
        const int strength = int(255 * (1.0 - 0.85 * u));
        fireGlow(p, centre, r, 1.0 - u, strength);
        // A generator of its own, as for the sparks, so the number of pieces or puffs can change
        // without moving the other parts.
        Rng puffs(99);
        for (int i = 0; i < 8; ++i) {
            const double a = puffs.range(0, 2 * kPi);
            const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * r * puffs.range(0.3, 0.6);
            fireGlow(p, at, r * puffs.range(0.3, 0.5), 0.4 * (1.0 - u), int(strength * 0.7));
        }
    }
    // Sparks and embers scattered by the blast.
    if (frame >= 5) {
        Rng sparks(7);
        for (int i = 0; i < 60; ++i) {
            const double a = sparks.range(0, 2 * kPi);
            // The outer limit grows from 65 pixels at frame 5 to 170 at frame 8. That is more than
            // half the picture's height, so late sparks may fly out of view.
            const double d = (30 + 140 * t) * sparks.range(0.4, 1.0);
            const QColor c = i % 3 ? QColor(255, 200, 80) : QColor(255, 110, 30);
            p.setPen(Qt::NoPen);
            p.setBrush(alpha(c, int(255 * (1.0 - 0.5 * t))));
            p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * d, 1.2, 1.2);
        }
    }
    return img;
}

// The picture table holds functions without arguments, so the frame number is fixed at compile
// time as a template argument.
template <int N>
QImage shipFrame() {
    return shipDestructionFrame(N);
}

// ICONFRM0..5.BMP: the minimized game's icon, the ship turning a sixth of a circle
// each frame over deep blue.
QImage minimizedIconFrame(int frame) {
    QImage img = canvas(32, 32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(10, 24, 80));
    g.setColorAt(1, QColor(4, 8, 36));
    p.fillRect(img.rect(), g);
    faintStars(p, 77, 7, 200);
    p.translate(16, 16);
    // Six steps of 60 degrees make a full turn, so a frame after the last would match the first.
    // Frame 0 has the window icon's angle of -35.
    p.rotate(-35 + 60 * frame);
    p.scale(0.8, 0.8);
    p.translate(-16, -16);
    playerShip(p);
    return img;
}

// Gives each frame a function without arguments, as the picture table needs.
template <int N>
QImage iconFrame() {
    return minimizedIconFrame(N);
}

// ABOUT.BMP: the about window's picture, the ship under way past a ringed world.
QImage aboutPicture() {
    constexpr int S = 128;
    QImage img = canvas(S, S);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, S);
    g.setColorAt(0, QColor(6, 10, 40));
    g.setColorAt(1, QColor(0, 0, 8));
    p.fillRect(img.rect(), g);
    // The size is passed on so that the stars spread over the entire 128-pixel picture and not
    // just its first cell.
    faintStars(p, 314, 40, 230, S);
    QRadialGradient world(QPointF(34, 40), 30, QPointF(26, 30));
    world.setColorAt(0, QColor(120, 190, 255));
    world.setColorAt(1, QColor(20, 40, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(world);
    p.drawEllipse(QPointF(34, 40), 26, 26);
    p.setPen(QPen(QColor(200, 190, 150, 180), 2.5));
    p.setBrush(Qt::NoBrush);
    // A flat ellipse around the planet's centre, stroked over the disc, so the whole ring passes
    // in front of it.
    p.drawEllipse(QPointF(34, 40), 40, 9);
    p.translate(80, 84);
    p.rotate(-25);
    p.scale(2.2, 2.2);
    p.translate(-16, -16);
    playerShip(p);
    return img;
}

// GREETING.BMP: a cheerful sun for the greeting window.
QImage greetingPicture() {
    constexpr int S = 80;
    QImage img = canvas(S, S);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    faintStars(p, 2718, 20, 200, S);
    p.setPen(QPen(QColor(255, 210, 60), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12;
        // Twelve rays, 30 degrees apart, from 26 to 36 around the middle. The fire ball has a
        // radius of 24, which leaves a small gap before them.
        p.drawLine(QPointF(40 + 26 * std::cos(a), 40 + 26 * std::sin(a)),
                   QPointF(40 + 36 * std::cos(a), 40 + 36 * std::sin(a)));
    }
    fireGlow(p, QPointF(40, 40), 24, 0.6, 255);
    p.setPen(QPen(QColor(90, 40, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(90, 40, 0));
    p.drawEllipse(QPointF(32, 35), 2.5, 3);
    p.drawEllipse(QPointF(48, 35), 2.5, 3);
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. From 200 over
    // 140 degrees is the lower part of the ellipse, which makes the smile.
    p.drawArc(QRectF(28, 34, 24, 16), 200 * 16, 140 * 16);
    return img;
}

// ---------------------------------------------------------- title picture

// Smooth lattice noise in [0, 1].
double valueNoise(double x, double y) {
    // Turns a lattice point into a fixed pseudo-random value. The arithmetic is unsigned, so
    // overflow wraps in a defined way and negative coordinates work; the low 16 bits divided by
    // 65535 give 0 to 1.
    auto hash = [](int ix, int iy) {
        uint32_t h = uint32_t(ix) * 374761393u + uint32_t(iy) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return double((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
    };
    // floor and not a plain cast, because planet passes negative coordinates: -0.3 belongs to cell
    // -1 with fraction 0.7. A cast would give cell 0 and a negative fraction.
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    // Smooths the fractions so that the slope is zero at the lattice points and neighbouring cells
    // join without a crease; 0.25 becomes about 0.156.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = hash(ix, iy), b = hash(ix + 1, iy), c = hash(ix, iy + 1), d = hash(ix + 1, iy + 1);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Adds layers of noise, each with half the weight and about twice the detail of the one before.
// Dividing by the sum of the weights, 0.875 for three octaves, keeps the result within 0 and 1.
double fbm(double x, double y, int octaves = 5) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y);
        norm += amp;
        // The factor is not exactly 2 and an offset is added, so the lattices of the layers do not
        // line up and show as a grid.
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.7;
        amp *= 0.5;
    }
    return sum / norm;
}

// Rounds to the nearest whole number, then limits: 254.6 gives 255, and so does 300.
int clamp255(double v) {
    return std::clamp(int(v + 0.5), 0, 255);
}

// Deep space background with a purple and blue nebula, computed per pixel.
void nebulaBackground(QImage& img) {
    // Overwrites each pixel, so it has to run before anything else is painted. The image must have
    // 32 bits per pixel for the cast to QRgb.
    const int w = img.width(), h = img.height();
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // n decides where the cloud is and m its hue. They sample the noise at different
            // scales and places, so the colour does not follow the shape.
            const double n = fbm(x / 150.0, y / 150.0);
            const double m = fbm(x / 90.0 + 31.0, y / 90.0 + 7.0, 3);
            const double dx = (x - 250) / 330.0, dy = (y - 190) / 190.0;
            // An oval fall-off around 250,190. At 330 pixels to the side the cloud keeps about 37
            // percent of its strength.
            const double fall = std::exp(-(dx * dx + dy * dy));
            // Noise below 0.38 leaves plain dark space, which gives the cloud gaps and edges. The
            // power holds back the thin parts: n of 0.6 gives 0.484 and then about 0.31.
            const double v = std::pow(std::clamp((n - 0.38) * 2.2, 0.0, 1.0), 1.6) * fall;
            const double bg = 6 + 8 * (1.0 - double(y) / h);
            // With m at 0 the cloud is purple, at 1 blue; the last term reddens its densest parts.
            const double r = bg * 0.4 + v * (150 * (1 - m) + 40 * m) + 30 * v * v;
            const double g = bg * 0.4 + v * (40 * (1 - m) + 110 * m);
            const double b = bg + v * (190 * (1 - m) + 220 * m);
            line[x] = qRgb(clamp255(r), clamp255(g), clamp255(b));
        }
    }
}

// Random field of stars, a few of them large and glowing with cross spikes.
void starField(QPainter& p, int w, int h) {
    Rng r(2024);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 1100; ++i) {
        const double x = r.range(0, w), y = r.range(0, h);
        // The cube makes most stars faint: a random 0.5 becomes 0.125, which gives a brightness of
        // 84 out of 255.
        const double b = std::pow(r.uni(), 3.0);
        const double tint = r.uni();
        const int v = clamp255(60 + 195 * b);
        // A tint below 0.3 takes away red and makes the star bluish; above 0.7 it takes away blue
        // and makes it yellowish. Those in between stay nearly white.
        const QColor c(clamp255(v * (tint < 0.3 ? 0.85 : 1.0)), clamp255(v * 0.95),
                       clamp255(v * (tint > 0.7 ? 0.8 : 1.0)));
        // Rounded down to whole pixels, since smoothing is on and would smear a dot over its
        // neighbours.
        p.fillRect(QRectF(std::floor(x), std::floor(y), 1, 1), c);
    }
    for (int i = 0; i < 14; ++i) {
        const QPointF c(r.range(0, w), r.range(0, h));
        const double s = r.range(3, 7);
        QRadialGradient g(c, s * 2);
        g.setColorAt(0, QColor(255, 255, 255, 230));
        g.setColorAt(0.2, QColor(200, 220, 255, 120));
        g.setColorAt(1, QColor(120, 160, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, s * 2, s * 2);
        p.setPen(QPen(QColor(220, 230, 255, 140), 1.0));
        p.drawLine(c - QPointF(s * 2.5, 0), c + QPointF(s * 2.5, 0));
        p.drawLine(c - QPointF(0, s * 2.5), c + QPointF(0, s * 2.5));
    }
}

// A lit sphere with banded clouds and a glowing atmosphere, computed per pixel.
void planet(QImage& img, double cx, double cy, double radius, QColor deep, QColor bright, double bands) {
    // Points from the planet towards the light, with negative y meaning up. Its length is almost
    // exactly 1, as the shading below needs.
    const double lx = -0.55, ly = -0.5, lz = 0.67;  // light from the upper left
    const double halo = radius * 0.06 + 4.0;
    // The box around disc and halo is cut to the image, because the centre may lie outside: the
    // title's big planet has its centre at y 600 in a picture 480 high, and its rows start at 246.
    const int x0 = std::max(0, int(cx - radius - halo)), x1 = std::min(img.width() - 1, int(cx + radius + halo));
    const int y0 = std::max(0, int(cy - radius - halo)), y1 = std::min(img.height() - 1, int(cy + radius + halo));
    for (int y = y0; y <= y1; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = x0; x <= x1; ++x) {
            // Position of the pixel's middle measured in radii from the centre, so the disc is
            // where the squared length is below 1.
            const double nx = (x + 0.5 - cx) / radius, ny = (y + 0.5 - cy) / radius;
            const double d2 = nx * nx + ny * ny;
            const double d = std::sqrt(d2);
            // Close to 1 on the upper left, 0 on the far side. The lower limit on d avoids a
            // division by zero at the exact centre.
            const double side = std::max(0.0, -(nx * 0.74 + ny * 0.67) / std::max(d, 1e-6));
            const QRgb old = line[x];
            if (d2 >= 1.0) {
                // Atmosphere halo just outside the limb, brightest on the lit side.
                const double out = (d - 1.0) * radius;
                const double a = std::exp(-out / (halo * 0.35)) * (0.15 + 0.85 * side);
                // Adds light to what is already there, mostly blue, so stars behind the atmosphere
                // still shine through.
                line[x] =
                    qRgb(clamp255(qRed(old) + 60 * a), clamp255(qGreen(old) + 130 * a), clamp255(qBlue(old) + 255 * a));
                continue;
            }
            // Depth of the front of a unit sphere; d2 is below 1 here, so the root is real.
            // Together with nx and ny it is the surface normal used for the shading.
            const double nz = std::sqrt(1.0 - d2);
            const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
            const double lat = std::asin(ny), lon = std::atan2(nx, nz);
            // Bands follow the latitude, and the noise shifts them by up to 3 radians so that they
            // swirl. A larger bands value gives more and narrower stripes.
            const double t = 0.5 + 0.5 * std::sin(lat * bands + 3.0 * fbm(lon * 2.5 + 3, lat * 6.0, 4));
            // The night side keeps 3 percent of its colour and does not go fully black.
            const double shade = 0.03 + 0.97 * std::pow(diffuse, 0.85);
            const double rim = std::pow(1.0 - nz, 3.0) * (0.2 + 0.8 * side);
            const double r = (deep.red() + (bright.red() - deep.red()) * t) * shade + 70 * rim;
            const double g = (deep.green() + (bright.green() - deep.green()) * t) * shade + 140 * rim;
            const double b = (deep.blue() + (bright.blue() - deep.blue()) * t) * shade + 255 * rim;
            // Soft anti-aliased limb.
            const double edge = std::clamp((1.0 - d) * radius, 0.0, 1.0);
            // The cover rises from 0 at the limb to 1 one pixel inside it, and the rest comes from
            // the old pixel. The background therefore has to be finished before the planet is
            // computed.
            line[x] = qRgb(clamp255(qRed(old) * (1 - edge) + r * edge), clamp255(qGreen(old) * (1 - edge) + g * edge),
                           clamp255(qBlue(old) * (1 - edge) + b * edge));
        }
    }
}

// The game title in large glowing letters, with the subtitle underneath.
void titleText(QPainter& p, int w) {
    p.setRenderHint(QPainter::Antialiasing);
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(96);
    f.setLetterSpacing(QFont::PercentageSpacing, 108);
    QPainterPath title;
    title.addText(0, 0, f, "QUARVESK");
    QRectF b = title.boundingRect();
    // Shrinks a title wider than 570 pixels, as can happen with another font, and leaves a
    // narrower one at its size.
    const double scale = std::min(1.0, 570.0 / b.width());
    QTransform t;
    // The steps reach the path in reverse order: its centre goes to the origin, is scaled there,
    // and then lands on the picture's middle at height 150.
    t.translate(w / 2.0, 150);
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    title = t.map(title);
    // Measured again after the mapping, since both the gradient and the subtitle's place depend on
    // the final box.
    b = title.boundingRect();

    // From the widest stroke to the narrowest, 20 down to 4 pixels, each a little more opaque.
    // They overlap near the letters, so the glow is strongest there and fades outwards.
    for (int i = 5; i >= 1; --i) {
        p.setPen(QPen(QColor(70, 140, 255, 22 + 8 * (5 - i)), i * 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(title);
    }
    QLinearGradient g(0, b.top(), 0, b.bottom());
    g.setColorAt(0, QColor(255, 255, 255));
    // The colour changes abruptly between 0.48 and 0.52, which reads as a horizon reflected in
    // polished metal.
    g.setColorAt(0.48, QColor(190, 215, 255));
    g.setColorAt(0.52, QColor(120, 150, 230));
    g.setColorAt(1, QColor(210, 225, 255));
    p.setPen(QPen(QColor(15, 25, 70), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(title);

    QFont sf("DejaVu Sans");
    sf.setPixelSize(24);
    sf.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    QPainterPath sub;
    sub.addText(0, 0, sf, "A starship command game");
    const QRectF sb = sub.boundingRect();
    // Centres the subtitle under the title, with its middle 40 pixels below the lowest edge of the
    // letters, so it follows the title's real size.
    sub.translate(w / 2.0 - sb.center().x(), b.bottom() + 40 - sb.center().y());
    const QRectF sb2 = sub.boundingRect();
    p.setPen(QPen(QColor(0, 0, 20, 160), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sub);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 215, 240));
    p.drawPath(sub);

    // Thin rules either side of the subtitle.
    QLinearGradient lg(0, 0, w, 0);
    lg.setColorAt(0, QColor(90, 150, 255, 0));
    lg.setColorAt(0.5, QColor(140, 190, 255, 220));
    lg.setColorAt(1, QColor(90, 150, 255, 0));
    p.setPen(QPen(QBrush(lg), 1.5));
    const double y = sb2.center().y();
    // The rules stop 16 pixels short of the subtitle on both sides. The gradient runs over the
    // whole width, so they fade out towards the picture's edges.
    p.drawLine(QPointF(w * 0.08, y), QPointF(sb2.left() - 16, y));
    p.drawLine(QPointF(sb2.right() + 16, y), QPointF(w * 0.92, y));
}

// INTRO.BMP: title picture with nebula, stars, a planet, a moon and the ship.
QImage introPicture() {
    constexpr int kW = 640, kH = 480;
    QImage img = canvas(kW, kH);
    nebulaBackground(img);
    {
        // The painter is closed with this block because planet writes to the pixels directly; a
        // second painter is opened for what comes on top.
        QPainter p(&img);
        starField(p, kW, kH);
    }
    // The centre is below the picture, so just the upper cap shows as a curved horizon.
    planet(img, 560, 600, 330, QColor(15, 45, 95), QColor(90, 160, 200), 16.0);
    planet(img, 118, 300, 20, QColor(90, 80, 75), QColor(190, 175, 160), 5.0);

    QPainter p(&img);
    // The ship heading away, with engine glow behind the nacelles.
    p.save();
    p.translate(250, 345);
    p.rotate(-24);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn before the ship and before its scaling, so these are screen sizes. At 3.4 times, the
    // nacelles' middles lie about 32 from the axis and their rear ends 49 behind the centre, which
    // is where the glows go.
    for (const double y : {-33.0, 33.0}) {
        QRadialGradient g(QPointF(-50, y), 16);
        g.setColorAt(0, QColor(140, 200, 255, 200));
        g.setColorAt(1, QColor(60, 120, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(-50, y), 16, 16);
    }
    p.scale(3.4, 3.4);
    p.translate(-16, -16);
    playerShip(p);
    p.restore();

    titleText(p, kW);
    return img;
}

// ------------------------------------------------------ solar system view

// STARS.BMP: the solar system view's strip of star pictures, 4 cells by 2 rows,
// one for each star type: yellow sun, white dwarf, red sun, two binaries,
// neutron star, flaring yellow sun, blue giant.
QImage starStrip() {
    QImage img = canvas(4 * kCell, 2 * kCell);
    QPainter p(&img);
    // Fixes the grid at four columns: cell 5 goes to column 1 of row 1, at 32,32.
    auto cell = [&](int i, const std::function<void(QPainter&)>& draw) { paintCell(p, i, kCell, draw, 4); };
    cell(0, [](QPainter& q) { star(q, QColor(255, 255, 230), QColor(255, 210, 40), QColor(255, 235, 120), 150); });
    cell(1, [](QPainter& q) {
        q.setRenderHint(QPainter::Antialiasing);
        QRadialGradient glow(QPointF(16, 16), 9);
        glow.setColorAt(0, QColor(255, 255, 255));
        glow.setColorAt(0.35, QColor(220, 230, 255));
        glow.setColorAt(1, QColor(0, 0, 0, 0));
        q.setPen(Qt::NoPen);
        q.setBrush(glow);
        q.drawEllipse(QPointF(16, 16), 9, 9);
    });
    cell(2, [](QPainter& q) { star(q, QColor(255, 190, 150), QColor(210, 50, 25), QColor(200, 70, 40), 120); });
    auto binary = [](QPainter& q, QColor a, QColor b, double ra, double rb) {
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(Qt::NoPen);
        // Two discs, centred at x 10.5 and 22.5. The second is painted over the first where their
        // glows meet, so the order of the arguments decides which star is in front.
        for (auto [c, r, x] : {std::tuple{a, ra, 10.5}, std::tuple{b, rb, 22.5}}) {
            QRadialGradient g(QPointF(x, 16), r * 1.8);
            g.setColorAt(0, QColor(255, 255, 240));
            g.setColorAt(0.3, c);
            g.setColorAt(1, QColor(0, 0, 0, 0));
            q.setBrush(g);
            q.drawEllipse(QPointF(x, 16), r * 1.8, r * 1.8);
        }
    };
    cell(3, [&](QPainter& q) { binary(q, QColor(255, 210, 50), QColor(255, 140, 40), 5.5, 4); });
    cell(4, [&](QPainter& q) { binary(q, QColor(220, 60, 30), QColor(200, 220, 255), 6, 3); });
    cell(5, [](QPainter& q) {
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(QPen(QColor(150, 200, 255, 170), 1.5));
        // The beam is one diagonal line through the middle; the star is painted over it
        // afterwards, so it seems to leave from both sides.
        q.drawLine(QPointF(4, 28), QPointF(28, 4));
        QRadialGradient g(QPointF(16, 16), 6);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(0.5, QColor(160, 200, 255));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        q.setPen(Qt::NoPen);
        q.setBrush(g);
        q.drawEllipse(QPointF(16, 16), 6, 6);
    });
    cell(6, [](QPainter& q) {
        star(q, QColor(255, 255, 220), QColor(255, 190, 30), QColor(255, 220, 100), 170);
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(QPen(QColor(255, 120, 30), 1.6));
        q.setBrush(Qt::NoBrush);
        // Angles and spans are in sixteenths of a degree. The arcs use small circles off the
        // star's centre, so they stand out from its edge as loops.
        q.drawArc(QRectF(15, 3, 12, 12), 200 * 16, 200 * 16);
        q.drawArc(QRectF(4, 17, 10, 10), 20 * 16, 180 * 16);
    });
    cell(7, [](QPainter& q) {
        q.setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(QPointF(16, 16), 15.5, QPointF(13, 13));
        g.setColorAt(0, QColor(235, 245, 255));
        g.setColorAt(0.45, QColor(90, 150, 255));
        g.setColorAt(0.8, QColor(40, 70, 200, 160));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        q.setPen(Qt::NoPen);
        q.setBrush(g);
        q.drawEllipse(QPointF(16, 16), 15.5, 15.5);
    });
    return img;
}

// The fourteen planet classes as surfaces seen close up: two colours blended by
// noise, with a few styles (bands, craters, oceans and clouds, glowing cracks).
struct Surface {
    // The two ends of the noise blend, for low and high values.
    QColor low, high;
    enum Style { Mottled, Banded, Cratered, Oceans, Cracked, Dunes } style;
    QColor extra;  // ocean, lava or crater colour
    bool clouds;
};

// Entry 0 is a filler, so the class numbers 1 to 14 index the table directly. Mottled, Banded and
// Dunes do not read the extra colour, which is why it is left unset there.
const Surface kSurfaces[15] = {
    {},
    {QColor(200, 120, 20), QColor(255, 230, 90), Surface::Cracked, QColor(255, 250, 200), false},  // radiates heat
    {QColor(40, 60, 110), QColor(120, 150, 200), Surface::Banded, QColor(), false},                // non-radiant
    {QColor(140, 40, 10), QColor(255, 150, 40), Surface::Mottled, QColor(), false},                // very hot
    {QColor(50, 50, 50), QColor(140, 135, 125), Surface::Cratered, QColor(30, 30, 30), false},     // asteroid
    {QColor(60, 10, 5), QColor(130, 40, 20), Surface::Cracked, QColor(255, 120, 20), false},       // molten core
    {QColor(90, 60, 20), QColor(170, 120, 50), Surface::Cracked, QColor(255, 90, 10), false},      // very young
    {QColor(170, 120, 60), QColor(230, 200, 130), Surface::Dunes, QColor(), false},                // desert
    {QColor(70, 20, 70), QColor(170, 80, 150), Surface::Cracked, QColor(255, 140, 60), false},     // active
    {QColor(80, 50, 90), QColor(160, 130, 170), Surface::Mottled, QColor(), false},                // small, young
    {QColor(110, 110, 115), QColor(200, 200, 205), Surface::Cratered, QColor(80, 80, 85), false},  // captured moon
    {QColor(120, 40, 20), QColor(220, 100, 60), Surface::Dunes, QColor(), false},                  // red planet
    {QColor(60, 110, 40), QColor(150, 130, 80), Surface::Oceans, QColor(20, 60, 160), true},       // like Earth, quiet
    {QColor(40, 120, 50), QColor(120, 110, 60), Surface::Oceans, QColor(25, 70, 170), true},       // like Earth, active
    {QColor(20, 50, 140), QColor(40, 110, 200), Surface::Mottled, QColor(), true},                 // water world
};

QImage planetSurface(int cls) {
    const Surface& s = kSurfaces[cls];
    const int size = 224;
    QImage img = canvas(size, size);
    // Moves each class to its own region of the noise, so that the planets differ in pattern and
    // not just in colour; class 3 starts at 111,33.
    const double ox = cls * 37.0, oy = cls * 11.0;
    for (int y = 0; y < size; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const double n = fbm(x / 48.0 + ox, y / 48.0 + oy);
            QColor c;
            switch (s.style) {
                case Surface::Banded: {
                    // A band repeats about every 57 rows, so roughly four fit in the picture, and
                    // the noise bends them.
                    const double band = 0.5 + 0.5 * std::sin(y / 9.0 + n * 5.0);
                    c = mix(s.low, s.high, band);
                    break;
                }
                case Surface::Dunes: {
                    // Crests lean because x and y both enter the sine, and repeat about every 44
                    // pixels across.
                    const double dune = 0.5 + 0.5 * std::sin((x + y * 0.4) / 7.0 + n * 7.0);
                    c = mix(s.low, s.high, 0.55 * n + 0.45 * dune);
                    break;
                }
                case Surface::Oceans:
                    // Noise of 0.5 is the shoreline. Below it the sea grows darker with depth;
                    // above it the land reaches its high colour at 0.9.
                    c = n < 0.5 ? mix(s.extra.darker(130), s.extra, n * 2) : mix(s.low, s.high, (n - 0.5) * 2.5);
                    break;
                case Surface::Cracked: {
                    // Small where this second noise is close to 0.5, which happens along thin
                    // winding lines. Within 0.03 of it the pixel takes the glowing colour,
                    // brightest on the line itself.
                    const double crack = std::abs(fbm(x / 30.0 + 91 + ox, y / 30.0 + 13) - 0.5);
                    c = crack < 0.03 ? mix(s.extra, s.high, crack / 0.03) : mix(s.low, s.high, n);
                    break;
                }
                // Mottled and Cratered end here. The stretch uses the middle of the noise range:
                // 0.2 gives the low colour and 0.825 the high one.
                default: c = mix(s.low, s.high, (n - 0.2) * 1.6); break;
            }
            if (s.clouds) {
                const double cloud = fbm(x / 26.0 + 300 + ox, y / 40.0 + 50, 4);
                // Cloud starts at 0.58 and is fully white from 0.83. It is blended over the
                // finished ground colour, so it works with each style.
                if (cloud > 0.58) c = mix(c, QColor(245, 245, 250), (cloud - 0.58) * 4);
            }
            line[x] = c.rgb();
        }
    }
    if (s.style == Surface::Cratered) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Seeded by the class, so the two cratered worlds have different craters.
        Rng r(uint32_t(cls * 977));
        for (int i = 0; i < 70; ++i) {
            const QPointF c(r.range(0, size), r.range(0, size));
            const double rad = r.range(2, 14);
            p.setPen(QPen(s.high.lighter(115), 1.2));
            p.setBrush(alpha(s.extra, 170));
            // Drawn after the pixel loop, on top of the ground, and later craters overlap earlier
            // ones.
            p.drawEllipse(c, rad, rad);
        }
    }
    return img;
}

// Gives the table a function without arguments for each class; the argument must be from 1 to 14.
template <int Class>
QImage planetPicture() {
    return planetSurface(Class);
}

// --------------------------------------------------------------- registry

struct Picture {
    // The name is the file's base name, and the function paints the picture anew on each call.
    const char* name;
    QImage (*draw)();
};

// The order here is the order in which the files are written and in which pictureNames lists them.
// A new picture needs nothing more than a line in this table.
const Picture kPictures[] = {
    {"INTRO", introPicture},
    {"ICONS", iconsStrip},
    {"MISCSHIP", miscShips},
    {"TORPEDO", torpedoGrid},
    {"HAND", pointingHand},
    {"BROKENBAR", brokenBar},
    {"MSGSTOP", msgStop},
    {"MSGQUESTION", msgQuestion},
    {"MSGEXCLAIM", msgExclaim},
    {"MSGINFO", msgInfo},
    {"QUARVESK", windowIcon},
    {"STARS", starStrip},
    {"PLANET01", planetPicture<1>},
    {"PLANET02", planetPicture<2>},
    {"PLANET03", planetPicture<3>},
    {"PLANET04", planetPicture<4>},
    {"PLANET05", planetPicture<5>},
    {"PLANET06", planetPicture<6>},
    {"PLANET07", planetPicture<7>},
    {"PLANET08", planetPicture<8>},
    {"PLANET09", planetPicture<9>},
    {"PLANET10", planetPicture<10>},
    {"PLANET11", planetPicture<11>},
    {"PLANET12", planetPicture<12>},
    {"PLANET13", planetPicture<13>},
    {"PLANET14", planetPicture<14>},
    {"SHIP01", shipFrame<1>},
    {"SHIP02", shipFrame<2>},
    {"SHIP03", shipFrame<3>},
    {"SHIP04", shipFrame<4>},
    {"SHIP05", shipFrame<5>},
    {"SHIP06", shipFrame<6>},
    {"SHIP07", shipFrame<7>},
    {"SHIP08", shipFrame<8>},
    {"ICONFRM0", iconFrame<0>},
    {"ICONFRM1", iconFrame<1>},
    {"ICONFRM2", iconFrame<2>},
    {"ICONFRM3", iconFrame<3>},
    {"ICONFRM4", iconFrame<4>},
    {"ICONFRM5", iconFrame<5>},
    {"ABOUT", aboutPicture},
    {"GREETING", greetingPicture},
};

}  // namespace

QStringList pictureNames() {
    QStringList names;
    for (const Picture& pic : kPictures) names << QString::fromLatin1(pic.name);
    return names;
}

bool writePictures(const QString& dir, QStringList& written) {
    bool ok = true;
    for (const Picture& pic : kPictures) {
        const QString path = dir + "/" + QString::fromLatin1(pic.name) + ".BMP";
        // Drops the unused fourth byte of each pixel, which is what makes the saved BMP a 24-bit
        // one.
        const QImage img = pic.draw().convertToFormat(QImage::Format_RGB888);
        if (img.save(path, "BMP")) {
            written << path;
        } else {
            // A failed file is reported and left out of written, and the loop goes on, so one run
            // names each picture that could not be saved.
            std::fprintf(stderr, "gen_assets: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok;
}

// The desktop's icon of the game: the window icon's picture, drawn anew at each
// size on a rounded tile (not scaled from the 32-pixel picture).
QImage appIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // What lies outside the rounded tile stays transparent, so the desktop shows through at the
    // corners.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the coordinates are those of a 32-unit icon, whatever the size: at 256 pixels
    // one unit is 8 pixels, and the shapes are drawn sharp at that scale.
    p.scale(size / 32.0, size / 32.0);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    // Applies to both the gradient and the ship, so neither can paint over the rounded corners.
    p.setClipPath(tile);
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(10, 24, 80));
    g.setColorAt(1, QColor(4, 8, 36));
    p.fillRect(QRectF(0, 0, 32, 32), g);
    p.translate(16, 16);
    p.rotate(-35);
    p.scale(0.72, 0.72);
    p.translate(-16, -16);
    playerShip(p);
    return img;
}

bool writeIcons(const QString& dir, QStringList& written)
{
    bool ok = true;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        // The second argument fills both places marked %2, so 48 gives the folder 48x48.
        const QString folder = QString("%1/hicolor/%2x%2/apps").arg(dir).arg(size);
        const QString path = folder + "/org.quarvesk.Quarvesk.png";
        // The icon is not drawn when its folder cannot be made. Either failure is reported with
        // the file's path, and the other sizes are still tried.
        if (QDir().mkpath(folder) && appIcon(size).save(path, "PNG")) {
            written << path;
        } else {
            std::fprintf(stderr, "gen_assets: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok;
}

}  // namespace gen
