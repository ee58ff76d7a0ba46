// The short range scan: the ship's quadrant as 8 by 8 icons cut from the icon strip,
// the target marks of the weapons windows, the shield ring round the ship, and the
// label the pointer raises over a cell. What each cell shows lives in the rules'
// scan model; this window paints it and passes the pointer on.
#pragma once

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmSRS : public QWidget, public Refreshable {
    Q_OBJECT
public:
    explicit FrmSRS(Game& g, QWidget* parent = nullptr);
    // Repaints, runs the shield ring's colour timer at the gauges' speed while
    // the shields are up, and the tractor beam's timer while the vessel holds on.
    void Refresh() override;
    // Stands to the right of the output log, at the top unless the screen is tiny.
    void PlaceBeside(const QWidget* output, int infoHeight);

    QLabel* lblName;
    QTimer* tmrShield;
    QTimer* tmrHideLabel;
    // The assimilating vessel's tractor beam, running while it holds the ship.
    QTimer* tmrSkarridTractor;
    QPixmap clpIcons;

    // The sector under a point of the window, or false outside the cells.
    bool SectorAt(const QPoint& p, int& row, int& col) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    // The keyboard marks cells as the mouse does: the arrows move a cursor, Space
    // presses its cell (with Shift or Ctrl as held), Enter goes back to the
    // targeting window.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QRect Px(double left, double top, double width, double height) const;
    void PaintAnimations(QPainter& p);
    const QPixmap& TorpedoStrip();
    Game& g_;
    QPixmap torpedoStrip_;
    bool torpedoStripRead_ = false;
    int cursorRow_ = 0, cursorCol_ = 0;  // the keyboard's cell, 0 before first use
};

}  // namespace qv::ui
