// Emergency hyperspace: the question, the jump's price, the damage it does with
// and without the tractor beam, and where the ship comes out.
#include "tactical/Hyperspace.h"

#include <algorithm>
#include <ostream>

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "support/ShipFixture.h"
#include "turn/Commands.h"

namespace qv::test {
namespace {

class HyperspaceTest : public ShipTest {
protected:
    HyperspaceTest() {
        // Every quadrant holds four star systems on the diagonal's first sectors,
        // with slot 1 where a landing would begin.
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c) {
                for (int s = 1; s <= 4; ++s) {
                    SolarSystem& sys = g.st.SolarSystems[s][r][c];
                    sys.SectorRow = static_cast<int16_t>(s + 2);
                    sys.SectorCol = static_cast<int16_t>(s + 2);
                }
                g.st.Galaxy[r][c] = 4;
            }
        g.st.QuadStars = 4;
        start_ = g.st;
    }
    void Reset(uint32_t seed) {
        g.st = start_;
        g.views = Views{};
        g.rng.Seed(seed);
        ClearOutput(g);
        shell.messages.clear();
    }
    int Damaged() const {
        int n = 0;
        for (int s = 1; s <= 8; ++s)
            if (g.st.SystemDamage[s] > 0) ++n;
        return n;
    }
    int Destroyed() const {
        int n = 0;
        for (int s = 1; s <= 8; ++s)
            if (g.st.SystemDamage[s] >= 7) ++n;
        return n;
    }
    GameState start_;
};

TEST_F(HyperspaceTest, NoChangesNothingAndCostsNothing) {
    shell.answers = {kNo};
    RunCommand(g, Command::HYP);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text,
              "Using emergency hyperspace may damage up to 4 systems!" + kNewLine + "Want to risk it?");
    EXPECT_EQ(shell.messages[0].buttons, 52);
    EXPECT_EQ(g.st.QuadRow, 4);
    EXPECT_EQ(g.st.QuadCol, 4);
    EXPECT_EQ(g.st.Energy, 3000);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30);
    EXPECT_EQ(Damaged(), 0);
    EXPECT_TRUE(Log().empty());
}

// Held or not, over many jumps: where the ship lands, what it costs and what breaks.
struct JumpCase {
    bool held;
    int leastDestroyed, mostDestroyed;
};
void PrintTo(const JumpCase& c, std::ostream* os) {
    *os << (c.held ? "in the tractor beam" : "free");
}
class HyperspaceJumpTest : public HyperspaceTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(HyperspaceJumpTest, TheJumpsPriceAndLanding) {
    const JumpCase& c = GetParam();
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Reset(seed);
        g.views.scan.TractorTimerRunning = c.held;
        // Lost warp engines: the stranded ship ignores the news (the boxes before take
        // any answer).
        shell.answers = {kYes, kIgnore, kIgnore, kIgnore, kIgnore};
        Hyperspace(g);
        ASSERT_TRUE(g.st.GameInProgress) << seed;
        EXPECT_FALSE(g.views.scan.TractorTimerRunning);
        EXPECT_EQ(shell.messages[0].text.find("while in a tractor beam") != std::string::npos, c.held);
        EXPECT_GE(Destroyed(), c.leastDestroyed) << seed;
        EXPECT_LE(Destroyed(), c.mostDestroyed) << seed;
        EXPECT_LE(Damaged(), 4 + c.mostDestroyed) << seed;
        EXPECT_EQ(g.st.Energy + g.st.Shields, 3000 + 500 - 1) << seed;
        EXPECT_FLOAT_EQ(g.st.DaysLeft, 30 - 0.2f) << seed;
        for (int s = 1; s <= 4; ++s) {
            const SolarSystem& sys = g.st.SolarSystems[s][g.st.QuadRow][g.st.QuadCol];
            EXPECT_FALSE(sys.SectorRow == g.st.SectorRow && sys.SectorCol == g.st.SectorCol) << seed;
        }
        EXPECT_EQ(g.st.SectorMap[g.st.SectorRow][g.st.SectorCol], kShip) << seed;
        EXPECT_EQ(g.st.KnownGalaxy[g.st.QuadRow][g.st.QuadCol], 4);
        EXPECT_TRUE(Logged("Came out of hyperspace in quadrant" + Str(g.st.QuadRow) + " ," + Str(g.st.QuadCol)));
    }
}
INSTANTIATE_TEST_SUITE_P(Beams, HyperspaceJumpTest, ::testing::Values(JumpCase{false, 0, 0}, JumpCase{true, 1, 2}),
                         [](const auto& info) { return std::string(info.param.held ? "Held" : "Free"); });

TEST_F(HyperspaceTest, ABadlyDamagedSystemIsShakenButNotDestroyed) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        Reset(seed);
        for (int s = 1; s <= 8; ++s) g.st.SystemDamage[s] = 6.5f;
        shell.answers = {kYes};
        Hyperspace(g);
        EXPECT_EQ(Destroyed(), 0) << seed;
        for (const std::string& line : Log()) EXPECT_EQ(line.find(" destroyed!"), std::string::npos) << line;
    }
}

// The greeting comes up with each flash in the last six seconds before midnight.
TEST_F(HyperspaceTest, AJumpJustBeforeMidnightBringsTheGreeting) {
    for (double clock : {86393.5, 86394.0, 86399.9}) {
        Reset(1);
        shell.shownWindows.clear();
        g.Clock = [clock] { return clock; };
        shell.answers = {kYes};
        Hyperspace(g);
        const auto greetings = std::count(shell.shownWindows.begin(), shell.shownWindows.end(), frmEgg);
        EXPECT_EQ(greetings, clock >= 86394.0 ? 8 : 0) << clock;
    }
}

TEST_F(HyperspaceTest, TheLandingIsNeverAStarSystemsSector) {
    // Slot 1 stands on every sector in turn; the landing always moves off it.
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 8; ++col) {
            g.st.SolarSystems[1][2][2].SectorRow = static_cast<int16_t>(row);
            g.st.SolarSystems[1][2][2].SectorCol = static_cast<int16_t>(col);
            const SectorPlace at = HyperspaceLanding(g, 2, 2);
            for (int s = 1; s <= 4; ++s) {
                const SolarSystem& sys = g.st.SolarSystems[s][2][2];
                EXPECT_FALSE(sys.SectorRow == at.row && sys.SectorCol == at.col) << row << "," << col;
            }
        }
    // A quadrant without systems: its records stand at (0,0), off the map.
    for (int s = 1; s <= 4; ++s) g.st.SolarSystems[s][1][1] = SolarSystem{};
    const SectorPlace at = HyperspaceLanding(g, 1, 1);
    EXPECT_TRUE(at.row >= 1 && at.row <= 8 && at.col >= 1 && at.col <= 8);
}

}  // namespace
}  // namespace qv::test
