#include "tactical/Quadrant.h"

namespace qv {

void MakeTactical(Game& g) { g.st.NeedTactical = kFalse; }

}  // namespace qv
