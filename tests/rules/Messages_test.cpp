/*
 * Drives MessageBox and MessageQuery against a test shell that records shown messages, and checks
 * whether each one is shown, logged or dropped, and in which kind of box. The per-message flags
 * and QuietDialogs in `g.st` steer that routing, and queued `shell.answers` stand in for button
 * presses. The ButtonRows tests need no game: they turn numeric style codes into a ButtonRow and
 * ask it for icons, defaults and key answers.
 */
#include "core/Messages.h"

#include "support/Fixture.h"

namespace qv::test {
namespace {

class MessagesTest : public GameTest {};

TEST_F(MessagesTest, SwitchedOffMessageGoesToTheLogExactly) {
    // A flag of -1 switches this message number off. A plain box then still leaves its text in the
    // log, so the player loses nothing.
    g.st.MessageFlags[kMsgAlreadyLRS] = -1;
    MessageBox(g, kMsgAlreadyLRS, "You have just completed a Long Range Scan!");
    EXPECT_TRUE(shell.messages.empty());
    ASSERT_EQ(g.log.Size(), 1u);
    EXPECT_EQ(g.log.Last(), "You have just completed a Long Range Scan!");
}

TEST_F(MessagesTest, SwitchedOffQuestionAsksNothingAndWritesNothing) {
    g.st.MessageFlags[kMsgConfirmClear] = -1;
    int answer = MessageQuery(g, kMsgConfirmClear, "Do you want to clear the output window?", kButtonsYesNo);
    // A suppressed question gives 0, a third result beside kYes and kNo, so a caller must not read
    // "not No" as consent.
    EXPECT_EQ(answer, 0);
    EXPECT_NE(answer, kYes);
    EXPECT_NE(answer, kNo);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(g.log.Size(), 0u);
}

TEST_F(MessagesTest, NumberMinusOneIsAlwaysShown) {
    for (auto& f : g.st.MessageFlags) f = -1;
    // kMsgAlways is number -1 and has no flag of its own, so even a table full of -1 cannot
    // silence it.
    MessageBox(g, kMsgAlways, "shown");
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].number, -1);
}

TEST_F(MessagesTest, BoxChoiceFollowsQuietDialogsAndSystemModal) {
    struct Case {
        Flag quiet;
        int buttons;
        bool systemBox;
    } cases[] = {{kTrue, 0, false}, {kFalse, 0, true}, {kTrue, 4096, true}, {kTrue, 4096 + 4, true}, {kTrue, 36, false}};
    // With QuietDialogs on, the game's own window is used unless the code contains 4096, the
    // system-modal bit. So 4096 + 4 gives a system box, while 36 (32 + 4) does not. With
    // QuietDialogs off, even code 0 gives one.
    for (const auto& c : cases) {
        shell.messages.clear();
        g.st.QuietDialogs = c.quiet;
        MessageBox(g, kMsgAlways, "x", c.buttons);
        MessageQuery(g, kMsgAlways, "y", c.buttons);
        ASSERT_EQ(shell.messages.size(), 2u);
        EXPECT_EQ(shell.messages[0].systemBox, c.systemBox) << c.buttons;
        EXPECT_EQ(shell.messages[1].systemBox, c.systemBox) << c.buttons;
    }
}

TEST_F(MessagesTest, TabsBecomeFiveSpacesInBoxesOnlyInTheOwnWindow) {
    g.st.QuietDialogs = kTrue;
    MessageBox(g, kMsgAlways, "a\tb\t");
    MessageQuery(g, kMsgAlways, "a\tb\t", kButtonsYesNo);
    g.st.QuietDialogs = kFalse;
    MessageBox(g, kMsgAlways, "a\tb");
    ASSERT_EQ(shell.messages.size(), 3u);
    EXPECT_EQ(shell.messages[0].text, "a     b     ");
    EXPECT_EQ(shell.messages[1].text, "a\tb\t");  // the own window makes each tab one space
    EXPECT_EQ(shell.messages[2].text, "a\tb");
}

TEST_F(MessagesTest, QueryReturnsTheButtonPressed) {
    shell.answers = {kNo};
    EXPECT_EQ(MessageQuery(g, kMsgAlways, "q", kButtonsYesNo), kNo);
    // Empty queue: the default button, here the second (No) of code 260.
    EXPECT_EQ(MessageQuery(g, kMsgAlways, "q", kButtonsYesNo + kDefaultSecond), kNo);
    EXPECT_EQ(MessageQuery(g, kMsgAlways, "q", kButtonsYesNo), kYes);
}

// A style code is a sum: the row (0 to 5), the icon (16 to 64) and the default button (256 for the
// second). Thus 52 = 48 + 4 is Yes and No with icon 2, and 258 = 256 + 2 starts on Retry.
TEST(ButtonRows, EveryStyleCode) {
    struct Case {
        int code;
        std::vector<int> answers;
        int cancel;
        int def;
        int icon;
    } cases[] = {
        {0, {kOK}, 0, kOK, -1},
        {1, {kOK, kCancel}, kCancel, kOK, -1},
        {2, {kAbort, kRetry, kIgnore}, 0, kAbort, -1},
        {3, {kYes, kNo, kCancel}, kCancel, kYes, -1},
        {4, {kYes, kNo}, 0, kYes, -1},
        {5, {kRetry, kCancel}, kCancel, kRetry, -1},
        {20, {kYes, kNo}, 0, kYes, 0},
        {35, {kYes, kNo, kCancel}, kCancel, kYes, 1},
        {48, {kOK}, 0, kOK, 2},
        {52, {kYes, kNo}, 0, kYes, 2},
        {64, {kOK}, 0, kOK, 3},
        {258, {kAbort, kRetry, kIgnore}, 0, kRetry, -1},
        {260, {kYes, kNo}, 0, kNo, -1},
    };
    for (const auto& c : cases) {
        ButtonRow r = ButtonsFor(c.code);
        // This must be fatal, since the loop below indexes both lists up to r.count.
        ASSERT_EQ(r.count, static_cast<int>(c.answers.size())) << c.code;
        for (int k = 0; k < r.count; ++k) EXPECT_EQ(r.answers[k], c.answers[k]) << c.code;
        EXPECT_EQ(r.cancel, c.cancel) << c.code;
        EXPECT_EQ(r.answers[r.defaultIndex], c.def) << c.code;
        EXPECT_EQ(IconFor(c.code), c.icon) << c.code;
    }
}

TEST(ButtonRows, EscapeAndTheFramesCloseGiveTheGentlestAnswer) {
    struct Case {
        int code;
        int escape;
        int close;
    } cases[] = {
        {kButtonsOK, kOK, kOK},
        {kButtonsOKCancel, kCancel, kCancel},
        {kButtonsYesNoCancel, kCancel, kCancel},
        {kButtonsYesNo, 0, kNo},
        {kButtonsRetryCancel, kCancel, kCancel},
        {kButtonsAbortRetryIgnore, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const ButtonRow row = ButtonsFor(c.code);
        EXPECT_EQ(EscapeAnswer(row), c.escape);
        EXPECT_EQ(CloseAnswer(row), c.close);
    }
}

TEST(ButtonRows, LettersChooseOnlyButtonsShown) {
    ButtonRow yesNo = ButtonsFor(kButtonsYesNo);
    EXPECT_EQ(AnswerForLetter('o', yesNo), 0);
    EXPECT_EQ(AnswerForLetter('n', yesNo), kNo);
    EXPECT_EQ(AnswerForLetter('Y', yesNo), kYes);
    EXPECT_EQ(AnswerForLetter('c', yesNo), 0);
    ButtonRow ari = ButtonsFor(kButtonsAbortRetryIgnore);
    EXPECT_EQ(AnswerForLetter('r', ari), kRetry);
    EXPECT_EQ(AnswerForLetter('i', ari), kIgnore);
    EXPECT_EQ(AnswerForLetter('x', ari), 0);
}

TEST_F(MessagesTest, OptionCaptionsInOrder) {
    const char* captions[17] = {
        "Damage Control Bypassed", "Confirm Direction / Distance", "Damage Control", "Damage Control Repair",
        "Already Completed LRS", "Warp Damage Warning", "Out of Torpedoes / Probes", "Self Destruct Cancelled",
        "Habitable Planet", "No Planets In System", "Too Many Sectors", "Allowed More Time", "System Destroyed",
        "Saved Starbase", "Galactic Technology Level", "Starbase Welcome", "Confirm Clear Output",
    };
    for (int i = 0; i <= 16; ++i) EXPECT_STREQ(MessageOptionCaption(i), captions[i]) << i;
    // Out of range gives an empty string, not null, which EXPECT_STREQ would tell apart.
    EXPECT_STREQ(MessageOptionCaption(17), "");
    EXPECT_STREQ(MessageOptionCaption(-1), "");
}

}  // namespace
}  // namespace qv::test
