// The short range scan window's rules, as pure functions over the scan model the
// window paints: where each cell, icon and shape stands (in twips), the shield
// ring's colour step, the texts that the pointer and a click give for a cell and
// where the pointer label goes, and how a press marks cells while a targeting
// window is selecting. Icon numbers are the cells of ICONS.BMP (see ScanModel.h).
#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"

namespace qv {

inline constexpr double kCellPitch = 300;  // twips from one cell to the next
inline constexpr double kFrameSize = 330;  // marker rectangles overlap by 30
inline constexpr double kIconSize = 255;
inline constexpr double kShieldRingSize = 345;

struct TwipRect {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};
struct TwipPoint {
    double Left = 0, Top = 0;
};

// Cell number (row - 1) * 8 + (column - 1), and back.
inline int CellOf(int row, int col) { return (row - 1) * 8 + (col - 1); }
inline int RowOfCell(int cell) { return cell / 8 + 1; }
inline int ColOfCell(int cell) { return cell % 8 + 1; }

// The marker rectangle of a sector.
TwipRect SectorFrame(int row, int col);
// Where a shape's top left goes so that its centre lies on the centre of the
// sector's frame.
TwipPoint CentreOnSector(double shapeWidth, double shapeHeight, int row, int col);
// The icon of a sector: centred in its frame, then one pixel left and one up.
TwipRect IconRect(int row, int col, double twipsPerPixel);
// The shield ring round the ship's sector, as the last scan placed it.
TwipPoint ShieldRingPosition(const ScanModel& scan);

// The shield ring's colour timer: one step along the seven colours, 7 back to 1;
// returns the colour now in force.
int32_t ShieldColourTick(Game& g);
int32_t ShieldRingColour(const Game& g);

// The pointer label's text for a sector by the icon it shows, "" for icons without one.
std::string PointerLabelText(const Game& g, int row, int col);
// The pointer moving over a sector. `hide`: take the old label down; `show`: put
// up `text` (placed with PlaceLabel) and start the three-second hide timer.
struct PointerChange {
    bool hide = false;
    bool show = false;
    std::string text;
};
PointerChange PointerOverCell(Game& g, int row, int col);
// The hide timer's tick.
void HideLabelTick(Game& g);
// The label goes below right of the icon; against the right or bottom edge it goes
// to the left or above instead, and when it then starts left of the window it is
// centred across the window.
TwipPoint PlaceLabel(const TwipRect& icon, double labelWidth, double labelHeight, double windowWidth,
                     double windowHeight);

// The information window's text for a sector: by the icon for a cell out of
// scanner range, otherwise by what the sector map holds.
std::string ClickText(const Game& g, int row, int col);
// A click on a sector: takes the pointer label down and, unless a targeting window
// is selecting, fills the information window and shows it. Returns whether it did.
bool CellClicked(Game& g, int row, int col);

// Draws beam line `line` from the exact centre of the first sector to the centre of
// the second, its far end moved by a random whole number of twips in -75..74 on
// each axis (drawn for the horizontal, then the vertical), and shows it.
void DrawPhaserBeam(Game& g, int fromRow, int fromCol, int toRow, int toCol, int line);
// Hides every beam line and ring the animations showed.
void HideBeamsAndRings(Game& g);
// Shows one of the three rings centred on a sector.
void ShowRing(ScanRing& ring, int row, int col);
// The centre of a sector's cell, in twips.
TwipPoint SectorCentre(int row, int col);
// Steps of an animation: each repaints the view and waits a moment, so the player
// sees the drawing move (no wait with /FAST, nor in a shell without a screen).
inline constexpr int kAnimationStepMs = 15;
void AnimationSteps(Game& g, int steps);
// The explosion drawing on a cell: ten circles of growing radius, red and yellow by
// turns, each shown with a view refresh, then cleared; the cell shows icon 0.
void ExplosionDrawing(Game& g, int row, int col);

// Modifier keys as the mouse reports them.
inline constexpr int kShiftKey = 1, kCtrlKey = 2, kAltKey = 4;
// A press on a sector while a targeting window selects (`SelectingSectors` not 0):
// Shift alone adds a torpedo to the cell (1 to 8, the ninth press back to one),
// Ctrl alone switches its torpedo class when second-class torpedoes are aboard,
// and no key or several keys together toggle the mark.
void PressWhileSelecting(Game& g, int row, int col, int shift);
// Torpedoes a marked cell asks for (0 when unmarked).
int TorpedoesMarked(const ScanModel& scan, int row, int col);

}  // namespace qv
