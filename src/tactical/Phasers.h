// The phaser volley: the enemies fire first, then each entry of the list is fired
// in order, each shot drawing its energy from the ship. A shot at a warship or a
// cloaked ship must keep its lock if the ship moved; what it does depends on the
// energy and the distance. Starbases, the enemy starbase and the assimilating
// vessel lose energy; a star flares. The volley is one turn.
#pragma once

#include <vector>

#include "core/Game.h"

namespace qv {

// Fires the phaser list of the window.
void FirePhasers(Game& g);
// The shots of a volley alone, once the enemies have fired: one output line per
// entry. Returns false when the volley ended at once (the vessel destroyed).
bool PhaserVolley(Game& g, const std::vector<PhaserTarget>& list);
// The strength a ship of strength `s` keeps after a shot of `energy` from
// `distance` sectors: about 2 x energy / distance less.
int DamageRule(double s, double energy, double distance);
// The chances of keeping the lock on a ship that moved: "o" (the draw that holds
// whatever the ship did must beat it) and "t" (the draw that holds a move of one
// row or column must beat it), by the sensors fitted and the scanners' damage.
struct LockChances {
    double o = 0, t = 0;
};
LockChances PhaserLock(const GameState& st);
// The beam to a sector with the ring of what stands there flashing.
void PhaserHitAnimation(Game& g, int row, int col);

}  // namespace qv
