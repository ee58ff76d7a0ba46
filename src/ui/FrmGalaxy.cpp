/*
 * Draws the galactic record as an 8 by 8 grid of bevelled cells straight from g_.views.record,
 * without a widget per cell. Refresh has the rules fill that model and then asks for a repaint;
 * the tab bar picks what is recorded by changing the model and refreshing. Painting and clicking
 * share CellRect, so a click hits the cell that was drawn there.
 */
#include "ui/FrmGalaxy.h"

#include <qdrawutil.h>

#include <QMouseEvent>
#include <QPainter>

#include "core/Windows.h"
#include "displays/GalacticRecord.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// In twips, with the pitch being the cell plus its gap: 45 across and 60 down. The last column
// ends at 300 + 7 * 540 + 495 = 4575, inside the width of 4635, and the tabs begin at 2715.
constexpr int kCellW = 495, kCellH = 240, kLeft = 300, kTop = 300, kPitchX = 540, kPitchY = 300;
constexpr int kWidth = 4635, kTabTop = kTop + 7 * kPitchY + kCellH + 75, kTabHeight = 330;

}  // namespace

FrmGalaxy::FrmGalaxy(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmGalaxy");
    setWindowTitle(WindowCaption(frmGalaxy));
    setFixedSize(TwSize(kWidth, kTabTop + kTabHeight + 60));
    setFont(ScaledFont("Courier New", 9, true));
    tabDisplay = new QTabBar(this);
    tabDisplay->setObjectName("tabDisplay");
    tabDisplay->setFont(ScaledFont("Arial", 8));
    for (const char* t : {"Starbase", "Zoraki", "Stars", "Off"}) tabDisplay->addTab(t);
    tabDisplay->setExpanding(true);
    tabDisplay->setGeometry(TwRect(kLeft - 60, kTabTop, 8 * kPitchX, kTabHeight));
    // Connected after the tabs are added, because adding the first one already emits this signal
    // and Refresh would then use the blink timer before it exists. The tab's index is cast to
    // RecordTab, so the order of the captions must match that type's values.
    connect(tabDisplay, &QTabBar::currentChanged, this, [this](int i) {
        g_.views.record.Tab = static_cast<RecordTab>(i);
        Refresh();
    });
    tmrBlink = new QTimer(this);
    tmrBlink->setObjectName("tmrBlink");
    tmrBlink->setInterval(500);
    connect(tmrBlink, &QTimer::timeout, this, [this] {
        if (!GalaxyBlinkTick(g_)) tmrBlink->stop();
    });
}

void FrmGalaxy::Refresh() {
    FillGalacticRecord(g_);
    // The timer follows the model's flag. It is left alone when already running, since a restart
    // would lengthen the current half second at each refresh.
    if (g_.views.record.Blinking && !tmrBlink->isActive()) tmrBlink->start();
    if (!g_.views.record.Blinking) tmrBlink->stop();
    update();
}

// Rows and columns count from 1, so cell 1, 1 stands at 300, 300 and cell 2, 3 at 1380 across and
// 600 down.
QRect FrmGalaxy::CellRect(int row, int col) const {
    return TwRect(kLeft + kPitchX * (col - 1), kTop + kPitchY * (row - 1), kCellW, kCellH);
}

// Gives a number from 0 to 63, counted along the rows: row 2, column 3 is 8 + 2 = 10. A point in a
// gap or on the border gives -1.
int FrmGalaxy::CellAt(const QPoint& p) const {
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            if (CellRect(r, c).contains(p)) return (r - 1) * 8 + (c - 1);
    return -1;
}

QString FrmGalaxy::CellText(int row, int col) const {
    return QString::fromStdString(g_.views.record.Code[row][col]);
}

QColor FrmGalaxy::CellColour(int row, int col) const {
    // Selection is tested first and so hides a red background.
    if (g_.views.record.Selected[row][col]) return palette().color(QPalette::Light);
    switch (g_.views.record.GalaxyBack[row][col]) {
        case CellBack::Red: return PaletteColour(4);
        case CellBack::Highlight: return palette().color(QPalette::Light);
        default: return palette().color(QPalette::Button);
    }
}

QColor FrmGalaxy::CodeColour(int row, int col) const {
    return PaletteColour(g_.views.record.CodeColour[row][col]);
}

void FrmGalaxy::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    for (int i = 1; i <= 8; ++i) {
        p.drawText(TwRect(60, kTop + kPitchY * (i - 1), 200, kCellH), Qt::AlignCenter, QString::number(i));
        p.drawText(TwRect(kLeft + kPitchX * (i - 1), 45, kCellW, kCellH), Qt::AlignCenter, QString::number(i));
    }
    const RecordModel& m = g_.views.record;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            const QRect cell = CellRect(r, c);
            QBrush fill(CellColour(r, c));
            // Draws the bevel and the fill together, so the code text has to come after it.
            qDrawShadePanel(&p, cell, palette(), m.Sunken[r][c], 1, &fill);
            p.setPen(CodeColour(r, c));
            p.drawText(cell, Qt::AlignCenter, CellText(r, c));
        }
}

void FrmGalaxy::mousePressEvent(QMouseEvent* e) {
    const int cell = CellAt(e->position().toPoint());
    // Clicks between the cells do nothing.
    if (cell >= 0) ClickQuadrant(g_, cell);
}

}  // namespace qv::ui
