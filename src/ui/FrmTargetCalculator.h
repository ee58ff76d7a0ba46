// The target calculator: option circles that pick a quadrant (a starbase, a
// neighbour, the previous quadrant), the two target labels that open the selection
// grid, and Accept. While it is open its two timers take clicks on the scan view
// and the galactic record as the target; every choice is the calculator's rules.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmStars;

class FrmTargetCalculator : public QDialog, public Refreshable {
    Q_OBJECT
public:
    FrmTargetCalculator(Game& g, FrmStars* stars, QWidget* parent = nullptr);
    void Refresh() override;

    QRadioButton* optBase[4];
    QPushButton* cmdNearestBase;
    QRadioButton* optLRS[8];
    QLabel* lblQuadrant;
    QPushButton *cmdZorakis, *cmdStars, *cmdSafety;
    QRadioButton* optPrev;
    QPushButton* cmdStarCharts;
    QLabel* lblQuad;
    QLabel* lblSect;
    QPushButton* cmdClosestSector;
    QPushButton *cmdAccept, *cmdCancel, *cmdHelp;
    QTimer* tmrCheckSRS;
    QTimer* tmrCheckCOM;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    template <class Rule>
    void Do(Rule&& rule) {
        rule(g_);
        Refresh();
    }
    Game& g_;
    FrmStars* stars_;
};

}  // namespace qv::ui
