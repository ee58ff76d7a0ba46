// The assimilating race's vessel under the player's fire: its destruction, and the
// tractor beam let go when a hit puts it out of order. The vessel's own blow, which
// destroys one of the ship's systems outright, is `DestroySystem` (systems/Damage).
#pragma once

#include "core/Game.h"
#include "systems/Damage.h"

namespace qv {

// The vessel of the ship's quadrant explodes and leaves the galaxy; the next one
// the race sends will be stronger.
void DestroyAssimilator(Game& g);
// The tractor beam lets go of the ship: its timer stops and its beams disappear.
void TractorOff(Game& g);
// The strength of a fresh vessel: each one destroyed makes the next stronger.
double AssimilatorFullStrength(const GameState& st);

}  // namespace qv
