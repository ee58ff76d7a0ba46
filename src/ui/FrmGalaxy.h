// The galactic record: the player's knowledge of the 8 by 8 quadrants, each cell
// the value last scanned as three digits, lit where the last scan reached. The grid
// paints itself in one pass, so the window opens without 64 child widgets.
#pragma once

#include <QString>
#include <QWidget>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmGalaxy : public QWidget, public Refreshable {
    Q_OBJECT
public:
    explicit FrmGalaxy(Game& g, QWidget* parent = nullptr);
    void Refresh() override { update(); }
    // What a quadrant's cell shows: three digits, or nothing before it is scanned.
    QString CellText(int row, int col) const;
    QColor CellColour(int row, int col) const;
    // Where the quadrant's cell is painted.
    QRect CellRectOf(int row, int col) const { return CellRect(row, col); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRect CellRect(int row, int col) const;
    Game& g_;
};

}  // namespace qv::ui
