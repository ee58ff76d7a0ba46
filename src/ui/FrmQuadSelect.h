// The selection grid: 64 buttons in eight rows of eight for a quadrant or a sector
// of the target calculator, the ship's own hidden. Choosing one closes the grid.
#pragma once

#include <QDialog>
#include <QPushButton>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmQuadSelect : public QDialog, public Refreshable {
    Q_OBJECT
public:
    explicit FrmQuadSelect(Game& g, QWidget* parent = nullptr);
    void Refresh() override;

    QPushButton* optQS[64];
    QPushButton* cmdHidden;  // takes the focus when the grid closes

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Choose(int button);
    Game& g_;
};

}  // namespace qv::ui
