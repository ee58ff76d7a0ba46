/*
 * Checks how the help file is cut into named sections, how a text is wrapped for printing, and
 * whether the manual in the data directory covers the game's commands and windows. The small-file
 * tests write text to a temporary home and read it back through ReadHelpIndex for the names or
 * ReadHelpSection for one section's lines. The manual's tests share a fixture that loads both the
 * index and the whole text before the test body runs. Heading, wrapping and command tip rules are
 * tested directly, without a file.
 */
#include "core/HelpText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/Panel.h"
#include "core/Windows.h"
#include "support/TempHome.h"

namespace qv::test {
namespace {

class HelpFileTest : public ::testing::Test {
protected:
    // Binary mode keeps line ends exactly as the test spells them, including a last line without
    // one. The stream is a temporary, so the file is closed before the path is returned. Repeated
    // calls overwrite the same HELP.TXT.
    std::string Write(const std::string& text) {
        const std::string path = home.Path("HELP.TXT");
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    TempHome home;
};

TEST_F(HelpFileTest, SectionsAreListedInFileOrderByTheirNames) {
    // The carriage return has to go before the name is cut: "*** Alpha ***" has 13 characters, and
    // taking four from each side leaves the five of "Alpha".
    const auto path = Write("no section here\r\n*** Alpha ***\r\na1\r\n*** Beta ***\r\nb1\r\nb2\r\n");
    const HelpIndex index = ReadHelpIndex(path);
    ASSERT_TRUE(index.Available);
    EXPECT_EQ(index.Sections, (std::vector<std::string>{"Alpha", "Beta"}));
}

TEST_F(HelpFileTest, ASectionShowsItsHeadingThenItsLinesUpToTheNextHeading) {
    const auto path = Write("intro\n*** Alpha ***\na1\n\na2\n*** Beta ***\nb1\n");
    EXPECT_EQ(ReadHelpSection(path, "Alpha"), (std::vector<std::string>{"*** Alpha ***", "a1", "", "a2"}));
    // Choosing it again rebuilds the same text.
    EXPECT_EQ(ReadHelpSection(path, "Alpha"), ReadHelpSection(path, "Alpha"));
}

TEST_F(HelpFileTest, TheLastSectionEndsWithTheFilesLastLine) {
    const auto withEnd = Write("*** A ***\nx\n*** B ***\nlast one\n");
    // This has to be read before the next Write, since both paths name the same file.
    EXPECT_EQ(ReadHelpSection(withEnd, "B"), (std::vector<std::string>{"*** B ***", "last one"}));
    const auto noEnd = Write("*** A ***\nx\n*** B ***\nlast one");
    EXPECT_EQ(ReadHelpSection(noEnd, "B"), (std::vector<std::string>{"*** B ***", "last one"}));
}

TEST_F(HelpFileTest, NamesCountCaseAndTheFirstOfTwoIsShown) {
    const auto path = Write("*** Same ***\nfirst\n*** Same ***\nsecond\n");
    EXPECT_EQ(ReadHelpSection(path, "Same"), (std::vector<std::string>{"*** Same ***", "first"}));
    EXPECT_TRUE(ReadHelpSection(path, "same").empty());
}

TEST_F(HelpFileTest, AFileWithoutHeadingsHasNoSections) {
    const HelpIndex index = ReadHelpIndex(Write("just text\nand more\n"));
    EXPECT_TRUE(index.Available);
    EXPECT_TRUE(index.Sections.empty());
}

TEST_F(HelpFileTest, AMissingFileIsNotAvailable) {
    EXPECT_FALSE(ReadHelpIndex(home.Path("nothing.txt")).Available);
    EXPECT_TRUE(ReadHelpSection(home.Path("nothing.txt"), "A").empty());
}

TEST(HelpHeading, StarsAnywhereMakeAHeadingAndTheNameLosesFourEachSide) {
    EXPECT_TRUE(IsHelpHeading("a *** b"));
    EXPECT_FALSE(IsHelpHeading("** two only **"));
    EXPECT_EQ(HelpSectionName("*** Getting Started ***"), "Getting Started");
    // Seven characters are fewer than the eight to be cut, so the name is empty rather than an
    // error; "*** X ***" has nine and keeps one.
    EXPECT_EQ(HelpSectionName("***x***"), "");
    EXPECT_EQ(HelpSectionName("*** X ***"), "X");
}

TEST(HelpPrint, ShortLinesPrintUnchangedOneToALine) {
    const std::string text = "*** A ***\r\nfirst line of text\r\n\r\nthird line with words";
    EXPECT_EQ(WrapHelpForPrint(text),
              (std::vector<std::string>{"*** A ***", "first line of text", "", "third line with words"}));
}

TEST(HelpPrint, ALineLongerThanEightyColumnsBreaksAtASpaceAndLosesIt) {
    std::string words;
    // Thirty words of five letters and 29 spaces make 179 columns. Thirteen words fill 77 columns
    // and a fourteenth would need 83, so the first line must end at 77.
    for (int i = 0; i < 30; ++i) words += (i ? " " : "") + std::string("word") + char('a' + i % 26);
    const auto printed = WrapHelpForPrint(words + "\r\nnext");
    ASSERT_GE(printed.size(), 3u);
    // Rejoining the lines with single spaces gives back the input only if each break dropped
    // exactly one space and no letters.
    std::string joined;
    for (size_t i = 0; i + 1 < printed.size(); ++i) {
        EXPECT_LE(printed[i].size(), 80u) << printed[i];
        EXPECT_NE(printed[i].front(), ' ');
        joined += (i ? " " : "") + printed[i];
    }
    EXPECT_EQ(joined, words);
    EXPECT_EQ(printed.back(), "next");
    // The first line is filled as far as a whole word fits.
    EXPECT_GT(printed[0].size(), 80u - 6);
}

TEST(HelpPrint, AWordLongerThanALineIsPrintedWhole) {
    const std::string longWord(95, 'x');
    EXPECT_EQ(WrapHelpForPrint("a " + longWord + " b"), (std::vector<std::string>{"a", longWord, "b"}));
}

// The shipped manual, read as a player finds it.
class ShippedManual : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the tests can rely on a loaded
    // index.
    void SetUp() override {
        index = ReadHelpIndex(path);
        ASSERT_TRUE(index.Available) << path;
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) text += line + "\n";
    }
    const std::string path = std::string(QV_DATA_DIR) + "/HELP.TXT";
    HelpIndex index;
    std::string text;
};

TEST_F(ShippedManual, ExplainsEveryPanelCommandAndEveryWindowCaption) {
    // Walks the enumerators by value, so a command placed outside NAV to Help would not be
    // checked.
    for (int c = static_cast<int>(Command::NAV); c <= static_cast<int>(Command::Help); ++c) {
        const std::string caption = CommandCaption(static_cast<Command>(c));
        EXPECT_NE(text.find(caption + " ("), std::string::npos) << "command " << caption;
    }
    for (int id = 1; id <= kWindowCount; ++id) {
        const std::string caption = WindowCaption(id);
        // An empty caption would be found in any text and prove nothing.
        if (caption.empty()) continue;
        EXPECT_NE(text.find(caption), std::string::npos) << "window " << WindowName(id);
    }
    for (const char* other : {"General Help", "Quarvesk Help", "Choose a Message", "Choose a Star to Move to"})
        EXPECT_NE(text.find(other), std::string::npos) << other;
}

TEST_F(ShippedManual, EveryWindowsHelpSectionIsInIt) {
    auto has = [this](const std::string& name) {
        return std::find(index.Sections.begin(), index.Sections.end(), name) != index.Sections.end();
    };
    for (int id = 1; id <= kWindowCount; ++id) EXPECT_TRUE(has(HelpSectionForWindow(WindowName(id)))) << WindowName(id);
    // A window name such as frmUnknown must also lead to a section that exists.
    for (const char* w : {"frmHelp", "frmStars", "frmRespond", "frmUnknown"})
        EXPECT_TRUE(has(HelpSectionForWindow(w))) << w;
}

TEST_F(ShippedManual, HasNoSectionTwiceAndNoTextBeforeTheFirstThatMatters) {
    // Sorting brings equal names together for adjacent_find; it is done on a copy because the last
    // check needs file order.
    std::vector<std::string> names = index.Sections;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_EQ(index.Sections.front(), "Welcome");
}

TEST(CommandTips, NameTheCommandAndItsKeyFromTheKeyTable) {
    EXPECT_EQ(CommandTip(Command::NAV), "NAV: navigate (key 1)");
    EXPECT_EQ(CommandTip(Command::Menu), "Menu: main menu (key m)");
    EXPECT_EQ(CommandTip(Command::Quit), "Quit: leave the game (key Esc)");
    EXPECT_EQ(CommandTip(Command::HYP), "HYP: emergency hyperspace (button only)");
}

}  // namespace
}  // namespace qv::test
