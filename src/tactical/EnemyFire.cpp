#include "tactical/EnemyFire.h"

namespace qv {

// Enemy gunnery and movement are not written yet: the enemies hold their fire.
void HitShip(Game&) {}

}  // namespace qv
