// The mission's controls that the main menu and the difficulty window share: the
// captain's name, the mission type, "Upgrades" on the left, and the skill and length
// bars with their labels on the right. Both windows lay them out alike from here.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPoint>
#include <QScrollBar>
#include <QWidget>

namespace qv::ui {

struct MissionControls {
    QLabel* lblName = nullptr;
    QComboBox* txtName = nullptr;
    QComboBox* cboMissionType = nullptr;
    QCheckBox* chkUpgrades = nullptr;
    QScrollBar* vsbSkill = nullptr;
    QScrollBar* vsbLength = nullptr;
    QLabel* lblSkillLevel = nullptr;
    QLabel* lblGameLength = nullptr;
};

// The left-hand controls go on `form` below `top` (pixels: the menu bar's height,
// or 0); the bars and their labels on `bars` from `barsAt` (pixels).
MissionControls PlaceMissionControls(QWidget* form, int top, QWidget* bars, QPoint barsAt);

}  // namespace qv::ui
