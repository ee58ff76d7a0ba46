#include "ui/FrmGalaxy.h"

#include <QGridLayout>

#include "core/Text.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmGalaxy::FrmGalaxy(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmGalaxy");
    setWindowTitle("Galactic Record");
    auto* grid = new QGridLayout(this);
    grid->setSpacing(1);
    grid->setContentsMargins(2, 2, 2, 2);
    QFont f("Courier New", 9);
    f.setBold(true);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            auto* l = new QLabel(this);
            l->setObjectName(QString("pnlQuad%1").arg((r - 1) * 8 + (c - 1)));
            l->setAlignment(Qt::AlignCenter);
            l->setFont(f);
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(QFrame::Raised);
            l->setAutoFillBackground(true);
            l->setMinimumSize(TwSize(480, 300));
            grid->addWidget(l, r - 1, c - 1);
            cell[r][c] = l;
        }
    Refresh();
}

void FrmGalaxy::Refresh() {
    const QColor normal = palette().color(QPalette::Button);
    const QColor lit = palette().color(QPalette::Light);
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            QLabel* l = cell[r][c];
            int v = g_.st.KnownGalaxy[r][c];
            l->setText(v < 0 ? "" : QString::fromStdString(Padded3(v)));
            QPalette p = l->palette();
            CellBack b = g_.view.GalaxyBack[r][c];
            p.setColor(QPalette::Window, b == CellBack::Red ? PaletteColour(4) : b == CellBack::Highlight ? lit : normal);
            l->setPalette(p);
        }
}

}  // namespace qv::ui
