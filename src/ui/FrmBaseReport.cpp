/*
 * The constructor lays out four row frames, each holding four text cells and an "unknown" label
 * over the same space, and leaves them hidden. Refresh has FillStarbaseReport update
 * g_.views.bases, then copies each model row to the frame of the same index and chooses between
 * figures and "unknown". The window looks empty until Refresh has run.
 */
#include "ui/FrmBaseReport.h"

#include "core/Windows.h"
#include "displays/Reports.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

constexpr int kLefts[] = {60, 420, 1500, 2400}, kWidths[] = {330, 1020, 840, 1140};
constexpr int kRowTop = 360, kRowPitch = 300;

}  // namespace

FrmBaseReport::FrmBaseReport(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), g_(g) {
    setObjectName("frmBaseReport");
    setWindowTitle(WindowCaption(frmBaseReport));
    // The height is 360 + 4 * 300 + 150 + 60 = 1770 twips; the 150 is the gap above the last row.
    setFixedSize(TwSize(3735, kRowTop + 4 * kRowPitch + 150 + 60));
    setFont(ScaledFont("Arial", 8));
    const char* heads[] = {"#", "Quadrant", "Strength", "Status"};
    for (int c = 0; c < 4; ++c) {
        // The cells are placed relative to a row frame that starts at 60, so the headings, placed
        // on the window itself, add that 60 to line up.
        QLabel* h = PlacedLabel(heads[c], this, TwRect(kLefts[c] + 60, 60, kWidths[c], 255));
        h->setFont(ScaledFont("Arial", 8, true));
    }
    // The tops come to 360, 660 and 960 for indexes 1 to 3, and 360 + 900 + 150 = 1410 for index
    // 0.
    for (int i = 0; i < 4; ++i) {
        // Rows 1..3 from the top; the enemy starbase's row set apart below them.
        const int top = i == 0 ? kRowTop + 3 * kRowPitch + 150 : kRowTop + (i - 1) * kRowPitch;
        auto* row = new QFrame(this);
        row->setObjectName(QString("pnlBase%1").arg(i));
        row->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        row->setGeometry(TwRect(60, top, 3735 - 180, kRowPitch - 30));
        pnlBase[i] = row;
        for (int c = 0; c < 4; ++c) cells[i][c] = PlacedLabel("", row, TwRect(kLefts[c], 15, kWidths[c], 240));
        // This starts at the second column and lies across the three figures, which is why Refresh
        // shows one or the other; the caption in column 0 stays in both cases.
        lblUnknown[i] = PlacedLabel("***  UNKNOWN  ***", row, TwRect(kLefts[1], 15, 2900, 240));
        lblUnknown[i]->setObjectName(QString("lblUnknown%1").arg(i));
        QPalette p = lblUnknown[i]->palette();
        p.setColor(QPalette::WindowText, PaletteColour(9));
        lblUnknown[i]->setPalette(p);
        lblUnknown[i]->hide();
        row->hide();
    }
}

void FrmBaseReport::Refresh() {
    FillStarbaseReport(g_);
    const BaseReportModel& m = g_.views.bases;
    for (int i = 0; i < 4; ++i) {
        const BaseReportRow& row = m.Rows[i];
        pnlBase[i]->setVisible(row.Visible);
        cells[i][0]->setText(QString::fromStdString(row.Caption));
        // The figures fill columns 1 to 3, so column c takes entry c - 1.
        const std::string* figures[] = {&row.Quadrant, &row.Strength, &row.Status};
        for (int c = 1; c < 4; ++c) {
            cells[i][c]->setText(QString::fromStdString(*figures[c - 1]));
            cells[i][c]->setVisible(row.Known);
        }
        lblUnknown[i]->setVisible(!row.Known);
    }
}

}  // namespace qv::ui
