// The general status report: the condition, the mission's figures in the frame of
// its type, skill and running rating, the ship's stores, the upgrade marks and the
// ship's place. It shows what the report's rules filled in; a click on an upgrade
// mark explains it, a click on the frame asks for an upgrade.
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <array>
#include <vector>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmGeneralReport : public QWidget, public Refreshable {
    Q_OBJECT
public:
    explicit FrmGeneralReport(Game& g, QWidget* parent = nullptr);
    // Its size, known before the window is made (the start-up placement keeps the
    // library computer clear of it).
    static QSize FixedSize();
    void Refresh() override;
    QLabel* lblCondition = nullptr;
    QGroupBox* fraMission = nullptr;
    std::array<QLabel*, 5> lblMissionCaption{};
    std::array<QLabel*, 5> lblMissionValue{};
    QLabel *lblSkill = nullptr, *lblScore = nullptr;
    QLabel *lblEnergy = nullptr, *lblShields = nullptr, *lblTotal = nullptr;
    QLabel *lblPT = nullptr, *lblPO = nullptr, *lblDam = nullptr;
    QLabel *lblQ = nullptr, *lblS = nullptr;
    QGroupBox* pnlUpgrades = nullptr;
    std::array<QLabel*, 5> lblUpgrade{};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Game& g_;
};

}  // namespace qv::ui
