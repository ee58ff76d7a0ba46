#include "core/PrintLayout.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(PrintLayout, EmptyLogPrintsTheHeaderAloneAndOffersNoPages) {
    EXPECT_EQ(PrintQuestion(0, 60), "This will take 0 pages.  Do you want to print it?");
    auto pages = LayoutPrint({}, 60, 80, "1/2/2026", "10:00:00", "Quarvesk");
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].lines.size(), 2u);
    // 40 - 8 - 4 - 8 = 20 blanks after the date, 40 - 8 - 4 - 9 = 19 before the time.
    EXPECT_EQ(pages[0].lines[0], "1/2/2026" + std::string(20, ' ') + "Quarvesk" + std::string(19, ' ') + "10:00:00");
    EXPECT_EQ(pages[0].lines[1], "");
}

TEST(PrintLayout, PagesOfHMinusEightLinesWithFooters) {
    std::vector<std::string> log;
    for (int i = 1; i <= 5; ++i) log.push_back("line " + std::to_string(i));
    // H = 11: three log lines a page; 5 / 3 = 1.67 rounds to 2.
    auto pages = LayoutPrint(log, 11, 40, "d", "t", "Quarvesk");
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].lines.size(), 2u + 3u + 2u);
    EXPECT_EQ(pages[0].lines[2], "line 1");
    EXPECT_EQ(pages[0].lines[4], "line 3");
    EXPECT_EQ(pages[0].lines[5], "");
    EXPECT_EQ(pages[0].lines[6], std::string(6, ' ') + "Page 1 of 2");
    ASSERT_EQ(pages[1].lines.size(), 3u + 2u);
    EXPECT_EQ(pages[1].lines[0], "line 4");
    EXPECT_EQ(pages[1].lines[1], "line 5");
    EXPECT_EQ(pages[1].lines[2], "");  // past the end of the log
    EXPECT_EQ(pages[1].lines[4], std::string(6, ' ') + "Page 2 of 2");
}

TEST(PrintLayout, PageCountRoundsHalvesToEven) {
    EXPECT_EQ(PrintPagesText(5, 10), "2");  // 2.5
    EXPECT_EQ(PrintPagesText(7, 10), "4");  // 3.5
    EXPECT_EQ(PrintPagesText(1, 10), "0");  // 0.5
}

}  // namespace
}  // namespace qv
