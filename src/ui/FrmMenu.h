// The main menu: the captain's name, the mission type, skill, length and upgrades,
// "&New Game" / "&Close", the Game and Help menus, the hidden debug panel and the
// bonus level's hand-and-broken-bar animation. Every choice goes to the menu rules;
// the window shows what they decide.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "core/Game.h"
#include "ui/FillBar.h"
#include "views/MissionScreens.h"
#include "mission/NewMission.h"
#include "ui/Refreshable.h"
#include "views/MissionScreens.h"

namespace qv::ui {

class FrmMenu : public QDialog, public Refreshable {
    Q_OBJECT
public:
    FrmMenu(Game& g, MissionScreens& s, bool debugSwitch, QWidget* parent = nullptr);
    // Shows what the rules hold now, also in the middle of a rule (before its message).
    void Refresh() override;

    // The captains' names of the settings file in the name box's list.
    void FillNames();
    // Shows what the menu rules decided (also after the help pages ended debug mode).
    void ShowMenuState();
    // The Help menu's entries: a help page (0 controls, 1 game, 2 strategy,
    // 3 diplomacy) and the about window; set by whoever makes those windows.
    std::function<void(int page)> OpenHelpPage;
    std::function<void()> OpenAbout;

    QComboBox* txtName;
    QComboBox* cboMissionType;
    QCheckBox* chkUpgrades;
    QScrollBar* vsbSkill;
    QScrollBar* vsbLength;
    QLabel* lblSkillLevel;
    QLabel* lblGameLength;
    QLabel* lblName;
    QPushButton* cmdNewClose;
    QLineEdit* txtPassWord;
    QWidget* pnlDebug;
    QWidget* pnlSkill;
    QCheckBox* chkUpAll;
    QCheckBox* chkCapAll;
    QCheckBox* chkShowCloak;
    QCheckBox* chkShowStars;
    QCheckBox* chkLengthInc;
    QToolButton* spnUp;
    QToolButton* spnDown;
    QLabel* lblMaxUp;
    QLabel* Bonus;
    QLabel* ClickMe;
    QLabel* picHand;
    QLabel* picBroken;
    QTimer* tmrBreak;
    QTimer* tmrSavedGame;
    FillBar* pnlTimedSave;
    QAction* mnuNew;
    QAction* mnuSave;
    QAction* mnuEndMission;
    QAction* mnuExit;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BuildMenus(QMenuBar* bar);
    void BuildDebugPanel();
    void ShowLook();
    void ShowDebugPanel();
    void HideDebugPanel();
    void TakeFocus(MenuState& m);
    void TimedSaveTick();
    void NewOrClose();
    void Exit();
    NewGameChoice ChoiceFromControls() const;
    Game& g_;
    MissionScreens& s_;
    bool debugSwitch_;
    bool updating_ = false;
    int plainWidth_ = 0;  // the window's width without the debug panel
    bool settingsEnabled_ = true;
};

}  // namespace qv::ui
