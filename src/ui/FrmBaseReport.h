// The starbase report: a row for each friendly starbase and, set apart at the
// bottom, the enemy starbase, with quadrant, strength and status once the player
// has found it, "***  UNKNOWN  ***" before.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmBaseReport : public QWidget, public Refreshable {
    Q_OBJECT
public:
    explicit FrmBaseReport(Game& g, QWidget* parent = nullptr);
    void Refresh() override;
    // Index 1..3 the friendly starbases, 0 the enemy starbase.
    std::array<QWidget*, 4> pnlBase{};
    std::array<std::array<QLabel*, 4>, 4> cells{};  // caption, quadrant, strength, status
    std::array<QLabel*, 4> lblUnknown{};

private:
    Game& g_;
};

}  // namespace qv::ui
