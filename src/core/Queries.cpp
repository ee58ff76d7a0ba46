#include "core/Queries.h"

#include "core/Mission.h"
#include "core/Windows.h"

namespace qv {

int EnemyAt(const GameState& st, int row, int col) {
    for (int s = 1; s <= 10; ++s)
        if (st.QuadEnemies[s][1] == row && st.QuadEnemies[s][2] == col) return s;
    return 0;
}

int CloakedAt(const GameState& st, int row, int col) {
    for (int s = 1; s <= 5; ++s)
        if (st.QuadCloaked[s][1] == row && st.QuadCloaked[s][2] == col) return s;
    return 0;
}

int SystemAt(const GameState& st, int row, int col) {
    if (st.QuadRow < 1 || st.QuadRow > 8 || st.QuadCol < 1 || st.QuadCol > 8) return 0;
    for (int s = 1; s <= 4; ++s) {
        const SolarSystem& sys = st.SolarSystems[s][st.QuadRow][st.QuadCol];
        if (sys.SectorRow == row && sys.SectorCol == col) return s;
    }
    return 0;
}

int QuadrantsSurveyed(const GameState& st) {
    int n = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            if (st.KnownGalaxy[r][c] >= 0) ++n;
    return n;
}

void ShipLost(Game& g) {
    g.st.Energy = 0;
    g.st.Shields = 0;
    g.st.Torpedoes = 0;
    g.st.Torpedoes2 = 0;
    g.st.Probes = 0;
    ShipDestroyedEnd(g);
}

// A ship is destroyed once: hits that land after the mission has ended change nothing.
// The destruction plays in its own window, which closes with the debris message
// before the mission ends.
void ShipDestroyedEnd(Game& g) {
    if (!g.st.GameInProgress) return;
    g.ui.ShowWindow(frmShip, true);
    g.st.ShipDestroyed = kTrue;
    EndMission(g);
}

}  // namespace qv
