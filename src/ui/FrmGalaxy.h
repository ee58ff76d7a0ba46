// The galactic record: the player's knowledge of the 8 by 8 quadrants, each cell
// the value last scanned as three digits, lit where the last scan reached.
#pragma once

#include <QLabel>
#include <QWidget>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmGalaxy : public QWidget, public Refreshable {
    Q_OBJECT
public:
    explicit FrmGalaxy(Game& g, QWidget* parent = nullptr);
    void Refresh() override;

    QLabel* cell[9][9] = {};

private:
    Game& g_;
};

}  // namespace qv::ui
