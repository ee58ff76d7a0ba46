// The phaser window's list of up to eight targets: marking sectors on the scan
// view and taking the marks back, the energy each shot gets (enough to destroy,
// to disable, or any amount), the description of a target, and the list last
// fired. What the list does when accepted is FirePhasers (Phasers.h).
#pragma once

#include <string>
#include <vector>

#include "core/Game.h"

namespace qv {

inline constexpr int kMaxPhaserTargets = 8;

// The PHA command: an empty list, shown without blocking the other windows.
void PhaserOpen(Game& g);
// The "Total" label: the energies of all entries added up.
int32_t PhaserTotal(Game& g);
// An entry's line in the list: "Sector: 3,5 Z1   Energy: 155".
std::string PhaserEntryText(const PhaserTarget& t);
// Distance from the ship's sector.
float DistanceFromShip(const GameState& st, int row, int col);
// The energy that destroys enemy slot `slot` from where it stands, and the energy
// that leaves it disabled.
int32_t KillEnergy(const GameState& st, int slot);
int32_t DisableEnergy(const GameState& st, int slot);

// "&Add": asks the player to mark up to the free places on the scan view.
void PhaserAdd(Game& g);
// The window activated again: after marking, the marks become entries.
void PhaserActivate(Game& g);
// The entries the marks of the scan view make, at most `room` of them, in cell
// order; a mark beyond the room is told to the player and the rest are dropped.
// Clears the marks (through the scan) and returns false when the mission ended.
bool TakePhaserMarks(Game& g);
// A new selection in the list: which energy buttons apply.
void PhaserSelectionChanged(Game& g);
void PhaserKill(Game& g);
void PhaserDisable(Game& g);
// "&Other": asks the number window for each selected entry's energy.
void PhaserOther(Game& g);
// Sets one entry's energy, as the number window would.
void SetPhaserEnergy(Game& g, size_t entry, int32_t energy);
void PhaserInfo(Game& g);
void PhaserSelectAll(Game& g);
void PhaserRemove(Game& g);
void PhaserClearAll(Game& g);
void PhaserPrevious(Game& g);
void PhaserCancel(Game& g);
// "Accept": the window closes, the list is kept as the previous one, and it fires.
void PhaserAccept(Game& g);

// The description "&Info" gives of a target sector, and the box that shows it with
// the sector framed on the scan view meanwhile.
std::string TargetInfoText(Game& g, int row, int col);
void ShowTargetInfo(Game& g, int row, int col);
// The text asking for more marks than there is room: "Too many sectors selected."
std::string TooManySectorsText(int count, int row, int col);

}  // namespace qv
