// The galactic record: the player's knowledge of the 8 by 8 quadrants, each cell
// showing its code, coloured by the overlay tab below the grid, the ship's quadrant
// sunken, cells a scan reached lit. The grid paints itself in one pass, so the
// window opens without 64 child widgets; a click on a cell is the record's rule.
// The starbase alarm blinks through a 500 ms timer that runs only while a starbase
// calls for help.
#pragma once

#include <QString>
#include <QTabBar>
#include <QTimer>
#include <QWidget>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmGalaxy : public QWidget, public Refreshable {
    Q_OBJECT
public:
    explicit FrmGalaxy(Game& g, QWidget* parent = nullptr);
    void Refresh() override;
    // What a quadrant's cell shows (lblQuad): its code, or nothing before it is scanned.
    QString CellText(int row, int col) const;
    QColor CellColour(int row, int col) const;
    QColor CodeColour(int row, int col) const;
    // The cell under a point of the window, 0..63, or -1.
    int CellAt(const QPoint& p) const;
    QRect CellRect(int row, int col) const;
    QTabBar* tabDisplay = nullptr;
    QTimer* tmrBlink = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    Game& g_;
};

}  // namespace qv::ui
