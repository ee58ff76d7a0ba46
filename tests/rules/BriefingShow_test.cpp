#include "mission/BriefingShow.h"

#include <gtest/gtest.h>

#include "core/Text.h"

namespace qv {
namespace {

// Runs the show to its end and writes each tick as one letter: '.' nothing,
// 'D' draw, 'E' erase, 'F' finish; the greys drawn are collected.
std::string RunShow(const std::vector<std::string>& lines, std::vector<int>* greys = nullptr) {
    BriefingShowState s;
    std::string trace;
    for (int tick = 0; tick < 2000; ++tick) {
        BriefingAction a = BriefingTick(s, lines, false);
        switch (a.Step) {
            case BriefingStep::Nothing: trace += '.'; break;
            case BriefingStep::Draw:
                trace += 'D';
                if (greys) greys->push_back(a.Grey);
                break;
            case BriefingStep::Erase: trace += 'E'; break;
            case BriefingStep::Finish: return trace + 'F';
        }
    }
    return trace;
}

TEST(BriefingShow, OneLineFadesInHoldsAndFadesOut) {
    std::vector<int> greys;
    std::string trace = RunShow({"Welcome", ""}, &greys);
    // In: 30, 60 .. 240 (8 draws), then a rest of 10 ticks; out from 270: 240, 209 ..
    ASSERT_GE(greys.size(), 9u);
    EXPECT_EQ(greys[0], 30);
    EXPECT_EQ(greys[7], 240);
    EXPECT_EQ(trace.substr(0, 9), "DDDDDDDD.");
    EXPECT_EQ(trace.substr(9, 10), "..........");
    EXPECT_EQ(greys[8], 240);  // round(270 - 30.3)
    EXPECT_EQ(greys[9], 210);  // round(240 - 30.3)
    // Faded out: erased at once, a rest of 3 ticks, and the empty line that closes
    // the list ends the show.
    size_t erase = trace.find('E');
    ASSERT_NE(erase, std::string::npos);
    EXPECT_EQ(trace[erase - 1], 'D');
    EXPECT_EQ(greys.back(), 0);  // 30 - 30.3 rounds to 0, still on the scale
    EXPECT_EQ(trace.substr(erase), "E...F");
}

TEST(BriefingShow, ALineOfSeveralRowsRestsLongerAndStopEndsAtOnce) {
    std::string one = RunShow({"A", ""});
    std::string two = RunShow({"A" + kNewLine + "B", ""});
    EXPECT_EQ(two.size(), one.size() + 20);
    BriefingShowState s;
    BriefingTick(s, {"A", ""}, false);
    EXPECT_EQ(BriefingTick(s, {"A", ""}, true).Step, BriefingStep::Finish);
    EXPECT_FALSE(s.SetUp);
}

TEST(BriefingShow, EmptyShowFinishesAfterItsRest) { EXPECT_EQ(RunShow({""}), "F"); }

}  // namespace
}  // namespace qv
