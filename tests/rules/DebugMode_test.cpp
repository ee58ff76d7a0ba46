/*
 * Drives the debug mode of the menu from the outside: a click on the name label opens a code box,
 * typed keys go in one at a time, and a star submits them. Once the mode is on, the options, the
 * technology spinner and longer missions become available, which the tests read back from the game
 * state and the menu model. The skill bar's breaking animation and the look of the menu before,
 * during and after a mission need no debug mode. Code box and options share the game state and the
 * screens, so the order of calls within a test matters.
 */
#include "mission/DebugMode.h"

#include <gtest/gtest.h>

#include <cctype>

#include "MissionFixture.h"
#include "mission/BonusLevel.h"
#include "persist/Names.h"

namespace qv {
namespace {

using test::MissionTest;

class DebugTest : public MissionTest {
protected:
    void Type(const std::string& text) {
        // The cast keeps characters above 127 from arriving as negative key codes.
        for (char c : text) CodeBoxKey(g, screens, static_cast<unsigned char>(c));
    }
    std::string Code() const { return DebugAccessCode(); }
    // Takes the same way as a player: open the box, type the code, submit with a star. The notice
    // is cleared at the end, so tests see only messages of their own. A failed ASSERT leaves this
    // helper, not the test that called it.
    void TurnOn() {
        ASSERT_TRUE(NameLabelClicked(g, screens, true));
        Type(Code() + "*");
        ASSERT_EQ(g.st.DebugMode, kTrue);
        shell.messages.clear();
    }
};

TEST_F(DebugTest, TheSettingsFileCanSetTheAccessCode) {
    // Read before the setting is written, to compare with what comes back once the setting is
    // rejected.
    const std::string builtIn = Code();
    ASSERT_TRUE(WriteSetting(g, "Debug", "AccessCode", "Zyxwvut"));
    EXPECT_EQ(Code(), "Zyxwvut");
    ASSERT_TRUE(NameLabelClicked(g, screens, true));
    // Typed in capitals against a stored "Zyxwvut", so the comparison must ignore case.
    Type("ZYXWVUT*");
    EXPECT_EQ(g.st.DebugMode, kTrue);
    // A value that is not seven letters is not taken.
    ASSERT_TRUE(WriteSetting(g, "Debug", "AccessCode", "short"));
    EXPECT_EQ(Code(), builtIn);
}

TEST_F(DebugTest, TheAccessCodeIsSevenLettersOfAnyCase) {
    const std::string code = Code();
    ASSERT_EQ(code.size(), 7u);
    for (char c : code) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)));
    std::string mixed = code;
    // Even positions become lower case and odd ones upper, so a code kept in a single case is
    // typed with some letters in the other.
    for (size_t i = 0; i < mixed.size(); i += 2) mixed[i] = static_cast<char>(std::tolower(mixed[i]));
    for (size_t i = 1; i < mixed.size(); i += 2) mixed[i] = static_cast<char>(std::toupper(mixed[i]));
    ASSERT_TRUE(NameLabelClicked(g, screens, true));
    // Seven letters without the star: the box shows one star for each and nothing is decided until
    // the real star arrives.
    Type(mixed);
    EXPECT_EQ(CodeBoxText(screens.Menu), "*******");
    Type("*");
    EXPECT_EQ(g.st.DebugMode, kTrue);
    EXPECT_FALSE(screens.Menu.CodeBoxVisible);
    EXPECT_TRUE(screens.Menu.DebugPanelVisible);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Debug mode is now on."}));
    // No message may give the code away.
    for (const auto& m : shell.messages) EXPECT_EQ(m.text.find(code), std::string::npos);
    EXPECT_FALSE(NameLabelClicked(g, screens, true));  // already on
}

TEST_F(DebugTest, AWrongCodeSaysNothingAndTheBoxStaysOpen) {
    ASSERT_TRUE(NameLabelClicked(g, screens, true));
    Type("WRONGXX*");
    EXPECT_EQ(g.st.DebugMode, kFalse);
    EXPECT_TRUE(screens.Menu.CodeBoxVisible);
    EXPECT_TRUE(shell.messages.empty());
    // Backspace mends a typing slip; Enter closes the box.
    CodeBoxEmptied(screens);
    // Six right letters and a slip. Key 8 removes the Q, then the seventh letter and the star
    // complete the code.
    Type(Code().substr(0, 6) + "Q");
    CodeBoxKey(g, screens, 8);
    Type(Code().substr(6) + "*");
    EXPECT_EQ(g.st.DebugMode, kTrue);
}

TEST_F(DebugTest, WithoutTheSwitchTheBoxNeverOpens) {
    EXPECT_FALSE(NameLabelClicked(g, screens, false));
    // The box did not open, so the right code typed now must have no effect.
    Type(Code() + "*");
    EXPECT_EQ(g.st.DebugMode, kFalse);
    ASSERT_TRUE(NameLabelClicked(g, screens, true));
    // Key 13 is Enter. It closes the box without submitting, after which typing is ignored again.
    CodeBoxKey(g, screens, 13);
    EXPECT_FALSE(screens.Menu.CodeBoxVisible);
    Type(Code() + "*");
    EXPECT_EQ(g.st.DebugMode, kFalse);
}

TEST_F(DebugTest, TheOptionsNeedDebugModeAndAnnounceThemselves) {
    EXPECT_FALSE(SetDebugOption(g, screens, DebugOption::ShowCloak, true));
    EXPECT_EQ(g.st.ShowCloakFlag, kFalse);
    TurnOn();
    // The pointer to member lets one loop check a different flag for each option. The names are
    // spelled in varying case because the lookup ignores it.
    struct Case {
        const char* name;
        const char* notice;
        Flag GameState::*flag;
    } cases[] = {
        {"upgradeall", "Upgrade All flag is now on.", &GameState::UpgradeAllFlag},
        {"CaptureAll", "Capture All flag is now on.", &GameState::CaptureAllFlag},
        {"SHOWCLOAK", "Show Cloak flag is now on.", &GameState::ShowCloakFlag},
        {"ShowStars", "Show Stars flag is now on.", &GameState::ShowStarsFlag},
    };
    for (const auto& c : cases) {
        DebugOption o;
        ASSERT_TRUE(DebugOptionNamed(c.name, o)) << c.name;
        shell.messages.clear();
        ASSERT_TRUE(SetDebugOption(g, screens, o, true));
        EXPECT_EQ(g.st.*c.flag, kTrue);
        EXPECT_EQ(Messages(), (std::vector<std::string>{c.notice}));
        // Cleared so that the check below can show that switching off, unlike switching on, is
        // silent.
        shell.messages.clear();
        ASSERT_TRUE(SetDebugOption(g, screens, o, false));
        EXPECT_EQ(g.st.*c.flag, kFalse);
        EXPECT_TRUE(shell.messages.empty());
    }
    DebugOption o;
    EXPECT_FALSE(DebugOptionNamed("nothing", o));
}

TEST_F(DebugTest, LengthIncreaseStretchesTheLengthBars) {
    TurnOn();
    // Position 1 of the bar stands for the longest mission: 3 days' choice here, and 9 further
    // down after the same call.
    LengthBarChanged(g, screens, 1);  // length 3
    ASSERT_EQ(g.st.GameLength, 3);
    ASSERT_TRUE(SetDebugOption(g, screens, DebugOption::LengthIncrease, true));
    EXPECT_TRUE(Said("Length Increase flag is now on."));
    EXPECT_EQ(screens.Menu.LengthMax, 9);
    // Changing the bar's range also puts the chosen length back to 1.
    EXPECT_EQ(g.st.GameLength, 1);
    LengthBarChanged(g, screens, 1);
    EXPECT_EQ(g.st.GameLength, 9);
    ASSERT_TRUE(Start("Tavish", 0, 5, 7));
    EXPECT_EQ(g.st.GameLength, 7);
    ASSERT_TRUE(SetDebugOption(g, screens, DebugOption::LengthIncrease, false));
    EXPECT_EQ(screens.Menu.LengthMax, 3);
    EXPECT_EQ(g.st.GameLength, 7);  // the mission under way keeps its length
}

TEST_F(DebugTest, TheSpinnerSetsTheTechnologyLevel) {
    EXPECT_FALSE(SpinTech(g, screens, 1));
    TurnOn();
    // Eight steps carry even level 1 up to 9, so the outcome does not depend on the starting
    // level, and surplus steps must stop at the top.
    for (int i = 0; i < 8; ++i) SpinTech(g, screens, 1);
    EXPECT_EQ(screens.Menu.TechSpinner, 9);
    EXPECT_EQ(g.st.TechLevel, 9);
    SpinTech(g, screens, -1);
    EXPECT_EQ(g.st.TechLevel, 8);
    EXPECT_TRUE(SetTechSpinner(g, screens, 1));
    SpinTech(g, screens, -1);
    EXPECT_EQ(g.st.TechLevel, 1);
    // A value out of range is refused, not cut down to 9, and the level stays as it was.
    EXPECT_FALSE(SetTechSpinner(g, screens, 10));
    EXPECT_EQ(g.st.TechLevel, 1);
}

TEST_F(DebugTest, TheBonusAnimationBreaksTheSkillBar) {
    ASSERT_TRUE(BonusClicked(g, screens));
    EXPECT_EQ(g.st.SkillLevel, 1);
    EXPECT_TRUE(screens.Menu.HandVisible);
    EXPECT_FALSE(Start("Tavish", 0, 5));  // nothing while the animation runs
    int ticks = 0;
    // The test plays the timer itself. The limit of 100 ends the loop should the bar never break.
    while (!screens.Menu.BrokenShowing && ticks < 100) {
        BreakTick(g, screens);
        ++ticks;
    }
    EXPECT_EQ(ticks, 7 + 9);  // the hand climbs 840 twips, then the bar rises nine steps
    EXPECT_EQ(g.st.SkillLevel, 10);
    EXPECT_EQ(screens.Menu.BreakInterval, 500);
    EXPECT_EQ(shell.sounds.back(), g.st.SoundsFolder + "BREAK.WAV");
    EXPECT_FALSE(screens.Menu.SkillBarEnabled);
    // The one tick after the pause of 500 ms finishes the job: level 20, the label and the
    // message, and the timer goes off.
    BreakTick(g, screens);
    EXPECT_EQ(g.st.SkillLevel, 20);
    EXPECT_EQ(screens.Menu.SkillLabel, "Max");
    EXPECT_FALSE(screens.Menu.BreakTimerOn);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Okay, I hope you know what you are doing."}));
    EXPECT_FALSE(BonusClicked(g, screens));  // the bar is broken already

    // A new name takes the choice back.
    NameChanged(g, screens, "Someone Else");
    EXPECT_EQ(g.st.SkillLevel, 10);
    EXPECT_FALSE(screens.Menu.BrokenShowing);
    EXPECT_TRUE(screens.Menu.SkillBarEnabled);
}

TEST_F(DebugTest, TheMenuLooksTheWayTheMissionStands) {
    MenuLook look = MenuActivated(g, screens);
    EXPECT_EQ(look.Caption, "&New Game");
    EXPECT_TRUE(look.SettingsEnabled);
    EXPECT_FALSE(look.EndMissionEnabled);
    ASSERT_TRUE(Start("Tavish", 1, 6, 2));
    // The look is a snapshot, so it has to be fetched again after each change of the mission.
    look = MenuActivated(g, screens);
    EXPECT_EQ(look.Caption, "&Close");
    EXPECT_FALSE(look.SettingsEnabled);
    EXPECT_TRUE(look.SaveEnabled);
    // The bar position is not the value given to Start: 6 comes back as 5, whereas the length 2
    // reads 2, the middle of its range of 3.
    EXPECT_EQ(look.SkillBar, 5);
    EXPECT_EQ(look.LengthBar, 2);
    EndMissionPressed(g);
    EXPECT_EQ(g.st.GameInProgress, kFalse);
    EXPECT_EQ(MenuActivated(g, screens).Caption, "&New Game");
}

}  // namespace
}  // namespace qv
