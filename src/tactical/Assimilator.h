// The assimilating race's vessel on its own turn, the last step of the enemies'
// moves: it wipes out the enemies of the quadrant it sits in, travels towards the
// ship across the galaxy, closes in once in the ship's quadrant, strikes at the
// ship's systems from next door, holds the ship in its tractor beam and absorbs
// the star systems it passes. The tractor beam's timer ticks here too.
#pragma once

#include "core/Game.h"

namespace qv {

// The vessel's turn. A vessel destroyed since its arrival leaves the race as if
// it had never been summoned, ready to be called again.
void AssimilatorShipTurn(Game& g);
// The vessel's icon glides from one sector of the scan view to the next.
void SlideAssimilator(Game& g, int fromRow, int fromCol, int toRow, int toCol);
// The tractor beam takes hold of the ship: its timer starts.
void TractorOn(Game& g);
// One tick of the tractor beam's timer: the beam flickers while the vessel lies
// next to the ship, and lets go otherwise.
void TractorTick(Game& g);
// The vessel stands next to the ship (row and column each within one).
bool VesselNextToShip(const GameState& st);

}  // namespace qv
