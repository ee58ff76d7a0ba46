// The solar system view: the star in the middle, each planet's orbit as a cyan
// circle and the planet on it at the angle drawn on entry, and the system's name
// along the bottom. It opens when the ship stops on a star; its activation runs the
// visit (the control panel beside it) once the move that brought the ship is done.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmSolarSystem : public QWidget, public Refreshable {
    Q_OBJECT
public:
    explicit FrmSolarSystem(Game& g, QWidget* parent = nullptr);
    void Refresh() override;

    QLabel* lblName;

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Game& g_;
    QPixmap stars_;  // the strip of star pictures, 4 by 2 cells
};

}  // namespace qv::ui
