// The target calculator: instead of a course and a warp factor the player names a
// destination, a quadrant and a sector, and the computer works out the jump. The
// quadrant comes from a starbase, a neighbour the computer picks for the most
// enemies, the most stars or the fewest enemies, the previous quadrant, a click on
// the galactic record or the grid; the sector from a click on the scan view, the
// grid or the nearest sector of that quadrant. Accept confirms and jumps through
// the arrival step of a move.
#pragma once

#include <optional>
#include <string>

#include "core/Game.h"

namespace qv {

// A label's text: the row, a comma and the column.
std::string PlaceLabel(int row, int col);

// The target back at the ship's own quadrant and sector, unless the calculator is
// waiting for clicks; the starbase captions and the middle label in any case.
void ResetCalculator(Game& g);
// The panel's "Target Calculator" (and the navigation window's "Auto Target"): the
// automatic long range scan when due, the galactic record forward, a fresh target,
// and the window shown waiting for clicks.
void OpenCalculator(Game& g);
// The window activated: it waits for clicks on the scan view and the galactic record.
void CalculatorActivate(Game& g);
// tmrCheckSRS: a clicked scan-view cell becomes the target sector.
void CalculatorCheckSRS(Game& g);
// tmrCheckCOM: a clicked galactic record panel becomes the target quadrant.
void CalculatorCheckCOM(Game& g);

// The option circles; `checked` is the state the click leaves the circle in.
void ChooseBase(Game& g, int base, bool checked);
void ChooseNeighbour(Game& g, int index, bool checked);
void ChoosePrevious(Game& g, bool checked);
// "Closest" of the starbase frame: the nearest starbase the player may pick.
void ClosestBase(Game& g);
// "Zorakis", "Stars" and "Safety": the neighbour the computer picks.
enum class NeighbourRule { MostEnemies, MostStars, Safest };
void PickNeighbour(Game& g, NeighbourRule rule);
// "Closest" beside the sector label: the nearest sector of the target quadrant.
void ClosestSector(Game& g);

// Clicking a target label: the grid's caption and hidden button are set, the grid
// is shown modally, and `ChooseFromGrid` takes its answer (-1 when closed without a
// choice).
void OpenQuadrantGrid(Game& g);
void OpenSectorGrid(Game& g);
void ChooseQuadrantFromGrid(Game& g, int button);
void ChooseSectorFromGrid(Game& g, int button);

void CalculatorHelp(Game& g);
void CalculatorCancel(Game& g);
// Accept: the labels give the whole-galaxy row and column and the jump is made.
void CalculatorAccept(Game& g);

// The confirmation and the jump to a whole-galaxy row and column (quadrant x 8 +
// sector). A damaged warp engine cuts a longer jump to 4 sectors along the course.
void JumpToTarget(Game& g, int wholeRow, int wholeCol);

}  // namespace qv
