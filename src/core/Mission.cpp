#include "core/Mission.h"

namespace qv {

void EndMission(Game& g) {
    if (!g.st.GameInProgress) return;
    if (g.above.EndMission)
        g.above.EndMission(g);
    else
        g.st.GameInProgress = kFalse;
}

}  // namespace qv
