#include "systems/PassTime.h"

namespace qv {

// Repairs and recharges come with damage control; for now only the days go by.
void PassTime(Game& g, float days) { g.st.DaysLeft -= days; }

}  // namespace qv
