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
#include <string>
#include <vector>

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

// The name box's list follows the captains' names the rules hold (a name added during
// the session included); the text typed in the box stays as it is.
void ShowCaptainNames(QComboBox* txtName, const std::vector<std::string>& names);

}  // namespace qv::ui
