// Self-destruct: the question, the countdown and its cancelling, and what the
// blast takes with it; the stranded ship's way out goes the same way.
#include "tactical/SelfDestruct.h"

#include <ostream>

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Windows.h"
#include "support/ShipFixture.h"
#include "turn/Commands.h"
#include "turn/EndOfTurn.h"

namespace qv::test {
namespace {

// Plays the countdown window without a real one: whenever the shell opens frmDES, the hook sends
// activation, ticks and at most one click in the order a window would. Tests choose the click
// through clickAfter and then read the captions.
class SelfDestructTest : public ShipTest {
protected:
    SelfDestructTest() {
        // Starting totals from which the blast's losses are taken off.
        g.st.EnemiesLeft = 10;
        g.st.EnemiesCaptured = 2;
        // The countdown window: it comes up and runs its seconds out, unless a
        // test clicks it after `clickAfter` seconds.
        shell.whileModal = [this](int id) {
            if (id != frmDES) return;
            // Must come before the loop, which runs only while TimerOn is set.
            CountdownActivate(g);
            int seconds = 0;
            while (g.views.countdown.TimerOn) {
                // The click is tried before the tick, so clickAfter = 3 means after three ticks.
                // As seconds keeps rising after a No, the click isn't repeated.
                if (seconds == clickAfter) {
                    CountdownClicked(g);
                    captionAfterClick = g.views.countdown.Caption;
                    // A cancelled countdown has stopped its timer; one more tick would add a
                    // caption that no window shows.
                    if (!g.views.countdown.TimerOn) break;
                }
                CountdownTick(g);
                captions.push_back(g.views.countdown.Caption);
                ++seconds;
            }
        };
    }
    // With -1 no second matches and the count runs out undisturbed.
    int clickAfter = -1;
    std::string captionAfterClick;
    std::vector<std::string> captions;
};

// The question comes before the window, the log entry and any change to the game, so a No must
// leave all of them untouched.
TEST_F(SelfDestructTest, NoStopsBeforeAnythingHappens) {
    shell.answers = {kNo};
    RunCommand(g, Command::DES);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text, "Are you sure you want to engage self-destruct?");
    EXPECT_EQ(shell.messages[0].buttons, 52);
    EXPECT_EQ(std::count(shell.shownWindows.begin(), shell.shownWindows.end(), frmDES), 0);
    EXPECT_TRUE(g.st.GameInProgress);
    EXPECT_TRUE(Log().empty());
}

TEST_F(SelfDestructTest, TheCountdownRunsOutAndTheShipTakesItsQuadrantAlong) {
    AddEnemy(1, 1);
    AddEnemy(2, 2);
    // A captured ship needs both strength 0 and the flag. It counts among the enemies lost and
    // also lowers the number captured from 2 to 1.
    const int captured = AddEnemy(3, 3, 0);
    g.st.QuadEnemyCaptured[captured] = kTrue;
    AddStarbase(2, 7, 7);
    AddEnemyBase(8, 8, 4000);
    g.st.DockedEnemies = 2;
    // The record as the blast left it, before the mission's end clears the displays.
    GameState atEnd;
    g.above.EndMission = [&atEnd](Game& game) { atEnd = game.st; };
    shell.answers = {kYes};
    RunCommand(g, Command::DES);
    // Captions are taken after each tick, so the list starts at 0:09 and ten ticks end at 0:00.
    EXPECT_EQ(captions, (std::vector<std::string>{"0:09", "0:08", "0:07", "0:06", "0:05", "0:04", "0:03", "0:02",
                                                  "0:01", "0:00"}));
    EXPECT_TRUE(Logged("Self-destruct sequence activated."));
    EXPECT_TRUE(SoundPlayed("DESWARN.WAV"));
    EXPECT_EQ(atEnd.EnemiesLeft, 10 - 3 - 2);  // the quadrant's three and the two docked
    EXPECT_EQ(atEnd.EnemiesCaptured, 1);
    EXPECT_TRUE(atEnd.EnemyBaseDestroyed);
    EXPECT_EQ(atEnd.EnemyBase[kEnemyBaseEnergy], -1000);
    EXPECT_EQ(atEnd.StarbasesLost, 1);
    EXPECT_EQ(atEnd.StarbaseTable[2][kBaseEnergy], -1000);
    EXPECT_TRUE(atEnd.ShipDestroyed);
}

TEST_F(SelfDestructTest, AClickAnsweredNoLetsTheCountGoOnFromWhereItStood) {
    clickAfter = 3;
    // The first answer starts the countdown, the second goes to the question that the click brings
    // up.
    shell.answers = {kYes, kNo};
    RunCommand(g, Command::DES);
    EXPECT_EQ(captionAfterClick, "0:07");
    EXPECT_EQ(shell.messages[1].text, "Do you want to cancel self-destruct?");
    EXPECT_EQ(shell.messages[1].buttons, 36);
    ASSERT_EQ(captions.size(), 10u);
    // Three ticks reached 0:07, and the next one gives 0:06: the question neither costs a second
    // nor starts the count again.
    EXPECT_EQ(captions[3], "0:06");
    EXPECT_FALSE(g.st.GameInProgress);
}

// Cancelling after four ticks puts the caption back to 0:10, ready for another start, and the days
// left show that no time was charged.
TEST_F(SelfDestructTest, AClickAnsweredYesCancelsAndCostsNothing) {
    clickAfter = 4;
    shell.answers = {kYes, kYes};
    RunCommand(g, Command::DES);
    EXPECT_EQ(g.views.countdown.Caption, "0:10");
    EXPECT_EQ(Log().back(), "Self-destruct cancelled.");
    EXPECT_EQ(shell.messages.back().number, kMsgSelfDestructCancelled);
    EXPECT_TRUE(g.st.GameInProgress);
    EXPECT_EQ(g.st.EnemiesLeft, 10);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30);
}

// The vessel in the quadrant goes too while weakened; at full strength it survives.
struct BlastCase {
    // Share of 1000000, so 0.5 becomes a strength of 500000.
    double strengthShare;
    bool destroyed;
};
// gtest finds this function through the namespace of BlastCase, so both must stay in the same one;
// without it a failure would print the raw bytes.
void PrintTo(const BlastCase& c, std::ostream* os) {
    *os << "vessel at " << c.strengthShare * 100 << "%";
}
// Adds only the parameter interface, as the fixture already brings in testing::Test; TestWithParam
// would bring in a second one.
class VesselBlastTest : public SelfDestructTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(VesselBlastTest, TheVesselCaughtInTheBlast) {
    GameState& st = g.st;
    st.AssimilatorPos[1] = st.AssimilatorPos[2] = 4;
    st.AssimilatorPos[3] = st.AssimilatorPos[4] = 6;
    // Starts at -1 so that both outcomes can be told apart: destruction sets it to 0, survival
    // leaves it.
    st.AssimilatorCountdown = -1;
    st.AssimilatorStrength = static_cast<int32_t>(1000000 * GetParam().strengthShare);
    shell.answers = {kYes};
    RunCommand(g, Command::DES);
    EXPECT_EQ(st.AssimilatorsDestroyed, GetParam().destroyed ? 1 : 0);
    EXPECT_EQ(st.AssimilatorCountdown, GetParam().destroyed ? 0 : -1);
}
INSTANTIATE_TEST_SUITE_P(Strengths, VesselBlastTest, ::testing::Values(BlastCase{0.5, true}, BlastCase{1.0, false}));

// Here the end of a turn starts the sequence instead of the command. OK on the stranded message
// leads to the usual question, so the answers must be given in that order.
TEST_F(SelfDestructTest, TheStrandedShipsOkAsksAndCountsDown) {
    AddEnemy(1, 1);
    g.st.SystemDamage[kWarpEngines] = 8;
    shell.answers = {kOK, kYes};
    EndOfTurn(g);
    ASSERT_GE(shell.messages.size(), 2u);
    EXPECT_NE(shell.messages[0].text.find("Press OK to initiate self-destruct."), std::string::npos);
    EXPECT_EQ(shell.messages[1].text, "Are you sure you want to engage self-destruct?");
    EXPECT_EQ(captions.size(), 10u);
    EXPECT_TRUE(g.st.ShipDestroyed);
    EXPECT_FALSE(g.st.GameInProgress);
}

}  // namespace
}  // namespace qv::test
