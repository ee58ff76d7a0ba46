// The help pages of the main menu: a hands-on tour of the controls the game's
// windows use, and three pages of advice on the game, its strategy and dealing with
// the peoples of the planets. One page shows at a time; closing hides the window.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <array>
#include <functional>
#include <vector>

#include "core/Game.h"
#include "views/MissionScreens.h"

namespace qv::ui {

class FrmWinHelp : public QDialog {
    Q_OBJECT
public:
    FrmWinHelp(Game& g, MissionScreens& s, QWidget* parent = nullptr);

    // Shows page n (0 controls, 1 game, 2 strategy, 3 diplomacy) modally.
    void Open(int page);
    // Makes page n the one showing.
    void ShowPage(int page);
    // Page 2's buttons "1" to "3".
    void ShowStrategyPage(int n);

    std::array<QFrame*, 4> pnlBack{};
    std::array<QGroupBox*, 3> fraPage{};
    std::array<QPushButton*, 3> cmdPage{};
    std::vector<QLabel*> Label;  // the explaining labels and the ribbon labels
    QPushButton* Command1;
    QToolButton* Spin1Up;
    QToolButton* Spin1Down;
    QLabel* lblSpin;
    QScrollBar* VScroll1;
    QScrollBar* HScroll1;
    QLabel* lblScroll;
    QComboBox* Combo1;
    QListWidget* List1;
    QListWidget* List2;
    QListWidget* List3;
    QPushButton* cmdMinimize;
    QPushButton* cmdClose0;

    // The main menu shows its state again after debug mode was ended here.
    std::function<void()> DebugCancelled;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void BuildControlsPage(QFrame* page);
    void BuildAdvicePage(QFrame* page, const char* title, const std::vector<const char*>& paragraphs);
    void BuildStrategyPage(QFrame* page);
    QLabel* Explain(const QString& text, QWidget* parent, const QRect& r);
    void CentreOnScreen();
    Game& g_;
    MissionScreens& s_;
    int spin_ = 1;
};

}  // namespace qv::ui
