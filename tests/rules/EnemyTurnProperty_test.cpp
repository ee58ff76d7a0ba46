// Whole missions played with random legal commands: moves of every course and
// length, ends of turn that set the enemies going, shield changes and jumps into the
// enemy starbase's quadrant. After every command the quadrant's lists and the
// sector map must agree, no two things may share a sector, and the galaxy's counts
// must stay within their digits.
#include <gtest/gtest.h>

#include <sstream>

#include "MissionFixture.h"
#include "core/Queries.h"
#include "core/Text.h"
#include "systems/Shields.h"
#include "tactical/Movement.h"
#include "tactical/NavigationModel.h"
#include "tactical/Quadrant.h"
#include "turn/EndOfTurn.h"

namespace qv::test {
namespace {

// Every fault of the record, one line each; empty when it is sound.
std::vector<std::string> Faults(const GameState& st) {
    std::vector<std::string> f;
    auto fault = [&](const std::string& what) { f.push_back(what); };
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            const int v = st.Galaxy[r][c];
            const std::string at = " at " + std::to_string(r) + "," + std::to_string(c);
            if (v < 0 || v > 999) fault("galaxy value " + std::to_string(v) + at);
            if (StarbaseOf(v) > 3 || SystemsOf(v) > 4) fault("galaxy digits " + std::to_string(v) + at);
            if (st.CloakedShips[r][c] < 0 || st.CloakedShips[r][c] > 5)
                fault("cloaked count " + std::to_string(st.CloakedShips[r][c]) + at);
        }
    if (st.NeedTactical || !OnMap(st.QuadRow, st.QuadCol)) return f;

    // What stands on each sector according to the lists.
    int16_t owner[9][9] = {};
    auto claim = [&](int r, int c, int16_t code, const std::string& who) {
        if (!OnMap(r, c)) return fault(who + " off the map at " + std::to_string(r) + "," + std::to_string(c));
        if (owner[r][c] != 0)
            fault(who + " shares sector " + std::to_string(r) + "," + std::to_string(c) + " with code " +
                  std::to_string(owner[r][c]));
        owner[r][c] = code;
    };
    for (int k = 1; k <= std::min<int>(st.QuadStars, 4); ++k) {
        const SolarSystem& s = st.SolarSystems[k][st.QuadRow][st.QuadCol];
        claim(s.SectorRow, s.SectorCol, kStarSystem, "star system " + std::to_string(k));
    }
    // A docked ship stands on its starbase's own sector, as it does in a star system.
    const bool dockedOnBase = st.Docked && st.QuadStarbase >= 1 &&
                              st.StarbaseSectors[st.QuadStarbase][1] == st.SectorRow &&
                              st.StarbaseSectors[st.QuadStarbase][2] == st.SectorCol;
    if (SystemAt(st, st.SectorRow, st.SectorCol) == 0 && !dockedOnBase)
        claim(st.SectorRow, st.SectorCol, kShip, "the ship");
    if (st.QuadStarbase >= 1)
        claim(st.StarbaseSectors[st.QuadStarbase][1], st.StarbaseSectors[st.QuadStarbase][2], kStarbase, "starbase");
    if (EnemyBaseHere(st)) claim(st.EnemyBase[3], st.EnemyBase[4], kEnemyBase, "enemy starbase");
    if (AssimilatorHere(st)) claim(st.AssimilatorPos[3], st.AssimilatorPos[4], kAssimilator, "the vessel");
    for (int s = 1; s <= 10; ++s) {
        if (st.QuadEnemies[s][1] == 0) continue;
        if (s > st.QuadEnemyCount) fault("enemy slot " + std::to_string(s) + " beyond the count");
        claim(st.QuadEnemies[s][1], st.QuadEnemies[s][2], kEnemy, "enemy slot " + std::to_string(s));
    }
    const int cloaked = st.CloakedShips[st.QuadRow][st.QuadCol];
    for (int s = 1; s <= 5; ++s) {
        if (st.QuadCloaked[s][1] == 0) continue;
        if (s > cloaked) fault("cloaked slot " + std::to_string(s) + " beyond the count");
        claim(st.QuadCloaked[s][1], st.QuadCloaked[s][2], kCloaked, "cloaked slot " + std::to_string(s));
    }
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            if (st.SectorMap[r][c] != owner[r][c])
                fault("sector " + std::to_string(r) + "," + std::to_string(c) + " holds code " +
                      std::to_string(st.SectorMap[r][c]) + " where the lists have " + std::to_string(owner[r][c]));
    return f;
}

// One random legal command.
std::string Play(Game& g) {
    GameState& st = g.st;
    const float pick = g.rng.Next();
    if (pick < 0.45f) {
        const double course = 1 + Int(g.rng.Next() * 800) / 100.0;
        const double warp = Int(g.rng.Next() * 100) / 100.0;
        const std::string c = Trim(course), w = Trim(warp);
        NavigateAccept(g, c, w, MaxWarp(st));
        return "nav " + c + " " + w;
    }
    if (pick < 0.8f) {
        st.AttackPending = 1;
        EndOfTurn(g);
        return "turn";
    }
    if (pick < 0.9f) {
        const int level = static_cast<int>(Int(g.rng.Next() * 2000));
        if (ShieldControlOpen(g, 0)) {
            ShieldControlAccept(g, std::to_string(level));
            ShieldControlClose(g);
        }
        return "she " + std::to_string(level);
    }
    // A jump into the enemy starbase's quadrant, as emergency hyperspace might land.
    if (st.EnemyBase[1] >= 1 && st.EnemyBase[5] >= 0) {
        if (st.SectorMap[st.SectorRow][st.SectorCol] == kShip) st.SectorMap[st.SectorRow][st.SectorCol] = kEmpty;
        MoveShip(g, st.EnemyBase[1], st.EnemyBase[2], g.rng.Draw(8), g.rng.Draw(8));
        return "jump to the enemy starbase";
    }
    return "none";
}

TEST(EnemyTurnProperty, RandomCommandsKeepTheQuadrantAndTheGalaxySound) {
    int commands = 0, turnsWithEnemies = 0, missions = 0, lost = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Bridge b(seed);
        const int skill = 3 + static_cast<int>(seed % 8);
        for (int step = 0; step < 80; ++step) {
            if (!b.g.st.GameInProgress) {
                // The mission is over (the ship may have been lost): start another.
                lost += b.g.st.ShipDestroyed != 0;
                ASSERT_TRUE(b.Start("Tester", static_cast<int>(seed % 2), skill));
                ++missions;
            }
            b.shell.messages.clear();
            const bool enemies = EnemiesOf(b.g.st.Galaxy[b.g.st.QuadRow][b.g.st.QuadCol]) > 0;
            const std::string what = Play(b.g);
            ++commands;
            turnsWithEnemies += enemies;
            const auto faults = Faults(b.g.st);
            if (!faults.empty()) {
                std::ostringstream all;
                for (const auto& x : faults) all << "\n  " << x;
                FAIL() << "seed " << seed << " skill " << skill << " command " << step << " (" << what << "):"
                       << all.str();
            }
            for (const auto& m : b.shell.messages)
                ASSERT_EQ(m.text.find("An error has occurred"), std::string::npos)
                    << "seed " << seed << " command " << step << " (" << what << "): " << m.text;
        }
    }
    EXPECT_EQ(commands, 40 * 80);
    std::printf("%d missions (%d ships lost), %d commands, %d in a quadrant with enemies\n", missions, lost, commands,
                turnsWithEnemies);
    EXPECT_GT(turnsWithEnemies, 200);
}

}  // namespace
}  // namespace qv::test
