// The library computer aims the weapons by the library options: a phaser shot for
// every warship of the quadrant with the energy that kills (or disables) it, and a
// torpedo salvo shared out between the warships and the enemy starbase, or fanned
// out over the quadrant's edge when many warships stand in it.
#pragma once

#include <vector>

#include "core/Game.h"

namespace qv {

// Fills the phaser window's list (the panel's "Fire Phasers" and the window's
// "Auto Target").
void AutoTargetPhasers(Game& g);
// Fills the torpedo window's list with class-1 torpedoes.
void AutoTargetTorpedoes(Game& g);

// One sector aimed at.
struct AimPoint {
    int row = 0, col = 0;
};
// The torpedoes fanned out over the quadrant's edge away from the edges near the
// ship: min(8, torpedoes aboard) sectors of the edge.
std::vector<AimPoint> SpreadTargets(Game& g);

}  // namespace qv
