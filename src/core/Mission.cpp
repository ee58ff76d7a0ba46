#include "core/Mission.h"

namespace qv {

void EndOfTurn(Game& g) {
    if (g.st.GameInProgress == 0) return;
    g.st.UnsavedChanges = kTrue;
    g.st.TurnDone = 1;
}

void EndMission(Game& g) { g.st.GameInProgress = kFalse; }

}  // namespace qv
