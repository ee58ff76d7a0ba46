// The ship's destruction: a black screen full of stars where the ship's pictures
// follow one another, the last one held, then the debris message. Shown modally
// before the mission ends.
#pragma once

#include <QEventLoop>
#include <QLabel>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "core/Game.h"
#include "core/ShipAnimation.h"
#include "ui/ModalRunner.h"

namespace qv::ui {

class FrmShip : public QWidget, public ModalRunner {
    Q_OBJECT
public:
    explicit FrmShip(Game& g, QWidget* parent = nullptr);
    // Plays the animation; returns once the message has been answered and the
    // window is hidden.
    void RunModal() override;
    // One tick of the animation timer.
    void Tick();
    int FrameCount() const { return static_cast<int>(imgShip.size()) - 1; }

    std::vector<QLabel*> imgShip;  // 0 is the template, 1..n the pictures
    QTimer* tmrAnimation;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void LoadFrames();
    void ScatterStars();
    Game& g_;
    ShipAnimationState state_;
    std::vector<std::pair<QPoint, int>> stars_;  // place and colour
    QEventLoop* loop_ = nullptr;
    bool loaded_ = false;
};

}  // namespace qv::ui
