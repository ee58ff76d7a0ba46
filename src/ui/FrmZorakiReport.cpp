/*
 * Shows the enemy report as a small tool window with a grid of nine rows by four columns. The
 * constructor builds every row once and hides it; Refresh has the model in the game's views filled
 * anew, copies its strings into the labels and shows as many rows as the model has.
 */
#include "ui/FrmZorakiReport.h"

#include "core/Windows.h"
#include "displays/Reports.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// Column starts and widths inside a row, with gaps of 30: the second column ends at 1290 and the
// third begins at 1320.
constexpr int kLefts[] = {60, 420, 1320, 2220}, kWidths[] = {330, 870, 870, 1200};
constexpr int kRowTop = 360, kRowPitch = 300;

}  // namespace

FrmZorakiReport::FrmZorakiReport(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), g_(g) {
    setObjectName("frmZorakiReport");
    setWindowTitle(WindowCaption(frmZorakiReport));
    setFixedSize(TwSize(3615, kRowTop + 9 * kRowPitch + 60));
    setFont(ScaledFont("Arial", 8));
    const char* heads[] = {"#", "Sector", "Strength", "Status"};
    for (int c = 0; c < 4; ++c) {
        // Rows sit 60 in from the window's edge, so headings add 60 to line up with their cells:
        // Sector is at 480 in both.
        QLabel* h = PlacedLabel(heads[c], this, TwRect(kLefts[c] + 60, 60, kWidths[c], 255));
        h->setFont(ScaledFont("Arial", 8, true));
    }
    for (int r = 0; r < 9; ++r) {
        auto* row = new QFrame(this);
        row->setObjectName(QString("pnlZoraki%1").arg(r));
        row->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        row->setGeometry(TwRect(60, kRowTop + r * kRowPitch, 3495 - 60, kRowPitch - 30));
        pnlZoraki[r] = row;
        for (int c = 0; c < 4; ++c) cells[r][c] = PlacedLabel("", row, TwRect(kLefts[c], 15, kWidths[c], 240));
        cells[r][0]->setText(QString::number(r + 1));
        row->hide();
    }
    // Made after the rows, so it lies on top of them.
    lblSensorsDown = PlacedLabel("SENSORS DOWN", this, TwRect(60, kRowTop + 3 * kRowPitch, 3435, 600));
    lblSensorsDown->setObjectName("lblSensorsDown");
    lblSensorsDown->setAlignment(Qt::AlignCenter);
    lblSensorsDown->setFont(ScaledFont("MS Sans Serif", 9.75, true));
    QPalette p = lblSensorsDown->palette();
    p.setColor(QPalette::WindowText, PaletteColour(12));
    lblSensorsDown->setPalette(p);
    lblSensorsDown->hide();
}

void FrmZorakiReport::Refresh() {
    FillEnemyReport(g_);
    const EnemyReportModel& m = g_.views.enemy;
    lblSensorsDown->setVisible(m.SensorsDown);
    // Rows beyond the model are hidden with their old text, and of more than nine entries only the
    // first nine appear.
    for (size_t r = 0; r < pnlZoraki.size(); ++r) {
        const bool shown = r < m.Rows.size();
        pnlZoraki[r]->setVisible(shown);
        if (!shown) continue;
        const EnemyReportRow& row = m.Rows[r];
        cells[r][0]->setText(QString::fromStdString(row.Number));
        cells[r][1]->setText(QString::fromStdString(row.Sector));
        cells[r][2]->setText(QString::fromStdString(row.Strength));
        cells[r][3]->setText(QString::fromStdString(row.Status));
    }
}

}  // namespace qv::ui
