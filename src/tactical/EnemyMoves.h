// The second half of the enemies' turn, after they have fired: everything hostile or
// friendly to the player moves. Warships and cloaked ships of the ship's quadrant
// wander a few sectors and damaged warships dock at the enemy starbase; groups and
// cloaked ships travel between the other quadrants; the enemy starbase takes ships
// in and sends them out; starbases fire; captured ships are pulled in; and last the
// assimilating vessel takes its turn. Every change is shown on the scan view.
#pragma once

#include <string>

#include "core/Errors.h"
#include "core/Game.h"
#include "tactical/EnemyBaseStep.h"
#include "tactical/GalaxyMoves.h"
#include "tactical/StarbaseFire.h"

namespace qv {

void Movem(Game& g);

// Movem's stages, in its order; each stands alone (the galaxy's moves, the enemy
// starbase's step and the starbases' fire have headers of their own).
// "Move1": the warships of the ship's quadrant.
void Move1(Game& g);
// The cloaked ships of the ship's quadrant, unseen but for a chance glimpse.
void MoveCloaked(Game& g);
// "PullIn": starbases and the assimilating vessel take a chance at pulling in ships.
void PullInStep(Game& g);

// The sectors a ship of `strength` moves this turn: more for stronger ships and at
// higher skill; none below strength 20.
int EnemySteps(Game& g, int strength);

// Runs one part of Movem under the error convention: a fault is reported with
// Movem's location and the step text, and Movem goes on after the part.
template <class Body>
void MovemStep(Game& g, const char* step, Body&& body) {
    Guarded(
        g, "ZORARIV:Movem", [&](std::string&) { body(); }, step);
}

}  // namespace qv
