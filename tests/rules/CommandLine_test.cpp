/*
 * Checks how the start-up line is read: switches, the path of a saved game, and the quoting that
 * lets a path with blanks pass through JoinCommandLine and back through ParseCommandLine
 * unchanged.
 */
#include "core/CommandLine.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CommandLine, SwitchesAnywhereInAnyCase) {
    StartOptions o = ParseCommandLine("/fast /NoPic");
    EXPECT_TRUE(o.Fast);
    EXPECT_TRUE(o.NoPic);
    EXPECT_FALSE(o.Slow);
    EXPECT_FALSE(o.Debug);
    // A switch is found even with other letters directly before and after it.
    EXPECT_TRUE(ParseCommandLine("x/SLOWy /debug").Slow);
    EXPECT_TRUE(ParseCommandLine("/debug").Debug);
}

TEST(CommandLine, SavedGamePaths) {
    struct Case {
        const char* line;
        const char* path;
    } cases[] = {
        {"/FAST /home/cap/games/ONE.QVW", "/home/cap/games/ONE.QVW"},
        {"/home/cap/two.qvw /SLOW", "/home/cap/two.qvw"},
        {"\"/home/cap/my games/Deep Space.QVW\"", "/home/cap/my games/Deep Space.QVW"},
        {"/NOPIC \"/home/a b/c d/x.QVW\" /FAST", "/home/a b/c d/x.QVW"},
        {"/FAST", ""},
        {"plain.txt", ""},
    };
    // A line that names no .QVW file gives an empty path, as "plain.txt" does.
    for (const auto& c : cases) EXPECT_EQ(SavedGameOnCommandLine(c.line), c.path) << c.line;
}

TEST(CommandLine, ArgumentsWithBlanksAreQuotedSoThePathSurvives) {
    // Only the argument with blanks gets quotes; /FAST stays bare.
    std::string line = JoinCommandLine({"/FAST", "/home/cap/my games/Run 2.QVW"});
    EXPECT_EQ(line, "/FAST \"/home/cap/my games/Run 2.QVW\"");
    EXPECT_EQ(ParseCommandLine(line).SavedGame, "/home/cap/my games/Run 2.QVW");
}

}  // namespace
}  // namespace qv
