#include "ui/FrmDifficulty.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "mission/MenuRules.h"
#include "core/Windows.h"
#include "ui/Twips.h"

namespace qv::ui {

FrmDifficulty::FrmDifficulty(Game& g, MissionScreens& s, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g), s_(s) {
    setObjectName("frmDifficulty");
    setWindowTitle(WindowCaption(frmDifficulty));
    setModal(true);
    setFixedSize(TwSize(5100, 3300));
    (new QLabel("Name", this))->setGeometry(TwRect(240, 180, 900, 285));
    txtName = new QComboBox(this);
    txtName->setObjectName("txtName");
    txtName->setEditable(true);
    txtName->setInsertPolicy(QComboBox::NoInsert);
    txtName->setGeometry(TwRect(240, 450, 2700, 330));
    (new QLabel("Mission", this))->setGeometry(TwRect(240, 900, 1200, 285));
    cboMissionType = new QComboBox(this);
    cboMissionType->setObjectName("cboMissionType");
    cboMissionType->addItems({"Standard", "Clear Galaxy", "Exploratory", "Practice"});
    cboMissionType->setGeometry(TwRect(240, 1170, 2700, 330));
    chkUpgrades = new QCheckBox("Upgrades", this);
    chkUpgrades->setObjectName("chkUpgrades");
    chkUpgrades->setGeometry(TwRect(240, 1650, 1800, 300));
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    cmdOK->setGeometry(TwRect(240, 2250, 2700, 450));
    (new QLabel("Skill", this))->setGeometry(TwRect(3300, 180, 900, 285));
    (new QLabel("Length", this))->setGeometry(TwRect(4200, 180, 900, 285));
    vsbSkill = new QScrollBar(Qt::Vertical, this);
    vsbSkill->setObjectName("vsbSkill");
    vsbSkill->setFocusPolicy(Qt::StrongFocus);  // in the tab order; the arrow keys move it
    vsbSkill->setRange(1, 10);
    vsbSkill->setPageStep(3);
    vsbSkill->setGeometry(TwRect(3450, 480, 300, 1950));
    lblSkillLevel = new QLabel(this);
    lblSkillLevel->setObjectName("lblSkillLevel");
    lblSkillLevel->setGeometry(TwRect(3300, 2460, 700, 285));
    vsbLength = new QScrollBar(Qt::Vertical, this);
    vsbLength->setObjectName("vsbLength");
    vsbLength->setFocusPolicy(Qt::StrongFocus);  // in the tab order; the arrow keys move it
    vsbLength->setRange(1, 3);
    vsbLength->setGeometry(TwRect(4350, 480, 300, 1950));
    lblGameLength = new QLabel(this);
    lblGameLength->setObjectName("lblGameLength");
    lblGameLength->setGeometry(TwRect(4200, 2460, 700, 285));
    auto changed = [this] {
        if (!updating_) Apply();
    };
    connect(txtName, &QComboBox::currentTextChanged, this, changed);
    connect(cboMissionType, &QComboBox::currentIndexChanged, this, changed);
    connect(chkUpgrades, &QCheckBox::toggled, this, changed);
    connect(vsbSkill, &QScrollBar::valueChanged, this, changed);
    connect(vsbLength, &QScrollBar::valueChanged, this, changed);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        Apply();
        if (!DifficultyOkPressed(g_, s_)) txtName->setFocus();
    });
}

void FrmDifficulty::FillNames() {
    updating_ = true;
    txtName->clear();
    for (const auto& n : s_.Names.Difficulty) txtName->addItem(QString::fromStdString(n));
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
    vsbLength->setMaximum(look.LengthMax);
    vsbLength->setValue(look.Controls.LengthBar);
    lblSkillLevel->setText(QString::fromStdString(look.SkillLabel));
    lblGameLength->setText(QString::fromStdString(look.LengthLabel));
    if (txtName->currentText().toStdString() != look.Controls.Name)
        txtName->setEditText(QString::fromStdString(look.Controls.Name));
    chkUpgrades->setChecked(look.Controls.Upgrades);
    cboMissionType->setCurrentIndex(look.Controls.MissionType);
    updating_ = false;
}

void FrmDifficulty::showEvent(QShowEvent* e) {
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    Show(DifficultyOpened(s_));
    QDialog::showEvent(e);
}

// No close box: the window closes only through "OK" with a name.
void FrmDifficulty::closeEvent(QCloseEvent* e) { e->ignore(); }

void FrmDifficulty::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

}  // namespace qv::ui
