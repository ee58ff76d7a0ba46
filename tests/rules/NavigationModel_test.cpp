/*
 * Pins down the arithmetic behind the navigation controls: how a course and distance become a row
 * and column offset, what a move costs in energy and days, and how dial and bar positions turn
 * into text and back. The displacement cases run as one parameterized suite, while the rest are
 * plain tests of functions that need no running game. Courses run from 1 to 9 around the circle,
 * and scroll positions count in tenths.
 */
#include "tactical/NavigationModel.h"

#include <ostream>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

struct Course {
    float course, distance;
    int rows, cols;
};
// Names the case in test listings.
void PrintTo(const Course& c, std::ostream* os) { *os << "course " << c.course << " distance " << c.distance; }


class DisplacementTest : public ::testing::TestWithParam<Course> {};

// Course 9 closes the circle and must equal course 1. A diagonal step of 1 gives 0.7071 each way,
// which rounds to a full row and column.
TEST_P(DisplacementTest, CourseAndDistanceGiveRowsAndColumns) {
    const Course& c = GetParam();
    const Displacement d = CourseDisplacement(c.course, c.distance);
    EXPECT_EQ(d.rows, c.rows) << c.course;
    EXPECT_EQ(d.cols, c.cols) << c.course;
}

// Rows grow downwards: course 3 is up. Round(8 * 0.7071) = 6 on the diagonals;
// course 1.5 at 8 sectors is 7.39 across and 3.06 up.
INSTANTIATE_TEST_SUITE_P(Dial, DisplacementTest,
                         ::testing::Values(Course{1, 8, 0, 8}, Course{2, 8, -6, 6}, Course{3, 8, -8, 0},
                                           Course{4, 8, -6, -6}, Course{5, 8, 0, -8}, Course{6, 8, 6, -6},
                                           Course{7, 8, 8, 0}, Course{8, 8, 6, 6}, Course{9, 8, 0, 8},
                                           Course{3, 4, -4, 0}, Course{1.5f, 8, -3, 7}, Course{7.5f, 8, 7, 3},
                                           Course{1, 0, 0, 0}, Course{2, 1, -1, 1}, Course{5, 64, 0, -64}));

TEST(NavigationModel, CostOfAMove) {
    // The cost is 10 plus eight sectors per warp, rounded up: warp 8 gives 64 + 10 = 74.
    EXPECT_EQ(MoveEnergyCost(1), 18);
    EXPECT_EQ(MoveEnergyCost(0), 10);
    EXPECT_EQ(MoveEnergyCost(0.3f), 13);  // 2.4 sectors still cost a whole unit for the fraction
    EXPECT_EQ(MoveEnergyCost(8), 74);
    EXPECT_FLOAT_EQ(MoveDays(1), 0.32f);
    EXPECT_FLOAT_EQ(MoveDays(0), 0);
    EXPECT_FLOAT_EQ(MoveDays(8), 2.56f);
}

TEST(NavigationModel, WarpLimitFollowsTheEngines) {
    GameState st;
    EXPECT_FLOAT_EQ(MaxWarp(st), 8);
    EXPECT_EQ(WarpScrollMaximum(MaxWarp(st)), 80);
    // Even slight damage to system 1 drops the limit from 8 to 0.5, so the scroll maximum falls
    // from 80 to 5.
    st.SystemDamage[1] = 0.01f;
    EXPECT_FLOAT_EQ(MaxWarp(st), 0.5f);
    EXPECT_EQ(WarpScrollMaximum(MaxWarp(st)), 5);
}

TEST(NavigationModel, CourseDialAndTexts) {
    EXPECT_EQ(CourseTextAt(10), "1.0");
    EXPECT_EQ(CourseTextAt(35), "3.5");
    EXPECT_EQ(CourseTextAt(90), "9.0");
    // Each tenth of a course moves the gauge back 1.25. It reaches 0 at course 5.0 and wraps, so
    // 5.1 shows 100 - 1.25 = 98.75.
    EXPECT_DOUBLE_EQ(CourseGaugeAt(10), 50);
    EXPECT_DOUBLE_EQ(CourseGaugeAt(30), 25);
    EXPECT_DOUBLE_EQ(CourseGaugeAt(50), 0);
    EXPECT_DOUBLE_EQ(CourseGaugeAt(51), 98.75);
    EXPECT_DOUBLE_EQ(CourseGaugeAt(70), 75);
    EXPECT_DOUBLE_EQ(CourseGaugeAt(90), 50);
    EXPECT_DOUBLE_EQ(CourseGaugeFor(7.0f), 75);
}

TEST(NavigationModel, ATypedCourseTurnsTheDialOnceItIsACourse) {
    EXPECT_EQ(CourseGaugeForText("1"), CourseGaugeAt(10));
    EXPECT_EQ(CourseGaugeForText("5"), CourseGaugeAt(50));
    EXPECT_EQ(CourseGaugeForText("7.5"), CourseGaugeAt(75));
    for (const char* text : {"", "-", "abc", "0.5", "9.5"}) EXPECT_FALSE(CourseGaugeForText(text)) << text;
}

TEST(NavigationModel, WarpBarRunsFromTheTop) {
    // Position 0 is the top and means full warp, so the text is (maximum - position) / 10: 80 - 75
    // leaves 0.5.
    EXPECT_EQ(WarpTextAt(80, 80), "0.0");
    EXPECT_EQ(WarpTextAt(0, 80), "8.0");
    EXPECT_EQ(WarpTextAt(75, 80), "0.5");
    EXPECT_EQ(WarpTextAt(0, 5), "0.5");
    EXPECT_DOUBLE_EQ(WarpFillAt(0, 80), 100);
    EXPECT_DOUBLE_EQ(WarpFillAt(40, 80), 50);
    EXPECT_DOUBLE_EQ(WarpFillAt(5, 5), 0);
}

TEST(NavigationModel, BoxesRefuseWhatIsOutOfRange) {
    // Both ends of a range are accepted: 9 is a course, 8 fits a limit of 8, but 8.01 does not.
    // Blanks around a number are ignored.
    struct {
        const char* text;
        bool course, warp8, warpHalf;
    } cases[] = {{"1", true, true, false},    {"0.5", false, true, true}, {"9", true, false, false},
                 {"0", false, true, true},   {"8", true, true, false},   {"8.01", true, false, false},
                 {"-1", false, false, false}, {"x", false, false, false}, {"", false, false, false},
                 {" 2.5 ", true, true, false}, {".5", false, true, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(CourseTextInRange(c.text), c.course) << c.text;
        EXPECT_EQ(WarpTextInRange(c.text, 8), c.warp8) << c.text;
        EXPECT_EQ(WarpTextInRange(c.text, 0.5f), c.warpHalf) << c.text;
    }
}

}  // namespace
}  // namespace qv::test
