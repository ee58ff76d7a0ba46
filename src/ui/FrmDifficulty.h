// The difficulty window: during a mission, the new mission's captain, type, skill,
// length and upgrades are chosen here instead of in the main menu.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "core/Game.h"
#include "mission/MenuRules.h"
#include "views/MissionScreens.h"

namespace qv::ui {

class FrmDifficulty : public QDialog {
    Q_OBJECT
public:
    FrmDifficulty(Game& g, MissionScreens& s, QWidget* parent = nullptr);
    void FillNames();

    QComboBox* txtName;
    QComboBox* cboMissionType;
    QCheckBox* chkUpgrades;
    QScrollBar* vsbSkill;
    QScrollBar* vsbLength;
    QLabel* lblSkillLevel;
    QLabel* lblGameLength;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Apply();
    void Show(const DifficultyLook& look);
    Game& g_;
    MissionScreens& s_;
    bool updating_ = false;
};

}  // namespace qv::ui
