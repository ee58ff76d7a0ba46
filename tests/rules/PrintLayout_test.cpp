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

// Half of an odd page width or of an odd title length leaves a half blank; the
// count is rounded with halves to the even neighbour, never cut off.
TEST(PrintLayout, BlankCountsWithHalvesRoundToEven) {
    struct Case {
        int width;
        const char* title;
        size_t afterDate, beforeTime, beforePage;
    } cases[] = {
        {80, "Quarvesk", 20, 19, 26},  // 40-8-4-8, 40-8-4-9, 40-14
        {81, "Quarvesk", 20, 20, 26},  // 20.5 -> 20, 19.5 -> 20, 26.5 -> 26
        {83, "Quarvesk", 22, 20, 28},  // 21.5 -> 22, 20.5 -> 20, 27.5 -> 28
        {80, "Title", 22, 20, 26},     // 21.5 -> 22, 20.5 -> 20
    };
    for (const auto& c : cases) {
        auto pages = LayoutPrint({"x"}, 20, c.width, "1/2/2026", "10:00:00", c.title);
        const std::string t = c.title;
        EXPECT_EQ(pages[0].lines[0],
                  "1/2/2026" + std::string(c.afterDate, ' ') + t + std::string(c.beforeTime, ' ') + "10:00:00")
            << c.width << " " << t;
        EXPECT_EQ(pages[0].lines.back(), std::string(c.beforePage, ' ') + "Page 1 of 0") << c.width;
    }
}

TEST(PrintLayout, PageCountRoundsHalvesToEven) {
    EXPECT_EQ(PrintPagesText(5, 10), "2");  // 2.5
    EXPECT_EQ(PrintPagesText(7, 10), "4");  // 3.5
    EXPECT_EQ(PrintPagesText(1, 10), "0");  // 0.5
}

}  // namespace
}  // namespace qv
