// Small shared questions and actions over the state record: which list slot stands
// on a sector, how many quadrants the player has surveyed, and the loss of the ship.
#pragma once

#include <utility>

#include "core/Game.h"

namespace qv {

// Slot 1..10 of the enemy list at a sector (the lowest), or 0. All ten slots are
// searched, whatever the count of slots in use says.
int EnemyAt(const GameState& st, int row, int col);
// Slot 1..5 of the cloaked list at a sector, or 0.
int CloakedAt(const GameState& st, int row, int col);
// Slot 1..4 of the ship's quadrant's solar systems at a sector, or 0.
int SystemAt(const GameState& st, int row, int col);
// Quadrants whose known value is 0 or more.
int QuadrantsSurveyed(const GameState& st);
// The ship is in the quadrant of the enemies' last entry attack.
inline bool AtLastAttackQuadrant(const GameState& st) {
    return st.QuadRow == st.LastQuadRow && st.QuadCol == st.LastQuadCol;
}

template <class T>
void SwapValues(T& a, T& b) {
    std::swap(a, b);
}

// Digits of a galaxy value.
inline int EnemiesOf(int galaxyValue) { return galaxyValue / 100; }
inline int StarbaseOf(int galaxyValue) { return galaxyValue / 10 % 10; }
inline int SystemsOf(int galaxyValue) { return galaxyValue % 10; }

// Empties the ship's stores and ends the mission with the ship destroyed.
void ShipLost(Game& g);
void ShipDestroyedEnd(Game& g);

}  // namespace qv
