#include "core/Mission.h"

namespace qv {

void EndMission(Game& g) { g.st.GameInProgress = kFalse; }

}  // namespace qv
