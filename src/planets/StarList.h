// The star list: every star system the ship has visited (all of them while the
// show-stars debug switch is on), sorted by name or in the order of the galaxy,
// from which the player picks a destination for the target calculator or reads a
// system's notes.
#pragma once

#include <optional>
#include <string>

#include "core/Game.h"

namespace qv {

// One entry as the list shows it.
std::string StarListEntry(const GameState& st, int slot, int row, int col);
// Refills the list in the chosen order; says so when nothing is recorded.
void FillStarList(Game& g);
// Opening the window fills the list when it is empty.
void StarListShown(Game& g);
void SetStarListOrder(Game& g, bool alphabetical);

// The quadrant and sector an entry names, read back from its figures.
struct StarPlace {
    int quadRow = 0, quadCol = 0, sectorRow = 0, sectorCol = 0;
};
std::optional<StarPlace> ReadStarEntry(const std::string& entry);

// "&Accept": the entry's quadrant and sector go to the target calculator, the list
// empties and the window closes; false when the entry cannot be read.
bool StarListAccept(Game& g, const std::string& entry);
// "&Cancel".
void StarListCancel(Game& g);
// "&Info": the system's name, planets, place and notes.
std::string StarInfoText(Game& g, const std::string& entry);
void StarListInfo(Game& g, const std::string& entry);

}  // namespace qv
