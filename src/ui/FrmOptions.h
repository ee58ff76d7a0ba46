// The options window: five pages (background, output, general, look and feel,
// messages) over the settings in use, and "&Ok", "&Cancel" and "&Apply". Its controls
// show Game::opt and change it at once; the buttons are the rules' own.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <array>

#include "core/Game.h"

namespace qv::ui {

class FrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit FrmOptions(Game& g, QWidget* parent = nullptr);

    // Every control from the settings in use.
    void ShowSettings();

    QTabBar* TabStrip1;
    QStackedWidget* pages;
    std::array<QWidget*, 5> picTab{};
    QPushButton *cmdOK, *cmdCancel, *cmdApply;
    // Background
    QRadioButton *optColor, *optPicture, *optNone;
    QLabel* pnlColor;
    QPushButton *cmdSelectColor, *cmdSelectPicture;
    QLabel* lblPictureFile;
    // Output
    QLabel* lblPreviewSize;
    QToolButton *spnFontUp, *spnFontDown;
    QCheckBox *chkBold, *chkItalics;
    QLabel *pnlBackColor, *pnlForeColor;
    QPushButton *cmdSelBack, *cmdSelFore, *cmdClear;
    // General
    QCheckBox *chkSound, *chkSuppress, *chkNameConfig;
    QLabel *lblConfigNameLabel, *lblConfigName;
    QComboBox* cboScale;
    // Look / Feel
    QCheckBox *chkGeneral, *chkZoraki, *chkDamage, *chkStarbase, *chkKeepTech;
    QRadioButton *optLong, *optTall;
    // Messages
    std::array<QCheckBox*, kSwitchableMessages> chkMessage{};
    QPushButton* cmdAll;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void BuildBackground(QWidget* page);
    void BuildOutput(QWidget* page);
    void BuildGeneral(QWidget* page);
    void BuildLook(QWidget* page);
    void BuildMessages(QWidget* page);
    void PickColour(int32_t& colour, const QString& title);
    void PickPicture();
    // A check box that writes its value into the settings when the player clicks it.
    QCheckBox* Box(QWidget* page, const char* name, const QString& caption, const QRect& r, bool Settings::*member);
    Game& g_;
    bool showing_ = false;
};

}  // namespace qv::ui
