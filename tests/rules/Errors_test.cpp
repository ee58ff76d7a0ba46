/*
 * Follows a fault from the place it is raised to the player's choice of Abort, Retry or Ignore.
 * ErrorReportText composes the wording, ReportError shows it and acts on the answer, and Guarded
 * turns an exception thrown by a piece of work into such a report. The scripted shell stands in
 * for the windows: answers must be queued before the call, and the messages and sounds it recorded
 * are examined afterwards. The end of the program arrives as a ProgramEnded exception, so a test
 * can outlive it.
 */
#include "core/Errors.h"

#include "core/Text.h"
#include "support/Fixture.h"

namespace qv::test {
namespace {

class ErrorsTest : public GameTest {};

TEST_F(ErrorsTest, ReportTextLineByLine) {
    std::string text = ErrorReportText(9, "ZORARIV : SRS", "Stars", "/home/captain");
    std::vector<std::string> lines;
    size_t pos = 0;
    // Splits the report at each kNewLine. The piece after the last break is stored before the loop
    // ends, so "your game." counts as a line of its own.
    while (true) {
        size_t next = text.find(kNewLine, pos);
        lines.push_back(text.substr(pos, next - pos));
        if (next == std::string::npos) break;
        pos = next + kNewLine.size();
    }
    // An ASSERT, because the fixed indices below would read outside the vector if the report were
    // shorter.
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[0], "An error has occurred.  Below is the information");
    EXPECT_EQ(lines[1], "necessary to describe the error.  Please mail");
    EXPECT_EQ(lines[2], "this information to:");
    EXPECT_EQ(lines[3], "");
    // The contact block: every entry line indented by a tab, "or" between the entries.
    EXPECT_EQ(lines[4][0], '\t');
    auto orLine = std::find(lines.begin(), lines.end(), "or");
    ASSERT_NE(orLine, lines.end());
    EXPECT_EQ(*(orLine - 1), "");
    EXPECT_EQ((orLine + 2)->at(0), '\t');
    // A postal address of three lines before "or", one mail address after it.
    EXPECT_EQ(orLine - lines.begin(), 8);
    for (int k = 4; k <= 6; ++k) EXPECT_EQ(lines[k][0], '\t') << k;
    EXPECT_NE((orLine + 2)->find('@'), std::string::npos);
    EXPECT_EQ(*(orLine + 3), "");
    // The rest is counted back from the end, so these checks do not depend on the length of the
    // contact block.
    const size_t n = lines.size();
    EXPECT_EQ(lines[n - 11], "");
    EXPECT_EQ(lines[n - 10], "Error: Subscript out of range");
    EXPECT_EQ(lines[n - 9], "Procedure: ZORARIV : SRS");
    EXPECT_EQ(lines[n - 8], "Additional Information: Stars");
    EXPECT_EQ(lines[n - 7], "Current directory: /home/captain");
    EXPECT_EQ(lines[n - 6], "");
    EXPECT_EQ(lines[n - 5], "This error may not be fatal.  If you wish to continue,");
    EXPECT_EQ(lines[n - 4], "you may do so.  Choose the Abort button to end the");
    EXPECT_EQ(lines[n - 3], "program, Retry to attempt an emergency save, or");
    EXPECT_EQ(lines[n - 2], "Ignore to try to get around the error and continue");
    EXPECT_EQ(lines[n - 1], "your game.");
}

TEST_F(ErrorsTest, IgnoreReturnsWithTheFlagSet) {
    g.st.SoundOn = kTrue;
    shell.answers = {kIgnore};
    ReportError(g, 53, "QVMAIN : LoadGame", "<none>");
    EXPECT_TRUE(g.st.ErrorRaised);
    EXPECT_FALSE(shell.ended);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_TRUE(shell.messages[0].systemBox);
    EXPECT_EQ(shell.messages[0].buttons, 258);
    ASSERT_EQ(shell.sounds.size(), 1u);
    EXPECT_EQ(shell.sounds[0], g.st.SoundsFolder + "ERROR.WAV");
}

TEST_F(ErrorsTest, AbortEndsAtOnce) {
    shell.answers = {kAbort};
    // Control does not come back from ReportError here. The single recorded message shows that
    // Abort asks nothing further.
    EXPECT_THROW(ReportError(g, 5, "X", "<none>"), ProgramEnded);
    EXPECT_TRUE(shell.ended);
    EXPECT_EQ(shell.messages.size(), 1u);
}

TEST_F(ErrorsTest, RetryWithoutAMissionSavesNothingAndAsksToContinue) {
    bool saved = false;
    // The hook takes the place of a real save. Its one expression both notes that it was called
    // and returns success.
    g.SaveGameHook = [&saved](Game&, const std::string&, std::string&) { return saved = true; };
    // Retry answers the report and Yes answers the question after it. With no mission in progress
    // there is no save and no notice between the two.
    shell.answers = {kRetry, kYes};
    ReportError(g, 5, "X", "<none>");
    EXPECT_FALSE(saved);
    ASSERT_EQ(shell.messages.size(), 2u);
    EXPECT_EQ(shell.messages[1].text, "Do you wish to continue?");
    EXPECT_EQ(shell.messages[1].buttons, 260);
    EXPECT_FALSE(shell.ended);
}

TEST_F(ErrorsTest, RetryWithAMissionSavesThenNoStillEnds) {
    g.st.GameInProgress = kTrue;
    std::string savedAs;
    // The hook hands the file name back through its last parameter, and the success notice shows
    // that name, not the bare one it was given.
    g.SaveGameHook = [&savedAs](Game&, const std::string& name, std::string& file) {
        savedAs = name;
        file = name + ".QVW";
        return true;
    };
    shell.answers = {kRetry, kNo};
    EXPECT_THROW(ReportError(g, 5, "X", "<none>"), ProgramEnded);
    EXPECT_EQ(savedAs, "EMERGNCY");
    // The three boxes are the report, the notice of the save and the question. A successful save
    // does not stop No from ending the program.
    ASSERT_EQ(shell.messages.size(), 3u);
    EXPECT_EQ(shell.messages[1].text, "EMERGNCY.QVW has been created successfully");
    EXPECT_EQ(shell.messages[1].buttons, 0);
}

TEST_F(ErrorsTest, GuardReportsLocationAndCurrentStep) {
    shell.answers = {kIgnore};
    bool after = false;
    // The work receives `step` by reference and updates it as it goes, so whatever it held at the
    // throw becomes the additional information. An out_of_range is worded like error 9.
    Guarded(g, "ZORARIV : SRS", [&](std::string& step) {
        step = "Stars";
        throw std::out_of_range("index");
    });
    after = true;
    // Reached only if Guarded swallowed the exception and returned normally after Ignore.
    EXPECT_TRUE(after);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].text.find("Procedure: ZORARIV : SRS"), std::string::npos);
    EXPECT_NE(shell.messages[0].text.find("Additional Information: Stars"), std::string::npos);
    EXPECT_NE(shell.messages[0].text.find("Error: Subscript out of range"), std::string::npos);
}

TEST_F(ErrorsTest, AFaultInsideAMessageIsReportedAsTheMessageProcedure) {
    struct Failing : ScriptedShell {
        int calls = 0;
        int ShowMessage(int n, const std::string& t, int b, bool s, bool q) override {
            // Only the first call throws. The second is the report of that fault, which must get
            // through to be recorded; "hello" itself is never stored, hence one message in all.
            if (calls++ == 0) throw std::runtime_error("window");
            return ScriptedShell::ShowMessage(n, t, b, s, q);
        }
    } failing;
    Game game(failing);
    failing.answers = {kIgnore};
    MessageBox(game, kMsgAlways, "hello");
    ASSERT_EQ(failing.messages.size(), 1u);
    EXPECT_NE(failing.messages[0].text.find("Procedure: MSGBOX : MessageBox"), std::string::npos);
    EXPECT_NE(failing.messages[0].text.find("Additional Information: <none> "), std::string::npos);
}

}  // namespace
}  // namespace qv::test
