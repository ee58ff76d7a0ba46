/*
 * Checks the fixed table of window numbers, names and captions, by ten sample rows first and then
 * by the whole range of numbers.
 */
#include "core/Windows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qv {
namespace {

TEST(WindowList, ThirtyOneWindowsInTheirFixedOrderWithTheirCaptions) {
    struct Case {
        int id;
        const char* name;
        const char* caption;
    } cases[] = {
        {1, "frmOutput", "Output"},           {2, "frmBaseReport", "Starbase Status"},
        {4, "frmCommands", "Commands"},       {7, "frmGalaxy", "Galatic Record"},
        {8, "frmGeneralReport", "General Status Report"}, {12, "frmTOR", "Torpedo Fire"},
        {16, "frmDAM", "Energy Transfer"},    {21, "frmMenu", "Main Menu"},
        {25, "frmSSControl", "Solar System Control Panel"}, {31, "frmBackground", "Quarvesk for Windows 95"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(WindowName(c.id), c.name);
        EXPECT_STREQ(WindowCaption(c.id), c.caption);
    }
    // A set drops duplicates, so 31 entries prove that no two windows share a name, including
    // those not sampled above.
    std::set<std::string> names;
    for (int id = 1; id <= 31; ++id) names.insert(WindowName(id));
    EXPECT_EQ(names.size(), 31u);
    // Numbers just outside the range give an empty string, not null.
    EXPECT_STREQ(WindowName(0), "");
    EXPECT_STREQ(WindowName(32), "");
}

}  // namespace
}  // namespace qv
