/*
 * Builds a grid of 64 buttons and hands the index of the one pressed to the sector rule or the
 * quadrant rule, as the model's ForSector flag says at that moment. Refresh takes the caption and
 * the hidden button from the same model, so it must run after the model changes.
 */
#include "ui/FrmQuadSelect.h"

#include <QGuiApplication>
#include <QScreen>

#include "computer/TargetCalculator.h"
#include "core/Windows.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmQuadSelect::FrmQuadSelect(Game& g, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), g_(g) {
    setObjectName("frmQuadSelect");
    setWindowTitle("Select a Quadrant");
    setModal(true);
    constexpr int kCell = 480;
    setFixedSize(TwSize(8 * kCell + 120, 8 * kCell + 120));
    for (int i = 0; i < 64; ++i) {
        // The index runs row by row from 0, while rows and columns count from 1: button 10 is row
        // 10 / 8 + 1 = 2, column 10 % 8 + 1 = 3.
        auto* b = new QPushButton(QString::fromStdString(PlaceLabel(i / 8 + 1, i % 8 + 1)), this);
        b->setObjectName(QString("optQS%1").arg(i));
        b->setGeometry(TwRect(60 + i % 8 * kCell, 60 + i / 8 * kCell, kCell - 30, kCell - 30));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { Choose(i); });
        optQS[i] = b;
    }
    cmdHidden = new QPushButton(this);
    cmdHidden->setObjectName("cmdHidden");
    cmdHidden->setGeometry(0, 0, 0, 0);
}

void FrmQuadSelect::Refresh() {
    const QuadSelectModel& m = g_.views.grid;
    setWindowTitle(QString::fromStdString(m.Caption));
    // Every button is set again, so one hidden for an earlier choice comes back.
    for (int i = 0; i < 64; ++i) optQS[i]->setVisible(i != m.HiddenButton);
}

void FrmQuadSelect::Choose(int button) {
    if (g_.views.grid.ForSector)
        ChooseSectorFromGrid(g_, button);
    else
        ChooseQuadrantFromGrid(g_, button);
    cmdHidden->setFocus();
    accept();
}

void FrmQuadSelect::showEvent(QShowEvent* e) {
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

}  // namespace qv::ui
