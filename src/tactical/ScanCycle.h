// The short range scan cycle that ends most commands: rebuild the quadrant when
// needed, set the shields, redraw the scan, and give the enemies their entry attack.
#pragma once

#include "core/Game.h"

namespace qv {

void SRS(Game& g);

}  // namespace qv
