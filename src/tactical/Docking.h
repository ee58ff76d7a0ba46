// Docking at a starbase: repairs, refuelling and upgrades. A move that ends next to
// a starbase offers it; the library computer's "Dock at Starbase" asks for it.
#pragma once

#include "core/Game.h"

namespace qv {

// Docks the ship at the starbase beside it. DockRequested tells whether the
// player asked for it.
void DockAtStarbase(Game& g);

}  // namespace qv
