// The rules behind the windows that only decorate: the destroyed ship's animation,
// the about window's credits, the minimized game and the help pages' end of debug mode.
#include <gtest/gtest.h>

#include <fstream>

#include "core/Credits.h"
#include "core/Queries.h"
#include "core/ShipAnimation.h"
#include "core/Windows.h"
#include "displays/InfoStrip.h"
#include "mission/DebugMode.h"
#include "support/Fixture.h"

namespace qv::test {
namespace {

// Runs the timer until the animation finishes; returns each tick's step.
std::vector<ShipAnimationStep> WholeAnimation(int frames) {
    // A fresh state stands for the window just loaded. The limit of 100 steps keeps an animation
    // that never finishes from hanging the test, and the checks after the loop make sure the state
    // is back at its start, ready for another run.
    ShipAnimationState s;
    std::vector<ShipAnimationStep> steps;
    do steps.push_back(ShipAnimationTick(s, frames));
    while (!steps.back().Finished && steps.size() < 100);
    EXPECT_EQ(s.Frame, 0);
    EXPECT_EQ(s.Interval, kShipFrameMs);
    return steps;
}

TEST(ShipAnimation, PicturesFollowOneAnotherThenTheLastHoldsASecond) {
    const auto steps = WholeAnimation(3);
    // Three ticks for the pictures, one that starts the hold and one that finishes.
    ASSERT_EQ(steps.size(), 5u);
    // The last picture stands at loading; the first tick swaps it for the first.
    EXPECT_EQ(steps[0].Show, 1);
    EXPECT_EQ(steps[0].Hide, 3);
    EXPECT_EQ(steps[1].Show, 2);
    EXPECT_EQ(steps[1].Hide, 1);
    EXPECT_EQ(steps[2].Show, 3);
    EXPECT_EQ(steps[2].Hide, 2);
    EXPECT_EQ(steps[2].NextInterval, kShipFrameMs);
    // Show 0 means that no picture is swapped in: the third one stays up, and only the interval
    // changes to the longer hold.
    EXPECT_EQ(steps[3].Show, 0);
    EXPECT_EQ(steps[3].NextInterval, kShipHoldMs);
    EXPECT_TRUE(steps[4].Finished);
}

TEST(ShipAnimation, WithoutPicturesTheMessageComesAfterAboutASecondAndAHalf) {
    const auto steps = WholeAnimation(0);
    // With no frames there is nothing to step through, so the first tick already starts the hold
    // and the second finishes.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].Show, 0);
    EXPECT_EQ(steps[0].Hide, 0);
    // 500 ms to the first tick, then the hold of 1000 ms.
    EXPECT_EQ(kShipFrameMs + steps[0].NextInterval, 1500);
    EXPECT_TRUE(steps[1].Finished);
}

TEST(ShipAnimation, FramesAreCountedByTheirNamesWithoutRegardToCase) {
    TempHome home;
    // Only the first three count. "SHIP1.BMP" has one digit instead of two, "SHIP04.PNG" has
    // another extension, and "XSHIP05.BMP" has a letter in front.
    for (const char* name : {"SHIP01.BMP", "ship02.bmp", "Ship03.Bmp", "SHIP1.BMP", "SHIP04.PNG", "XSHIP05.BMP"})
        std::ofstream(home.Path(name)) << "x";
    EXPECT_EQ(CountShipFrames(home.Root()), 3);
    // A folder that does not exist counts as one without pictures and raises no error.
    EXPECT_EQ(CountShipFrames(home.Path("missing")), 0);
    // The number is padded to two digits, and the path is built without such a file being there.
    EXPECT_EQ(ShipFramePath(home.Root(), 7), home.Root() + "/SHIP07.BMP");
}

class ShipDestroyedTest : public GameTest {};

TEST_F(ShipDestroyedTest, TheAnimationEndsWithTheDebrisMessageBeforeTheMissionEnds) {
    g.st.GameInProgress = kTrue;
    bool messageWhileShowing = false;
    // Runs while a window is open modally and plays the animation in place of the timer. Other
    // windows are passed over by the check of the id.
    shell.whileModal = [&](int id) {
        if (id != frmShip) return;
        RunShipAnimation(g);
        // Read after the animation has run but before the window closes, so it shows that the
        // mission had not yet been ended at that point.
        messageWhileShowing = g.st.GameInProgress != 0;
    };
    ShipDestroyedEnd(g);
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(shell.messages[0].text, "Your ship has been reduced to flaming debris!");
    EXPECT_EQ(shell.messages[0].number, kMsgAlways);
    EXPECT_TRUE(messageWhileShowing);
    EXPECT_NE(g.st.ShipDestroyed, 0);
    // The window counts as closed again: it is shown modally, not left standing.
    EXPECT_FALSE(shell.IsVisible(frmShip));
}

TEST(Credits, OpenWithFiveEmptyLinesAndThankInTheGamesName) {
    // The name is passed in, and the headings that mention the game must carry it.
    const std::string text = AboutCredits("Quarvesk");
    EXPECT_EQ(text.substr(0, 10), "\r\n\r\n\r\n\r\n\r\n");
    for (const char* heading : {"CREDITS\r\n", "Programming, Design, and Animations:\r\n", "Computer Graphics:\r\n",
                                "Sounds:\r\n", "Some of the key testers:\r\n",
                                "Thanks to these and the many others who helped in\r\n"
                                "the creation of Quarvesk for Windows 95.\r\n",
                                "      the Quarvesk developers"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
}

TEST(Credits, ScrollingDropsWholeLinesUntilTheEnd) {
    // The last line has no line end, so the final step has to cope with text that simply stops.
    const std::string text = "a\r\nb\r\nc";
    EXPECT_EQ(CreditsAfter(text, 0), text);
    EXPECT_EQ(CreditsAfter(text, 1), "b\r\nc");
    EXPECT_EQ(CreditsAfter(text, 2), "c");
    // Past the last line there is no value at all, which differs from an empty text and lets the
    // caller see the end.
    EXPECT_FALSE(CreditsAfter(text, 3).has_value());
}

class MinimizedGameTest : public GameTest {};

TEST_F(MinimizedGameTest, RestoringShowsExactlyTheWindowsThatWereVisible) {
    // A choice of windows only, so that restoring can go wrong in both directions: by leaving one
    // of these closed or by opening one that was not.
    const int visible[] = {frmOutput, frmCommands, frmGalaxy, frmStatus, frmSRS, frmBars, frmInfo, frmBackground};
    for (int id : visible) shell.ShowWindow(id, false);
    MinimizeGame(g);
    for (int id = 1; id <= kWindowCount; ++id) EXPECT_FALSE(shell.IsVisible(id)) << WindowName(id);
    RestoreMinimizedGame(g);
    // Runs over the whole range of ids, not just the list, to catch windows that were opened
    // without having been visible.
    for (int id = 1; id <= kWindowCount; ++id) {
        const bool was = std::find(std::begin(visible), std::end(visible), id) != std::end(visible);
        EXPECT_EQ(shell.IsVisible(id), was) << WindowName(id);
    }
}

TEST_F(MinimizedGameTest, TheCaptionIsTheCaptainAndTheTitle) {
    g.st.PlayerName = "Ada";
    EXPECT_EQ(MinimizedCaption(g.st), "Ada - Quarvesk");
}

class HelpPagesDebugTest : public GameTest {
protected:
    MissionScreens screens;
};

TEST_F(HelpPagesDebugTest, ALabelClickEndsDebugModeOnlyWhileItIsOn) {
    // With the mode off the click is reported as not handled and says nothing.
    EXPECT_FALSE(CancelDebugMode(g, screens));
    EXPECT_TRUE(shell.messages.empty());
    g.st.DebugMode = kTrue;
    // Sets the four flags by hand, without going through the options, since only the clearing
    // matters here.
    g.st.UpgradeAllFlag = g.st.CaptureAllFlag = g.st.ShowCloakFlag = g.st.ShowStarsFlag = kTrue;
    g.st.TechLevel = 9;
    screens.Menu.DebugPanelVisible = true;
    EXPECT_TRUE(CancelDebugMode(g, screens));
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text, "Debug mode has been cancelled.");
    EXPECT_EQ(g.st.DebugMode, 0);
    // Joined with OR, the flags give 0 only if each one is cleared.
    EXPECT_EQ(g.st.UpgradeAllFlag | g.st.CaptureAllFlag | g.st.ShowCloakFlag | g.st.ShowStarsFlag, 0);
    // The level falls back to 5 in the game state and in the spinner alike, so the two do not
    // drift apart.
    EXPECT_EQ(g.st.TechLevel, 5);
    EXPECT_EQ(screens.Menu.TechSpinner, 5);
    EXPECT_FALSE(screens.Menu.DebugPanelVisible);
}

}  // namespace
}  // namespace qv::test
