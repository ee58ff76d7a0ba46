#include "tactical/Docking.h"

namespace qv {

// Not built yet: this does nothing at all. The ship is not docked, repaired,
// refuelled or upgraded, and no time passes. The starbase services come with the
// starbase module.
void DockAtStarbase(Game&) {}

}  // namespace qv
