// What a screen reader and a player without a mouse need from the windows: every
// control named from the game's own captions and described by its window's caption,
// the words for what only a colour shows (a damaged system, a lit status light), the
// scan view's and the galactic record's painted cells as cells of their own, a tab
// order that reads the window top to bottom and left to right, and the focus back
// where it was when a modal window closes.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/Game.h"
#include "views/GaugesModel.h"

namespace qv::ui {

// Names and describes a window and its controls where they say nothing yet, and
// orders the tab chain of the game's own windows by where the controls stand.
void MakeAccessible(QWidget* window);

// From now on every window of the game is made accessible as it shows, and a
// closing modal window hands the focus back to the control that had it, or else to
// `panelFocus` on the command panel.
void InstallAccessibility(QWidget* panelFocus);

class QtShell;
// The scan view's and the galactic record's cells, read one by one.
void DescribeScanCells(Game& g, QtShell& shell);

// The caption a window is known by: its title, or the name the game's window list
// gives it.
QString WindowCaptionOf(const QWidget* window);

// A control whose state only a colour shows says it in words ("damaged", "on");
// empty words give back its plain description.
void SayState(QWidget* control, const QString& words);
// A gauge is read as its caption with its value, "EN 75%".
void SayGauge(QWidget* bar, const Gauge& gauge, bool shown);

// A grid of painted cells, 8 rows by 8 columns, read cell by cell: `text` names a
// cell, `rect` places it in the grid widget.
struct CellGrid {
    std::function<QString(int row, int col)> text;
    std::function<QRect(int row, int col)> rect;
};
void DescribeCells(QWidget* grid, CellGrid cells);
// The keyboard's cell of a grid moved: a screen reader reads it.
void SayCell(QWidget* grid, int row, int col);

// What a scan cell and a quadrant of the galactic record show, in words.
QString ScanCellText(const Game& g, int row, int col);
QString RecordCellText(const Game& g, int row, int col);

}  // namespace qv::ui
