#include "ui/FrmGalaxy.h"

#include <QPainter>
#include <qdrawutil.h>

#include "core/Windows.h"
#include "core/Text.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

constexpr int kCellW = 480, kCellH = 300, kGap = 15;

}  // namespace

FrmGalaxy::FrmGalaxy(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmGalaxy");
    setWindowTitle(WindowCaption(frmGalaxy));
    setFixedSize(Tw(kGap) + 8 * Tw(kCellW + kGap), Tw(kGap) + 8 * Tw(kCellH + kGap));
    QFont f("Courier New", 9);
    f.setBold(true);
    setFont(f);
}

QRect FrmGalaxy::CellRect(int row, int col) const {
    return {Tw(kGap) + (col - 1) * Tw(kCellW + kGap), Tw(kGap) + (row - 1) * Tw(kCellH + kGap), Tw(kCellW),
            Tw(kCellH)};
}

QString FrmGalaxy::CellText(int row, int col) const {
    int v = g_.st.KnownGalaxy[row][col];
    return v < 0 || g_.views.record.ValuesHidden ? QString() : QString::fromStdString(Padded3(v));
}

QColor FrmGalaxy::CellColour(int row, int col) const {
    switch (g_.views.record.GalaxyBack[row][col]) {
        case CellBack::Red: return PaletteColour(4);
        case CellBack::Highlight: return palette().color(QPalette::Light);
        default: return palette().color(QPalette::Button);
    }
}

void FrmGalaxy::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            QRect cell = CellRect(r, c);
            QBrush fill(CellColour(r, c));
            qDrawShadePanel(&p, cell, palette(), false, 1, &fill);
            p.drawText(cell, Qt::AlignCenter, CellText(r, c));
        }
}

}  // namespace qv::ui
