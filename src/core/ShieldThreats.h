// What the shields must stand against in the ship's quadrant: the threats counted
// and the shield energy a battle with them is estimated to need.
#pragma once

#include <cstdint>

#include "core/GameState.h"

namespace qv {

// Threats the shields answer to: live enemy warships of the quadrant and the enemy
// starbase when it stands here uncaptured; the automatic shields also count the
// cloaked ships.
int ShieldThreats(const GameState& st, bool withCloaked);
// The enemy starbase stands in the ship's quadrant and has not been captured.
bool EnemyBaseThreat(const GameState& st);

// The shield energy estimated to be needed against the present threats: 100 with
// none, more the stronger and nearer they are, in steps of 50.
int16_t MinimumShields(const GameState& st);
}  // namespace qv
