/*
 * Pins down how numbers and text are printed: the place of the sign, rounding, fixed decimals, the
 * line break, letter case and blanks. The functions are checked by value, independently of each
 * other and without any game state.
 */
#include "core/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

TEST(Text, BlankLedNumbers) {
    // A number that is not negative gets a blank where the minus would stand, and a zero before
    // the decimal point is dropped: -0.5 gives -.5. Trim leaves out the blank.
    struct Case {
        double v;
        const char* str;
        const char* trim;
    } cases[] = {
        {0, " 0", "0"},       {5, " 5", "5"},          {-5, "-5", "-5"},       {0.5, " .5", ".5"},
        {-0.5, "-.5", "-.5"}, {1.25, " 1.25", "1.25"}, {-12.75, "-12.75", "-12.75"},
        {1000000, " 1000000", "1000000"},              {0.05, " .05", ".05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str(c.v), c.str) << c.v;
        EXPECT_EQ(Trim(c.v), c.trim) << c.v;
    }
    EXPECT_EQ(Str(12LL), " 12");
    EXPECT_EQ(Str(-3LL), "-3");
    EXPECT_EQ(Trim(-3LL), "-3");
}

TEST(Text, SinglePrecisionKeepsSevenDigits) {
    // Widened to double, 1.1f is about 1.10000002; seven digits hide that tail.
    EXPECT_EQ(StrSingle(1.1f), " 1.1");
    EXPECT_EQ(StrSingle(0.1f), " .1");
    EXPECT_EQ(TrimSingle(2.0f / 3.0f), ".6666667");
    EXPECT_EQ(StrSingle(-0.0f), " 0");
}

TEST(Text, RoundHalfToEven) {
    struct Case {
        double v;
        double r;
    } cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {0.49, 0}, {1.5, 2}, {-2.5, -2}, {7.51, 8}};
    for (const auto& c : cases) EXPECT_EQ(RoundEven(c.v), c.r) << c.v;
    // -0 equals 0 in EXPECT_EQ, so the sign bit is looked at by itself.
    EXPECT_FALSE(std::signbit(RoundEven(-0.4)));
}

TEST(Text, IntegerPartRoundsDown) {
    // Down means towards minus infinity, not towards zero.
    EXPECT_EQ(Int(-0.2), -1);
    EXPECT_EQ(Int(0.99), 0);
    EXPECT_EQ(Int(-3.0), -3);
    EXPECT_EQ(Int(7.9), 7);
}

TEST(Text, FixedFormats) {
    EXPECT_EQ(Fixed(1.005, 2), "1.00");  // the binary value is just below the half
    EXPECT_EQ(Fixed(2.0 / 3.0, 3), "0.667");
    EXPECT_EQ(Fixed(0, 2), "0.00");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(Fixed(-0.001, 2), "0.00");
    EXPECT_EQ(Fixed(-1.5, 1), "-1.5");
    EXPECT_EQ(Fixed(12.4, 0), "12");
    EXPECT_EQ(Percent1(0.1234), "12.3%");
    EXPECT_EQ(Percent1(1), "100.0%");
    EXPECT_EQ(Padded3(5), "005");
    EXPECT_EQ(Padded3(123), "123");
    EXPECT_EQ(Padded3(0), "000");
}

TEST(Text, NewLineIsTenThenThirteen) {
    ASSERT_EQ(kNewLine.size(), 2u);
    EXPECT_EQ(kNewLine[0], 10);
    EXPECT_EQ(kNewLine[1], 13);
    EXPECT_EQ(JoinLines({"a", "", "b"}), std::string("a\n\r\n\rb"));
    // A lone 10 or 13 is no line break; a break at either end is replaced too.
    EXPECT_EQ(ReplaceNewLines(JoinLines({"", "a", "b\n", "\rc", ""}), " | "), " | a | b\n | \rc | ");
}

TEST(Text, CaseAndBlanks) {
    EXPECT_TRUE(EqualsNoCase("Tall", "TALL"));
    EXPECT_FALSE(EqualsNoCase("Tall", "Tal"));
    EXPECT_EQ(Upper("m/fast"), "M/FAST");
    EXPECT_EQ(TrimBlanks("  Sol System   "), "Sol System");
    EXPECT_EQ(TrimBlanks("    "), "");
    EXPECT_EQ(ReplaceChar("a\tb\t", '\t', "     "), "a     b     ");
}

}  // namespace
}  // namespace qv
