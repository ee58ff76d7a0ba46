// A small greeting that shows for ten seconds and goes away by itself: found by a
// right click on the about window's picture, or by a jump into hyperspace just
// before midnight.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QTimer>

#include "core/Game.h"

namespace qv::ui {

class FrmEgg : public QDialog {
    Q_OBJECT
public:
    FrmEgg(Game& g, QWidget* parent = nullptr);
    // Shows it modally, centred on the screen, until its timer hides it.
    void Open();

    QLabel* picEgg;
    QLabel* lblGreeting;
    QTimer* tmrHide;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace qv::ui
