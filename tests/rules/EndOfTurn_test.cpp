#include "turn/EndOfTurn.h"

#include "MissionFixture.h"
#include "core/Messages.h"
#include "core/Mission.h"
#include "core/Random.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "tactical/Quadrant.h"

namespace qv::test {
namespace {

class EndOfTurnTest : public MissionTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Start("Vance", 0, 5));
        shell.messages.clear();
    }
};

TEST_F(EndOfTurnTest, NothingHappensWithoutAMission) {
    g.st.GameInProgress = kFalse;
    g.st.UnsavedChanges = kFalse;
    EndOfTurn(g);
    EXPECT_FALSE(g.st.UnsavedChanges);
}

TEST_F(EndOfTurnTest, RunsTheScanSoTheQuadrantShows) {
    g.views.scan.Icon[g.st.SectorRow][g.st.SectorCol] = 0;
    EndOfTurn(g);
    EXPECT_TRUE(g.st.UnsavedChanges);
    EXPECT_EQ(g.st.TurnDone, 1);
    EXPECT_EQ(g.views.scan.Icon[g.st.SectorRow][g.st.SectorCol], kIconShip);
    EXPECT_EQ(g.st.LastQuadRow, g.st.QuadRow);
    EXPECT_EQ(g.st.LastQuadCol, g.st.QuadCol);
}

// While the turn is worked out the gauges and the strip stand on top and the pointer
// is busy; it is normal again when the turn is over, and when it ended the mission.
TEST_F(EndOfTurnTest, TheGaugesAndStripComeToTheFrontUnderABusyPointer) {
    EndOfTurn(g);
    EXPECT_EQ(shell.raised, (std::vector<int>{frmBars, frmInfo}));
    ASSERT_FALSE(shell.pointer.empty());
    EXPECT_TRUE(shell.pointer.front());
    EXPECT_FALSE(shell.pointer.back());
    shell.pointer.clear();
    g.st.DaysLeft = 0;  // out of time
    g.st.BonusDays = 0;
    EndOfTurn(g);
    ASSERT_FALSE(g.st.GameInProgress);
    ASSERT_FALSE(shell.pointer.empty());
    EXPECT_TRUE(shell.pointer.front());
    EXPECT_FALSE(shell.pointer.back());
}

// Away from the solar system view the planets' message timer stops with the turn;
// while the view is open it runs on.
TEST_F(EndOfTurnTest, ThePlanetsFallSilentAwayFromTheSystemView) {
    g.views.solar.MessageTimer = true;
    EndOfTurn(g);
    EXPECT_FALSE(g.views.solar.MessageTimer);
    g.views.solar.MessageTimer = true;
    shell.ShowWindow(frmSolarSystem, false);
    EndOfTurn(g);
    EXPECT_TRUE(g.views.solar.MessageTimer);
}

TEST_F(EndOfTurnTest, TechnologyNewsWhenTheThresholdIsPassed) {
    g.st.UpgradesAllowed = kTrue;
    g.st.TechLevel = 4;
    g.st.TechTurns = 11;
    g.st.TechTurnsNeeded = 10;
    Random probe = g.rng;  // the draws the end of turn will make
    EndOfTurn(g);
    EXPECT_EQ(g.st.TechLevel, 5);
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(shell.messages[0].number, kMsgTechLevel);
    EXPECT_EQ(shell.messages[0].text,
              "Incoming message from Haldrane Command:\n\r\n\r"
              "NEW TECHNOLOGY HAS BEEN DISCOVERED REGARDING ENERGY\n\r"
              "CONTAINMENT, PHOTON CONSTRUCTION AND SHIELD CAPACITY.\n\r"
              "UPGRADES OF LEVEL5 ARE NOW AVAILABLE THROUGHOUT THIS\n\r"
              "AREA OF THE GALAXY.  WE THOUGHT YOU SHOULD KNOW.");
    // A fresh threshold of the new level: Int(5*7 + 5*r*5), its first draw.
    EXPECT_EQ(g.st.TechTurnsNeeded, Int(5.0 * 7 + 5.0 * static_cast<double>(probe.Next()) * 5));
    EXPECT_EQ(g.st.TechTurns, 1);
}

TEST_F(EndOfTurnTest, NoTechnologyWithoutUpgradesOrAtNine) {
    for (auto [allowed, level] : {std::pair{kFalse, 4.0}, std::pair{kTrue, 9.0}}) {
        g.st.UpgradesAllowed = allowed;
        g.st.TechLevel = level;
        g.st.TechTurns = 50;
        g.st.TechTurnsNeeded = 10;
        shell.messages.clear();
        EndOfTurn(g);
        EXPECT_EQ(g.st.TechLevel, level);
        // Other news (a starbase under siege) may come; the technology's never does.
        for (const auto& m : shell.messages) EXPECT_EQ(m.text.find("NEW TECHNOLOGY"), std::string::npos) << m.text;
    }
}

TEST_F(EndOfTurnTest, AssimilatorArrivesInACorner) {
    g.st.AssimilatorCountdown = 1;
    g.st.AssimilatorsDestroyed = 1;
    // The arrival alone: no entry attack, whose enemies' turn would move the vessel on.
    g.st.LastQuadRow = g.st.QuadRow;
    g.st.LastQuadCol = g.st.QuadCol;
    g.st.AttackPending = 0;
    EndOfTurn(g);
    EXPECT_EQ(g.st.AssimilatorCountdown, -1);
    for (int i : {1, 2}) EXPECT_TRUE(g.st.AssimilatorPos[i] == 1 || g.st.AssimilatorPos[i] == 8);
    EXPECT_EQ(g.st.AssimilatorPos[3], g.st.AssimilatorPos[1]);
    EXPECT_EQ(g.st.AssimilatorStrength, 1200000);
}

TEST_F(EndOfTurnTest, RecountsEnemiesThatCameInAndTheSystems) {
    g.st.MissionType = 1;  // Clear Galaxy keeps the target equal to all enemies
    int enemies = 0, systems = 0;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            enemies += g.st.Galaxy[r][c] / 100;
            systems += g.st.Galaxy[r][c] % 10;
        }
    g.st.EnemiesLeft = static_cast<int16_t>(enemies);
    g.st.EnemyTotal = static_cast<int16_t>(enemies);
    int r = g.st.QuadRow == 1 ? 8 : 1;
    g.st.Galaxy[r][1] = static_cast<int16_t>(g.st.Galaxy[r][1] + 200);  // two ships entered from outside
    EndOfTurn(g);
    EXPECT_EQ(g.st.EnemyTotal, enemies + 2);
    EXPECT_EQ(g.st.KillTarget, enemies + 2);
    EXPECT_EQ(g.st.EnemiesLeft, enemies + 2);
    EXPECT_EQ(g.st.SystemCount, systems);
}

TEST(CompactQuadrantLists, OnePassClosesASingleGap) {
    ScriptedShell shell;
    Game g(shell);
    g.st.QuadRow = g.st.QuadCol = 1;
    g.st.QuadEnemyCount = 4;
    const int rows[] = {0, 3, 0, 5, 6};
    for (int i = 1; i <= 4; ++i) {
        g.st.QuadEnemies[i][1] = static_cast<int16_t>(rows[i]);
        g.st.QuadEnemies[i][2] = static_cast<int16_t>(rows[i]);
        g.st.QuadEnemyStrength[i] = static_cast<int16_t>(rows[i] ? rows[i] * 10 : -1);
    }
    g.st.CloakedShips[1][1] = 2;
    g.st.QuadCloaked[2][1] = 4;
    g.st.QuadCloaked[2][2] = 4;
    g.st.QuadCloakedStrength[2] = 100;
    CompactQuadrantLists(g);
    EXPECT_EQ(g.st.QuadEnemies[1][1], 3);
    EXPECT_EQ(g.st.QuadEnemies[2][1], 5);
    EXPECT_EQ(g.st.QuadEnemies[3][1], 6);
    EXPECT_EQ(g.st.QuadEnemies[4][1], 0);
    EXPECT_EQ(g.st.QuadEnemyStrength[3], 60);
    EXPECT_EQ(g.st.QuadEnemyCount, 3);
    EXPECT_EQ(g.st.QuadCloaked[1][1], 4);
    EXPECT_EQ(g.st.QuadCloakedStrength[1], 100);
    EXPECT_EQ(g.st.CloakedShips[1][1], 1);
}

}  // namespace
}  // namespace qv::test
