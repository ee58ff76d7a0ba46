// The enemy report: the enemy ships of the quadrant, one row each with sector,
// strength and status, or "SENSORS DOWN" while the short range scanners are out.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmZorakiReport : public QWidget, public Refreshable {
    Q_OBJECT
public:
    explicit FrmZorakiReport(Game& g, QWidget* parent = nullptr);
    void Refresh() override;
    // Rows 0..8 (pnlZoraki): number, sector, strength, status.
    std::array<QWidget*, 9> pnlZoraki{};
    std::array<std::array<QLabel*, 4>, 9> cells{};
    QLabel* lblSensorsDown = nullptr;

private:
    Game& g_;
};

}  // namespace qv::ui
