/*
 * Draws the scan of eight by eight sectors from g_.views.scan and turns the mouse and the keys
 * into row and column calls on the game's rules. The rules change the model; Refresh then sets the
 * timers to suit and asks for a repaint, and paintEvent draws the model in layers, with the
 * animations last. While g_.st.SelectingSectors is not 0, presses and keys mark sectors for
 * another window; otherwise a press goes to CellClicked. Rows and columns count from 1, and the
 * model's positions are in twips.
 */
#include "ui/FrmSRS.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "core/Constants.h"
#include "core/Windows.h"
#include "tactical/Assimilator.h"
#include "tactical/ScanView.h"
#include "ui/Accessibility.h"
#include "ui/MarkingWindow.h"
#include "ui/Pictures.h"
#include "ui/ScreenClamp.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// ICONS.BMP is read as one row of 13 cells of equal width, so a cell's width is the picture's
// width divided by this.
constexpr int kIconCells = 13;

// The shift code the rules expect: 1 Shift, 2 Ctrl, 4 Alt, added together.
int ShiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? kShiftKey : 0) + (m & Qt::ControlModifier ? kCtrlKey : 0) +
           (m & Qt::AltModifier ? kAltKey : 0);
}

}  // namespace

FrmSRS::FrmSRS(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmSRS");
    setWindowTitle(WindowCaption(frmSRS));
    // Without tracking, Qt sends moves only while a button is held, and the name label would not
    // follow a free pointer.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // window itself, as its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The eighth sector starts seven pitches after the first and is one frame wide, hence 7
    // pitches and not 8.
    setFixedSize(Tw(static_cast<int>(7 * kCellPitch + kFrameSize)), Tw(static_cast<int>(7 * kCellPitch + kFrameSize)));
    clpIcons = QPixmap::fromImage(ReadBitmap(InFolder(g.st.PicturesFolder, "ICONS.BMP")));
    lblName = new QLabel(this);
    lblName->setObjectName("lblName");
    lblName->setAutoFillBackground(true);
    lblName->setFrameShape(QFrame::Box);
    QPalette p = lblName->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 192));
    p.setColor(QPalette::WindowText, Qt::black);
    lblName->setPalette(p);
    lblName->hide();
    tmrShield = new QTimer(this);
    tmrShield->setObjectName("tmrShield");
    tmrShield->setInterval(1000);
    connect(tmrShield, &QTimer::timeout, this, [this] {
        ShieldColourTick(g_);
        // Shields can fall to 0 between two calls of Refresh, with the timer still running; there
        // is then no ring to redraw.
        if (g_.st.Shields > 0) update();
    });
    tmrHideLabel = new QTimer(this);
    tmrHideLabel->setObjectName("tmrHideLabel");
    tmrHideLabel->setInterval(3000);
    tmrHideLabel->setSingleShot(true);
    connect(tmrHideLabel, &QTimer::timeout, this, [this] {
        HideLabelTick(g_);
        lblName->hide();
    });
    tmrSkarridTractor = new QTimer(this);
    tmrSkarridTractor->setObjectName("tmrSkarridTractor");
    tmrSkarridTractor->setInterval(200);
    connect(tmrSkarridTractor, &QTimer::timeout, this, [this] {
        TractorTick(g_);
        Refresh();
    });
}

void FrmSRS::Refresh() {
    const int ms = g_.views.scan.ShieldTimerInterval;
    const bool on = ms > 0 && g_.st.Shields > 0;
    // Setting the interval of a running Qt timer starts its count afresh. Doing so at every
    // Refresh could put the tick off again and again, so it happens only when the value differs;
    // the isActive tests below guard against the same thing.
    if (on && tmrShield->interval() != ms) tmrShield->setInterval(ms);
    if (on && !tmrShield->isActive()) tmrShield->start();
    if (!on) tmrShield->stop();
    const bool tractor = g_.views.scan.TractorTimerRunning;
    if (tractor && !tmrSkarridTractor->isActive()) tmrSkarridTractor->start();
    if (!tractor) tmrSkarridTractor->stop();
    update();
}

void FrmSRS::PlaceBeside(const QWidget* output, int infoHeight) {
    int top = 0;
    // On a screen at most 641 pixels wide the scan starts infoHeight down from the top instead of
    // at 0.
    if (QScreen* s = QGuiApplication::primaryScreen(); s && s->geometry().width() <= 641) top = infoHeight;
    // QRect::right is the last column inside the rectangle: a window at 0 that is 300 wide has
    // right 299, so the scan starts at 300 and neither overlaps it nor leaves a gap.
    MoveFrameTo(this, FrameRect(output).right() + 1, top);
}

// The torpedoes' strip is read when the first torpedo flies.
const QPixmap& FrmSRS::TorpedoStrip() {
    // The flag records the attempt and not its success, so a missing picture is not looked for
    // again at every paint.
    if (!torpedoStripRead_) {
        torpedoStrip_.load(QString::fromStdString(InFolder(g_.st.PicturesFolder, "TORPEDO.BMP")));
        torpedoStripRead_ = true;
    }
    return torpedoStrip_;
}

QRect FrmSRS::Px(double left, double top, double width, double height) const {
    return TwRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height));
}

// Turns a point in pixels into a sector and returns false outside the grid, when row and col must
// not be used. With a pitch of 40 pixels, x = 95 gives column 95 / 40 + 1 = 3.
bool FrmSRS::SectorAt(const QPoint& p, int& row, int& col) const {
    const int pitch = Tw(static_cast<int>(kCellPitch));
    // Negative points are refused before the division, which rounds towards zero: -5 / 40 + 1
    // would give 1, a real sector.
    if (p.x() < 0 || p.y() < 0 || pitch <= 0) return false;
    col = p.x() / pitch + 1;
    row = p.y() / pitch + 1;
    return row >= 1 && row <= 8 && col >= 1 && col <= 8;
}

void FrmSRS::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const double twipsPerPixel = 1.0 / PixelsPerTwip();
    const int cellW = clpIcons.isNull() ? 0 : clpIcons.width() / kIconCells;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            TwipRect icon = IconRect(r, c, twipsPerPixel);
            QRect target = Px(icon.Left, icon.Top, icon.Width, icon.Height);
            int cell = g_.views.scan.Icon[r][c];
            // A torpedo in flight over the sector shows instead of its icon.
            const int torpedoes = g_.views.scan.TorpedoCount[r][c];
            if (torpedoes > 0 && !TorpedoStrip().isNull()) {
                // The strip has nine cells a row, and the count less one picks the cell: 12
                // torpedoes give n = 11, column 2 of row 1, both from 0. Counts above 72 stay on
                // the last cell.
                const int tw = torpedoStrip_.width() / 9, n = std::min(torpedoes, 72) - 1;
                p.drawPixmap(target, torpedoStrip_, QRect(n % 9 * tw, n / 9 * tw, tw, tw));
                continue;
            }
            // A code outside 0 to 12 draws nothing, so the sector stays black.
            if (cellW > 0 && cell >= 0 && cell < kIconCells)
                p.drawPixmap(target, clpIcons, QRect(cell * cellW, 0, cellW, clpIcons.height()));
        }
    // The keyboard's cursor, shown only during marking and while this window has the focus. It is
    // dotted and set further in than the frames of marked sectors, so both can be seen on one
    // sector.
    if (g_.st.SelectingSectors != 0 && cursorRow_ >= 1 && hasFocus()) {
        TwipRect f = SectorFrame(cursorRow_, cursorCol_);
        p.setPen(QPen(PaletteColour(15), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(Px(f.Left, f.Top, f.Width, f.Height).adjusted(3, 3, -4, -4));
    }
    // Marks get a pass of their own after all the icons; drawn in the first loop, a frame could be
    // covered by the icon of a later sector.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            if (!g_.views.scan.Marked[r][c]) continue;
            TwipRect f = SectorFrame(r, c);
            QPen pen(PaletteColour(g_.views.scan.MarkColour[r][c]), g_.views.scan.MarkWidth[r][c]);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(Px(f.Left, f.Top, f.Width, f.Height).adjusted(1, 1, -1, -1));
        }
    if (g_.st.Shields > 0 && g_.views.scan.RingRow >= 1) {
        TwipPoint at = ShieldRingPosition(g_.views.scan);
        p.setPen(QPen(StoredColour(ShieldRingColour(g_)), 1));
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(Px(at.Left, at.Top, kShieldRingSize, kShieldRingSize));
    }
    PaintAnimations(p);
}

// The beams, rings, circles and the torpedo picture that an animation has shown.
void FrmSRS::PaintAnimations(QPainter& p) {
    const ScanModel& s = g_.views.scan;
    p.setRenderHint(QPainter::Antialiasing);
    // The flash covers all that was painted before it, while the rings and beams below still show
    // on top. Its colour runs from red at green 0 to yellow at 255.
    if (s.HyperspaceVisible) p.fillRect(rect(), QColor(255, s.HyperspaceGreen, 0));
    auto ring = [&](const ScanRing& r, const QColor& colour, int width) {
        // A row below 1 means that the ring has no place yet, so being visible is not enough to
        // draw it.
        if (!r.Visible || r.Row < 1) return;
        const TwipPoint at = CentreOnSector(kShieldRingSize, kShieldRingSize, r.Row, r.Col);
        p.setPen(QPen(colour, width));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(Px(at.Left, at.Top, kShieldRingSize, kShieldRingSize));
    };
    ring(s.ZShield, PaletteColour(14), 1);
    ring(s.BShield, QColor(255, 128, 0), 2);
    ring(s.SkarridShield, PaletteColour(10), 5);
    static const int widths[5] = {3, 3, 1, 1, 2};
    static const int colours[5] = {9, 14, 12, 13, 12};
    for (int i = 0; i < kBeamLines; ++i) {
        const ScanLine& l = s.Phaser[i];
        if (!l.Visible) continue;
        int width = 1, colour = 0;
        if (i < 5) {
            width = widths[i];
            colour = colours[i];
        } else if (i < 10) {
            colour = i % 2 ? 2 : 10;
        } else {
            colour = i % 2 ? 9 : 11;
        }
        // A colour set in the model replaces the line's own, but the width chosen above stays.
        if (s.BeamColour[i] != kBeamOwnColour) colour = s.BeamColour[i];
        p.setPen(QPen(PaletteColour(colour), width));
        p.drawLine(QPointF(Tw(static_cast<int>(l.X1)), Tw(static_cast<int>(l.Y1))),
                   QPointF(Tw(static_cast<int>(l.X2)), Tw(static_cast<int>(l.Y2))));
    }
    for (const ScanCircle& c : s.Drawing) {
        p.setPen(QPen(PaletteColour(c.Colour), c.Width));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(Tw(static_cast<int>(c.X)), Tw(static_cast<int>(c.Y))), c.Radius, c.Radius);
    }
    const int iconW = clpIcons.isNull() ? 0 : clpIcons.width() / kIconCells;
    if (s.Slide.Visible && iconW > 0 && s.Slide.Icon >= 0 && s.Slide.Icon < kIconCells)
        p.drawPixmap(Px(s.Slide.Left, s.Slide.Top, kIconSize, kIconSize), clpIcons,
                     QRect(s.Slide.Icon * iconW, 0, iconW, clpIcons.height()));
    if (s.Anim.Visible && !torpedoStrip_.isNull()) {
        // TORPEDO.BMP is nine square cells a row, eight rows: 72 cells.
        const int cellW = torpedoStrip_.width() / 9;
        // The sprite grows with the window set, pixel for pixel (no smoothing).
        const QRect target(QPoint(Tw(static_cast<int>(s.Anim.Left)), Tw(static_cast<int>(s.Anim.Top))),
                           QSize(cellW, cellW) * LayoutScale());
        p.drawPixmap(target, torpedoStrip_, QRect(s.Anim.Cell % 9 * cellW, s.Anim.Cell / 9 * cellW, cellW, cellW));
    }
}

void FrmSRS::mouseMoveEvent(QMouseEvent* e) {
    int row = 0, col = 0;
    if (!SectorAt(e->position().toPoint(), row, col)) return;
    PointerChange ch = PointerOverCell(g_, row, col);
    // Hiding comes before showing, so a change that asks for both ends with the new label visible.
    if (ch.hide) {
        lblName->hide();
        tmrHideLabel->stop();
    }
    if (!ch.show) return;
    lblName->setText(QString::fromStdString(ch.text));
    // The label is fitted to its new text before PlaceLabel is called, since that call is given
    // the label's width and height.
    lblName->adjustSize();
    const double twipsPerPixel = 1.0 / PixelsPerTwip();
    TwipPoint at = PlaceLabel(IconRect(row, col, twipsPerPixel), ToTwips(lblName->width()), ToTwips(lblName->height()),
                              ToTwips(width()), ToTwips(height()));
    lblName->move(Tw(static_cast<int>(at.Left)), Tw(static_cast<int>(at.Top)));
    lblName->show();
    lblName->raise();
    // Starting a running timer begins its count again, so each new label gets its full three
    // seconds.
    tmrHideLabel->start();
}

void FrmSRS::mousePressEvent(QMouseEvent* e) {
    int row = 0, col = 0;
    if (!SectorAt(e->position().toPoint(), row, col)) return;
    if (g_.st.SelectingSectors != 0) {
        PressWhileSelecting(g_, row, col, ShiftCode(e->modifiers()));
        update();
        return;
    }
    lblName->hide();
    tmrHideLabel->stop();
    CellClicked(g_, row, col);
}

void FrmSRS::keyPressEvent(QKeyEvent* e) {
    if (g_.st.SelectingSectors == 0) return QWidget::keyPressEvent(e);
    // A cursor row below 1 means no cursor yet. The first key places it on the sector held in the
    // game state, or at 1 where none is set, and then acts from there: Left from column 4 goes
    // straight to 3.
    if (cursorRow_ < 1) {
        cursorRow_ = g_.st.SectorRow >= 1 ? g_.st.SectorRow : 1;
        cursorCol_ = g_.st.SectorCol >= 1 ? g_.st.SectorCol : 1;
    }
    switch (e->key()) {
        // The arrows stop at the edges of the grid and do not wrap round.
        case Qt::Key_Left: cursorCol_ = std::max(1, cursorCol_ - 1); break;
        case Qt::Key_Right: cursorCol_ = std::min(8, cursorCol_ + 1); break;
        case Qt::Key_Up: cursorRow_ = std::max(1, cursorRow_ - 1); break;
        case Qt::Key_Down: cursorRow_ = std::min(8, cursorRow_ + 1); break;
        case Qt::Key_Space: PressWhileSelecting(g_, cursorRow_, cursorCol_, ShiftCode(e->modifiers())); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Back to the window that is marking.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = dynamic_cast<MarkingWindow*>(w); m && m->SelectingCode() == g_.st.SelectingSectors) {
                    // SelectingSectors is compared with each marking window's own code; the first
                    // match is called, and the search ends there.
                    m->ReturnFromMarking();
                    break;
                }
            break;
        }
        default: return QWidget::keyPressEvent(e);
    }
    // Reached after Space as well as after a move, because a press can change the sector although
    // the cursor stays where it is.
    SayCell(this, cursorRow_, cursorCol_);
    update();
}

}  // namespace qv::ui
