/*
 * Sends the complete set of control values to the mission rules after every change and writes
 * their answer back into the same controls. A change runs from a widget's signal through Apply and
 * DifficultyControlsChanged to Show. Show's own writes raise the same signals, so the shared flag
 * updating_ marks them as not the player's. Opening the window fills the captain list first and
 * then shows the look the rules give for a fresh start.
 */
#include "ui/FrmDifficulty.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "core/Windows.h"
#include "mission/MenuRules.h"
#include "ui/MissionControls.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmDifficulty::FrmDifficulty(Game& g, MissionScreens& s, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g), s_(s) {
    setObjectName("frmDifficulty");
    setWindowTitle(WindowCaption(frmDifficulty));
    setModal(true);
    setFixedSize(TwSize(5100, 3300));
    const MissionControls c = PlaceMissionControls(this, 0, this, QPoint(Tw(3300), Tw(180)));
    txtName = c.txtName;
    cboMissionType = c.cboMissionType;
    chkUpgrades = c.chkUpgrades;
    vsbSkill = c.vsbSkill;
    vsbLength = c.vsbLength;
    lblSkillLevel = c.lblSkillLevel;
    lblGameLength = c.lblGameLength;
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setGeometry(TwRect(240, 2250, 2700, 450));
    QWidget::setTabOrder(chkUpgrades, cmdOK);
    QWidget::setTabOrder(cmdOK, vsbSkill);
    // One handler serves five signals with different arguments, since Qt lets a slot take fewer
    // than the signal sends. Without the test, the first setter in Show would run Apply again
    // while the other controls still held old values.
    auto changed = [this] {
        if (!updating_) Apply();
    };
    connect(txtName, &QComboBox::currentTextChanged, this, changed);
    connect(cboMissionType, &QComboBox::currentIndexChanged, this, changed);
    connect(chkUpgrades, &QCheckBox::toggled, this, changed);
    connect(vsbSkill, &QScrollBar::valueChanged, this, changed);
    connect(vsbLength, &QScrollBar::valueChanged, this, changed);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // Applied once more so that the rules judge exactly what is on screen. When they refuse,
        // the cursor goes to the name box.
        Apply();
        if (!DifficultyOkPressed(g_, s_)) txtName->setFocus();
    });
}

void FrmDifficulty::FillNames() {
    // Filling a combo box changes its current text, which would otherwise reach the rules as a
    // name the player had chosen.
    updating_ = true;
    ShowCaptainNames(txtName, s_.Names.Difficulty);
    updating_ = false;
}

// The controls' values become the choice the window holds.
void FrmDifficulty::Apply() {
    DifficultyControls c;
    c.Name = txtName->currentText().toStdString();
    c.MissionType = cboMissionType->currentIndex();
    c.SkillBar = vsbSkill->value();
    c.LengthBar = vsbLength->value();
    c.Upgrades = chkUpgrades->isChecked();
    Show(DifficultyControlsChanged(s_, c));
}

void FrmDifficulty::Show(const DifficultyLook& look) {
    updating_ = true;
    vsbSkill->setVisible(look.SkillBarVisible);
    vsbSkill->setValue(look.Controls.SkillBar);
    // The maximum must come before the value, because a scroll bar clamps its value to the range
    // it has: with an old maximum of 3, a new value of 5 would end as 3.
    vsbLength->setMaximum(look.LengthMax);
    vsbLength->setValue(look.Controls.LengthBar);
    lblSkillLevel->setText(QString::fromStdString(look.SkillLabel));
    lblGameLength->setText(QString::fromStdString(look.LengthLabel));
    // Setting the text moves the cursor to its end, so an equal name is left alone and the player
    // can type in the middle of it.
    if (txtName->currentText().toStdString() != look.Controls.Name)
        txtName->setEditText(QString::fromStdString(look.Controls.Name));
    chkUpgrades->setChecked(look.Controls.Upgrades);
    cboMissionType->setCurrentIndex(look.Controls.MissionType);
    updating_ = false;
}

void FrmDifficulty::showEvent(QShowEvent* e) {
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    FillNames();
    Show(DifficultyOpened(s_));
    QDialog::showEvent(e);
}

// No close box: the window closes only through "OK" with a name.
void FrmDifficulty::closeEvent(QCloseEvent* e) {
    e->ignore();
}

void FrmDifficulty::keyPressEvent(QKeyEvent* e) {
    // QDialog would answer Escape with reject() and so end the window without a choice.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

}  // namespace qv::ui
