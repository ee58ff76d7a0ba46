// The status window: six lights in two rows of three that light for alarms and
// states. What each shows is the status panel's rules; a click on one of the first
// four opens its report. The enemy light blinks through a 500 ms timer that runs
// only while a blink is under way.
#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <array>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmStatus : public QWidget, public Refreshable {
    Q_OBJECT
public:
    explicit FrmStatus(Game& g, QWidget* parent = nullptr);
    void Refresh() override;
    // Index 1..6; index 0 unused.
    std::array<QLabel*, 7> lights{};
    QTimer* tmrBlink = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Paint();
    Game& g_;
};

}  // namespace qv::ui
