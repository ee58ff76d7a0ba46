// The information strip at the top right of the screen: the starbase line, the
// debug mode's countdown line under it, and three title-bar buttons that minimize
// the whole game (into one small window in the task bar) or quit it.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>

#include "core/Game.h"
#include "ui/FrmMinimize.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmInfo : public QWidget, public Refreshable {
    Q_OBJECT
public:
    explicit FrmInfo(Game& g, QWidget* parent = nullptr);
    ~FrmInfo() override;
    void Refresh() override;
    QLabel* lblStarbase = nullptr;
    QFrame* lnSkarridTimer = nullptr;
    QPushButton* cmdMinimize = nullptr;
    QPushButton* cmdMaximize = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    void Minimize();
    Game& g_;
    std::unique_ptr<FrmMinimize> minimized_;
};

}  // namespace qv::ui
