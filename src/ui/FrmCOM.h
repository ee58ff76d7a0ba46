// The library computer panel: one-click commands for the target calculator, the
// automatic volleys, docking, the galactic record and the options, with the
// kill-or-disable switch on "Fire Phasers" and the "SHE" and "LRS" boxes below.
// What each does is the panel's rules; the window follows the damage of the
// systems behind its buttons.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmCOM : public QDialog, public Refreshable {
    Q_OBJECT
public:
    explicit FrmCOM(Game& g, QWidget* parent = nullptr);
    void Refresh() override;

    QPushButton* cmdTarget;
    QPushButton* cmdTorpedoes;
    QPushButton* cmdPhasers;
    QLabel* pnlPK;
    QPushButton* cmdDock;
    QPushButton* cmdGalaxy;
    QPushButton* cmdOptions;
    QCheckBox* chkSHE;
    QCheckBox* chkLRS;
    QPushButton* cmdHidden;  // takes the focus after every command

public slots:
    // The panel stays up on Escape; only the COM command closes it.
    void reject() override {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    template <class Rule>
    void Do(Rule&& rule) {
        cmdHidden->setFocus();
        rule(g_);
        Refresh();
    }
    Game& g_;
};

}  // namespace qv::ui
