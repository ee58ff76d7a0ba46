// Probes: the quadrants a course crosses, the whole launch through the window with
// its price, a cancelled window, no probes, and a course typed out of range.
#include "tactical/Probes.h"

#include <algorithm>
#include <ostream>
#include <set>

#include "core/Messages.h"
#include "core/Panel.h"
#include "core/Windows.h"
#include "support/ShipFixture.h"
#include "turn/Commands.h"

namespace qv::test {
namespace {

struct PathCase {
    const char* name;
    double course;
    int row, col;
    std::vector<std::pair<int, int>> recorded;  // the distinct quadrants, in order
    size_t steps;                               // steps inside the galaxy
};
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class ProbePathTest : public ::testing::TestWithParam<PathCase> {};

// ProbePath gives one element per step, and several steps may fall in one quadrant, so neighbours
// that are equal are merged before the comparison. The quadrant of departure must not appear at
// all.
TEST_P(ProbePathTest, RecordsTheQuadrantsAlongItsLine) {
    const PathCase& c = GetParam();
    const std::vector<QuadrantStep> path = ProbePath(c.course, c.row, c.col);
    EXPECT_EQ(path.size(), c.steps);
    std::vector<std::pair<int, int>> distinct;
    for (const QuadrantStep& q : path)
        if (distinct.empty() || distinct.back() != std::pair{q.row, q.col}) distinct.push_back({q.row, q.col});
    EXPECT_EQ(distinct, c.recorded);
    for (const QuadrantStep& q : path) EXPECT_FALSE(q.row == c.row && q.col == c.col);
}

// The cases fit steps of length one, rounded to the nearest quadrant. On course 2 each step moves
// 0.707 both ways: ten steps reach 7.07, the seventh quadrant, with three repeats on the way, and
// the eleventh would leave the galaxy. Course 5 from column 1 leaves at once, so its path is
// empty.
INSTANTIATE_TEST_SUITE_P(
    Courses, ProbePathTest,
    ::testing::Values(
        PathCase{"Course1FromColumn6", 1, 4, 6, {{4, 7}, {4, 8}}, 2},
        PathCase{
            "Course2FromTheBottomLeftCorner", 2, 8, 1, {{7, 2}, {6, 3}, {5, 4}, {4, 5}, {3, 6}, {2, 7}, {1, 8}}, 10},
        PathCase{"Course3UpTheRightEdge", 3, 8, 8, {{7, 8}, {6, 8}, {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}}, 7},
        PathCase{"Course5FromTheLeftEdge", 5, 3, 1, {}, 0},
        PathCase{"Course1Point5HalfADiagonal",
                 1.5,
                 8,
                 1,
                 {{8, 2}, {7, 3}, {7, 4}, {6, 5}, {6, 6}, {6, 7}, {5, 7}, {5, 8}},
                 8}),
    [](const auto& info) { return std::string(info.param.name); });

class ProbeTest : public ShipTest {
protected:
    // The two quadrants to the right of the ship get different contents, so a launch on course 1
    // can be seen to record the true value of each.
    ProbeTest() {
        g.st.Probes = 3;
        PlaceShip(4, 6, 4, 4);
        g.st.Galaxy[4][7] = 203;
        g.st.Galaxy[4][8] = 1;
    }
    // The window as a player works it: `course` typed and accepted, or cancelled.
    void WorkTheWindow(const std::string& course) {
        // The shell runs this while a modal window is open. The course is captured by value
        // because the function is kept after WorkTheWindow has returned.
        shell.whileModal = [this, course](int id) {
            if (id != frmPRO) return;
            if (course == "cancel") {
                ProbeCancel(g);
                return;
            }
            // True means that the text was refused and reset, so the course is accepted only on
            // false.
            if (!ProbeCourseTyped(g, course)) ProbeAccept(g, course);
        };
    }
    // A negative entry in KnownGalaxy means that the quadrant has not been recorded; 0 is a known,
    // empty one. Index 0 is not used in either direction.
    std::set<std::pair<int, int>> Known() const {
        std::set<std::pair<int, int>> known;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 8; ++c)
                if (g.st.KnownGalaxy[r][c] >= 0) known.insert({r, c});
        return known;
    }
    // Names are compared by their ending, so a sound recorded with a folder in front still counts.
    // The length is checked first because the subtraction would wrap round for a shorter name.
    int Sounds(const std::string& name) const {
        return static_cast<int>(std::count_if(shell.sounds.begin(), shell.sounds.end(), [&](const std::string& s) {
            return s.size() >= name.size() && s.compare(s.size() - name.size(), name.size(), name) == 0;
        }));
    }
};

TEST_F(ProbeTest, ALaunchRecordsItsQuadrantsAndCostsAProbe40EnergyAndATurn) {
    WorkTheWindow("1");
    RunCommand(g, Command::PRO);
    EXPECT_TRUE(Logged("Probe lanched.  Course: 1"));
    EXPECT_EQ(Known(), (std::set<std::pair<int, int>>{{4, 6}, {4, 7}, {4, 8}}));  // its own from the record's refresh
    EXPECT_EQ(g.st.KnownGalaxy[4][7], 203);
    EXPECT_EQ(g.st.KnownGalaxy[4][8], 1);
    EXPECT_EQ(g.st.Probes, 2);
    EXPECT_EQ(g.views.probe.ProbesLeft, 2);
    // Energy and shields are added up, so moving energy between the two during the turn does not
    // hide or fake the price of 40.
    EXPECT_EQ(g.st.Energy + g.st.Shields, 3000 + 500 - 40);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30 - 0.2f);
    EXPECT_EQ(Sounds("PROBE.WAV"), 3);  // two quadrants and the step out of the galaxy
    EXPECT_EQ(Sounds("TORPEDO.WAV"), 1);
}

TEST_F(ProbeTest, ACancelledWindowLaunchesNothingAndTakesNoTime) {
    WorkTheWindow("cancel");
    RunCommand(g, Command::PRO);
    // This text is what a cancel leaves behind, and the launch code has to tell it from a course.
    EXPECT_EQ(g.views.probe.CourseText, "-32767");
    EXPECT_EQ(g.st.Probes, 3);
    EXPECT_EQ(g.st.Energy, 3000);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30);
    EXPECT_EQ(Known(), (std::set<std::pair<int, int>>{{4, 6}}));
    EXPECT_EQ(Sounds("PROBE.WAV"), 0);
}

TEST_F(ProbeTest, NoProbesNoWindow) {
    g.st.Probes = 0;
    WorkTheWindow("1");
    RunCommand(g, Command::PRO);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text, "No probes!");
    EXPECT_EQ(shell.messages[0].number, 6);
    EXPECT_EQ(std::count(shell.shownWindows.begin(), shell.shownWindows.end(), frmPRO), 0);
    EXPECT_FLOAT_EQ(g.st.DaysLeft, 30);
}

TEST_F(ProbeTest, ACourseTypedOutOfRangeGoesBackToOne) {
    ASSERT_TRUE(ProbeWindowOpen(g));
    for (const char* typed : {"0.5", "9.5", "12"}) {
        // The bar holds ten times the course. Moving it to 4.0 before each try makes the reset to
        // 1.0 visible; otherwise the second and third tries would start where they should end.
        ProbeCourseScrolled(g, 40);
        EXPECT_EQ(g.views.probe.CourseText, "4.0");
        EXPECT_TRUE(ProbeCourseTyped(g, typed)) << typed;
        EXPECT_EQ(g.views.probe.CourseText, "1.0");
        EXPECT_EQ(g.views.probe.CourseBar, 10);
    }
    EXPECT_EQ(shell.messages.back().text, "Course out of range!");
    // The end of the range, 9, is allowed. The cancel text and a lone minus sign also pass without
    // a complaint.
    for (const char* typed : {"2.25", "-32767", "9", "-"}) EXPECT_FALSE(ProbeCourseTyped(g, typed)) << typed;
    EXPECT_FALSE(ProbeCourseTyped(g, "2.125"));
    EXPECT_EQ(g.views.probe.CourseText, "2.125");  // more decimals stay as typed
}

}  // namespace
}  // namespace qv::test
