// The galaxy of a new mission: the enemy groups, the friendly starbases, the enemy
// starbase, the cloaked patrol ships and the ship's starting place. The solar
// systems are placed afterwards, by the planets module.
#pragma once

#include "core/Game.h"

namespace qv {

// Everything below, in order.
void GenerateGalaxy(Game& g);

// `KillTarget` groups in distinct quadrants; their ships make up `EnemyTotal`.
void PlaceEnemyGroups(Game& g);
// Starbases 1 to `StarbaseCount` in distinct quadrants; unused slots emptied.
void PlaceStarbases(Game& g);
// From skill 3 on: one enemy starbase away from the friendly ones, with two guards
// added to a quadrant holding fewer than four enemies.
void PlaceEnemyBase(Game& g);
// The start quadrant: a quadrant with about as many enemies as the skill asks for,
// and no starbase of either side in its neighbourhood. Returns whether a try was
// accepted (otherwise the last quadrant picked stands) and gives the final count.
bool ChooseStartQuadrant(Game& g, int* triesCounted = nullptr);
// Cloaked ships spread over random quadrants (several may share one).
void PlaceCloakedShips(Game& g);

// How many cloaked ships a mission of this skill and length brings.
int CloakedShipsFor(int skill, int length);
// The number of enemies the start quadrant should hold.
int StartEnemiesFor(int skill);

}  // namespace qv
