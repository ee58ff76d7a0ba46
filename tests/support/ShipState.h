// The ship of a practice mission in an empty galaxy, as the ship's rules tests and
// the window tests both start from: quadrant (4,4) sector (4,4), after the enemies'
// entry attack there, with 3000 energy and 500 in the shields.
#pragma once

#include "core/GameState.h"

namespace qv::test {

inline void SetUpPracticeShip(GameState& st) {
    st.GameInProgress = kTrue;
    st.MissionType = 3;  // Practice: no goal and no time limit end the mission under a test
    st.SkillLevel = 1;
    st.BaseRechargeDays = 50;
    st.EnemyBaseMaxStrength = 5000;
    st.StarbaseMaxEnergy = 50000;
    st.MaxEnergy = 5000;
    st.Energy = 3000;
    st.MaxShields = 2000;
    st.Shields = 500;
    st.ShieldsManual = kTrue;
    st.Torpedoes = st.MaxTorpedoes = 30;
    st.SensorRange = 1;
    st.Condition = "GREEN";
    st.DaysTotal = st.DaysLeft = 30;
    st.PlayerName = "Tester";
    st.Rank = "Captain";
    for (int b = 0; b <= 3; ++b) st.StarbaseTable[b][3] = -1000;
    st.EnemyBase[5] = -1000;
    for (int s = 1; s <= 10; ++s) st.QuadEnemyStrength[s] = -1;
    for (int s = 1; s <= 5; ++s) st.QuadCloakedStrength[s] = -1;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) st.KnownGalaxy[r][c] = -1;
    st.QuadRow = st.QuadCol = st.SectorRow = st.SectorCol = 4;
    st.LastQuadRow = st.LastQuadCol = 4;
    st.SectorMap[4][4] = kShip;
}

}  // namespace qv::test
