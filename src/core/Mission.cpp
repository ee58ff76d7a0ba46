/*
 * Passes a mission's end upward only while one runs, and readies counters and displays at its
 * start.
 */
#include "core/Mission.h"

namespace qv {

void EndMission(Game& g) {
    if (!g.st.GameInProgress) return;
    EndMissionAbove(g);
}

void MissionReady(Game& g) {
    g.st.LastEnemyTotal = g.st.EnemyTotal;
    g.views.record.ValuesHidden = false;
    g.views.general.MarksHidden = false;
}

}  // namespace qv
