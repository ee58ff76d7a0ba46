// Building the ship's quadrant into the sector map when the ship enters it. The
// galaxy keeps only counts for a quadrant; the enemy ships, the cloaked ships and the
// starbase get fresh random sectors at every entry, while the star systems, the
// enemy starbase and the assimilating race's vessel keep theirs.
#pragma once

#include "core/Game.h"

namespace qv {

void MakeTactical(Game& g);

// Whether the enemy starbase / the assimilating vessel stands in the ship's quadrant.
// Closes the gaps in the enemy and cloaked lists of the ship's quadrant, one pass.
void CompactQuadrantLists(Game& g);
bool EnemyBaseHere(const GameState& st);
bool AssimilatorHere(const GameState& st);
// The cloaked ships of the ship's quadrant that the five-slot list can hold.
int CloakedHere(const GameState& st);
// A sector inside the quadrant (both 1..8).
inline bool OnMap(int row, int col) {
    return row >= 1 && row <= 8 && col >= 1 && col <= 8;
}

}  // namespace qv
