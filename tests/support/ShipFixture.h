// A mission in progress set up by hand for the ship's own rules: an empty galaxy,
// the ship in quadrant (4,4) sector (4,4) after the enemies' entry attack there,
// and helpers that put an enemy, a starbase, a star system, a cloaked ship or the
// enemy starbase into the ship's quadrant with the lists, the galaxy value and the
// sector map agreeing, as the quadrant set-up would leave them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/Queries.h"
#include "support/Fixture.h"
#include "support/ShipState.h"

namespace qv::test {

class ShipTest : public GameTest {
protected:
    ShipTest() {
        SetUpPracticeShip(g.st);
        PlaceShip(4, 4, 4, 4);
    }

    // Moves the ship and makes that quadrant the one of the last entry attack.
    void PlaceShip(int qr, int qc, int sr, int sc) {
        GameState& st = g.st;
        if (st.SectorMap[st.SectorRow][st.SectorCol] == kShip) st.SectorMap[st.SectorRow][st.SectorCol] = kEmpty;
        st.QuadRow = static_cast<int16_t>(qr);
        st.QuadCol = static_cast<int16_t>(qc);
        st.SectorRow = static_cast<int16_t>(sr);
        st.SectorCol = static_cast<int16_t>(sc);
        st.LastQuadRow = st.QuadRow;
        st.LastQuadCol = st.QuadCol;
        st.SectorMap[sr][sc] = kShip;
    }

    int AddEnemy(int sr, int sc, int strength = 100) {
        GameState& st = g.st;
        int slot = 1;
        while (st.QuadEnemies[slot][1] != 0) ++slot;
        st.QuadEnemies[slot][1] = static_cast<int16_t>(sr);
        st.QuadEnemies[slot][2] = static_cast<int16_t>(sc);
        st.QuadEnemyStrength[slot] = static_cast<int16_t>(strength);
        st.QuadEnemyCount = std::max<int16_t>(st.QuadEnemyCount, static_cast<int16_t>(slot));
        st.Galaxy[st.QuadRow][st.QuadCol] += 100;
        st.SectorMap[sr][sc] = kEnemy;
        return slot;
    }

    void AddStarbase(int number, int sr, int sc, int energy = 50000) {
        GameState& st = g.st;
        st.StarbaseTable[number][1] = st.QuadRow;
        st.StarbaseTable[number][2] = st.QuadCol;
        st.StarbaseTable[number][3] = energy;
        st.StarbaseSectors[number][1] = static_cast<int16_t>(sr);
        st.StarbaseSectors[number][2] = static_cast<int16_t>(sc);
        st.QuadStarbase = static_cast<int16_t>(number);
        st.Galaxy[st.QuadRow][st.QuadCol] += static_cast<int16_t>(number * 10);
        st.SectorMap[sr][sc] = kStarbase;
    }

    void AddStarSystem(int sr, int sc, const std::string& name = "Tessaly") {
        GameState& st = g.st;
        const int slot = ++st.QuadStars;
        SolarSystem& sys = st.SolarSystems[slot][st.QuadRow][st.QuadCol];
        sys.Name = (name + std::string(20, ' ')).substr(0, 20);
        sys.SectorRow = static_cast<int16_t>(sr);
        sys.SectorCol = static_cast<int16_t>(sc);
        st.Galaxy[st.QuadRow][st.QuadCol] += 1;
        st.SectorMap[sr][sc] = kStarSystem;
    }

    int AddCloaked(int sr, int sc, int strength = 100) {
        GameState& st = g.st;
        const int slot = ++st.CloakedShips[st.QuadRow][st.QuadCol];
        st.QuadCloaked[slot][1] = static_cast<int16_t>(sr);
        st.QuadCloaked[slot][2] = static_cast<int16_t>(sc);
        st.QuadCloakedStrength[slot] = static_cast<int16_t>(strength);
        st.SectorMap[sr][sc] = kCloaked;
        return slot;
    }

    void AddEnemyBase(int sr, int sc, int energy, bool captured = false) {
        GameState& st = g.st;
        st.EnemyBase[0] = captured ? 1 : 0;
        st.EnemyBase[1] = st.QuadRow;
        st.EnemyBase[2] = st.QuadCol;
        st.EnemyBase[3] = sr;
        st.EnemyBase[4] = sc;
        st.EnemyBase[5] = energy;
        st.SectorMap[sr][sc] = kEnemyBase;
    }

    const std::vector<std::string>& Log() const { return g.log.Lines(); }
    bool Logged(const std::string& line) const { return std::find(Log().begin(), Log().end(), line) != Log().end(); }
    int TimesLogged(const std::string& line) const {
        return static_cast<int>(std::count(Log().begin(), Log().end(), line));
    }
    bool SoundPlayed(const std::string& name) const {
        for (const auto& s : shell.sounds)
            if (s.size() >= name.size() && s.compare(s.size() - name.size(), name.size(), name) == 0) return true;
        return false;
    }
};

}  // namespace qv::test
