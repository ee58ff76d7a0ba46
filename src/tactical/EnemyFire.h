// The enemies' whole turn, run by HitShip: every enemy warship and cloaked ship of
// the ship's quadrant fires once, at the ship or at a starbase here; then everything
// hostile moves (Movem, tactical/EnemyMoves: the quadrant's ships, the galaxy's
// groups, the enemy starbase, the starbases' fire, the pull-in), and the enemy groups
// elsewhere besiege the friendly starbases of their quadrants. How hard the ship is
// to hit depends on how fast it moved since the last turn.
#pragma once

#include "core/Game.h"

namespace qv {

// The enemies' whole turn: their fire, then Movem, then the sieges elsewhere.
void HitShip(Game& g);

// The miss threshold of a volley after a move at `warpFactor` (0: the ship stood
// still): a shot at the ship misses when a fresh random number exceeds it.
float EvadeChanceFor(float warpFactor);

// What a hit of `hit` units does to the hull once it has gone through TakeHit: with
// the shields gone, a hit over three times the energy left loses the ship ("Abandon
// ship!"), one over one and a half times damages a random system. Returns false
// when the turn must stop because the ship is lost or the mission has ended.
bool HullHolds(Game& g, long long hit);

// The enemy groups of every other quadrant wear down the friendly starbase there;
// a starbase hard pressed calls for help, one drained below nothing falls.
void BesiegeStarbases(Game& g);

}  // namespace qv
