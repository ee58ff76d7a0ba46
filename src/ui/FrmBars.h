// The gauges: five bars side by side on a background panel, each with its label in
// the middle and one black line. The gauges' rules set what they show; a click on a
// bar or its label explains it.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <array>

#include "core/Game.h"
#include "ui/FillBar.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmBars : public QWidget, public Refreshable {
    Q_OBJECT
public:
    explicit FrmBars(Game& g, QWidget* parent = nullptr);
    void Refresh() override;
    std::array<FillBar*, 5> pnlBar{};
    std::array<QLabel*, 5> lblBar{};
    // linTotal, linMinShields, linClass1, linMission, linTime.
    std::array<QFrame*, 5> lines{};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Game& g_;
};

}  // namespace qv::ui
