// The one window that stands for the game while it is minimized: an entry in the
// task bar with the captain's name and the game's title and a small turning icon.
// Brought back from the task bar or a window list, it hides itself and shows again
// exactly the windows that were showing.
#pragma once

#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <array>

#include "core/Game.h"

namespace qv::ui {

class FrmMinimize : public QWidget {
    Q_OBJECT
public:
    explicit FrmMinimize(Game& g, QWidget* parent = nullptr);

    // Hides every window of the game and takes their place in the task bar.
    void MinimizeGame();
    // The player brought the game back: the remembered windows show again.
    void RestoreGame();
    bool GameMinimized() const { return minimized_; }

    std::array<QIcon, 6> Frame;
    QTimer* tmrAnimation;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void NextFrame();
    Game& g_;
    int frame_ = 0;
    bool minimized_ = false;
    bool ignoreNext_ = false;  // the state change of its own showing
};

}  // namespace qv::ui
