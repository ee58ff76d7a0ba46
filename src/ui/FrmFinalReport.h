// The final report window: the mission's rating and figures as the report rules
// filled them, one of four stacked mission panels in front, "SHIP DESTROYED" over
// the stores when the ship was lost, and the button to the assimilating race's
// animated report. Its menu timer hands over to the after-report steps once the
// player has closed it.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmOutput;

// The animated report: twelve green labels typed out one character a tick.
class FrmSkarridReport : public QDialog {
    Q_OBJECT
public:
    explicit FrmSkarridReport(Game& g, QWidget* parent = nullptr);

    std::array<QLabel*, 12> lblAnim{};
    QPushButton* cmdClose;
    QPushButton* cmdGoat;
    QTimer* tmrAnim;

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Tick();
    void CloseAnimation();
    void ShowCaptions();
    Game& g_;
};

class FrmFinalReport : public QDialog, public Refreshable {
    Q_OBJECT
public:
    FrmFinalReport(Game& g, FrmOutput* output, QWidget* parent = nullptr);
    void Refresh() override;

    QLabel* lblTitle;
    QLabel* Name;
    QLabel* Rating;
    QLabel *SbCalled, *SbSaved, *SbNotSaved, *SbLost, *SbShot, *SbDocked;
    QLabel *ZsbCaptured, *ZsbDestroyed, *ZsbState;
    QLabel *Energy, *Photons, *Probes;
    QLabel *Surveyed, *SSX, *MClass, *Treaties;
    std::array<QWidget*, 4> picMission{};
    std::array<QLabel*, 4> Killed{};     // panels 0, 1, 3
    std::array<QLabel*, 4> Captured{};   // panels 0, 1
    std::array<QLabel*, 4> TimeUsed{};
    std::array<QLabel*, 2> SolarSystemsFound{};  // panels 2, 3
    QLabel* lblSSMain;
    QLabel* lblSSNext;
    QLabel* Habitable;
    QLabel* pnlShipDestroyed;
    QPushButton* cmdSkarridReport;
    QPushButton* cmdGoat;
    QTimer* tmrMenu;
    FrmSkarridReport* skarrid;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* MissionPanel(int index);
    void MenuTick();
    Game& g_;
    FrmOutput* output_;
};

}  // namespace qv::ui
