// The torpedo salvo: after the enemies' fire every listed torpedo is launched at
// once and all fly together, one sector length a step, each stopping at the first
// sector that is not empty or leaving the quadrant. A hit does damage times the
// torpedo's class; from class 2 on a shock wave also strikes the sectors round the
// impact, the player's own ship and starbases included. The salvo is one turn.
#pragma once

#include <vector>

#include "core/Game.h"

namespace qv {

// Fires the torpedo list of the window.
void FireTorpedoes(Game& g);
// The salvo alone, once the enemies have fired: the launch energy, the launch and
// the flight. Returns false when it ended at once (the vessel destroyed, the ship
// lost, or the mission over).
bool TorpedoSalvo(Game& g, const std::vector<TorpedoTarget>& list);
// The shock wave's drawing: light cyan circles growing from the impact's centre.
void ShockWaveAnimation(Game& g, int row, int col, int cls);
// A torpedo's picture weight in a sector's count: 1 for class 1, 9 above.
inline int TorpedoPictureWeight(int cls) {
    return cls == 1 ? 1 : 9;
}

}  // namespace qv
