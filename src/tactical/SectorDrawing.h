// What the enemies' turn shares for showing itself on the scan view: a sector's
// icon changes only where the player can see it (everywhere with working short
// range scanners, otherwise within two sectors of the ship), pauses are runs of
// view refreshes, and sectors are read from the map with their bounds checked.
#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"

namespace qv {

// The player sees a sector's icon change: short range scanners work, or the sector
// lies within two rows and two columns of the ship.
bool SectorInSight(const GameState& st, int row, int col);
// Shows `icon` at a sector when it is in sight; a sector out of sight keeps its icon.
void ShowIconInSight(Game& g, int row, int col, int16_t icon);
// The scan view painted once.
void RepaintScan(Game& g);
// A pause of `count` view refreshes (none with /FAST, twice as long with /SLOW).
void Refreshes(Game& g, int count);
// The map's code at a sector; a sector off the map is a subscript fault.
int16_t& MapAt(GameState& st, int row, int col);
// Distance between two sectors, rounded to the nearest whole number.
int SectorDistance(int row1, int col1, int row2, int col2);
// -1, 0 or 1.
inline int Sgn(long long v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
// Int(r * 3 - 1): a random step of -1, 0 or +1.
int RandomStep(Game& g);
// " in sector 3 , 4" style: "in sector" + Str(row) + " ," + Str(col).
std::string InSector(int row, int col);

}  // namespace qv
