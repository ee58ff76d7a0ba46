// The self-destruct countdown: a black borderless window in the top right corner
// whose one panel counts the seconds down. A click on it asks whether to stop.
// The timer calls the countdown rules each second; the window follows them.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTimer>

#include "core/Game.h"

namespace qv::ui {

class FrmDES : public QDialog {
    Q_OBJECT
public:
    explicit FrmDES(Game& g, QWidget* parent = nullptr);

    QLabel* lblTime;
    QTimer* tmrCount;

public slots:
    // Escape does not stop the count; only a click on the panel asks.
    void reject() override {}

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // The caption and the timer as the rules have them; the window goes when they
    // say the sequence is over.
    void Follow();
    Game& g_;
};

}  // namespace qv::ui
