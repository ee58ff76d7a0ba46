/*
 * Checks the record of finished missions: entries are appended to a text file, read back and laid
 * out as table lines. Appending answers with an empty string when it worked and a reason when it
 * did not, while reading passes over what it cannot use. Four of the tests work on a file below
 * the fixture's home folder; the last plays a mission to its end and reads the record the game
 * wrote itself.
 */
#include "mission/ServiceRecord.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "mission/MenuRules.h"
#include "mission/Rating.h"
#include "support/Fixture.h"

namespace qv::test {
namespace {

// The three fixed numbers are mission type, skill and length; tests vary just the date, captain
// and rating.
ServiceEntry Entry(const std::string& date, const std::string& captain, long long rating) {
    return {date, captain, 1, 4, 2, "Completed", rating};
}

class ServiceRecordTest : public GameTest {};

TEST_F(ServiceRecordTest, MissionsComeBackNewestFirst) {
    const std::string file = home.Path("record.txt");
    EXPECT_TRUE(ReadServiceRecord(file).empty());  // no file yet: an empty record
    ASSERT_EQ(AppendServiceRecord(file, Entry("2026-12-01 10:00", "Vance", 753)), "");
    ASSERT_EQ(AppendServiceRecord(file, Entry("2026-12-02 11:30", "Tavish", -25)), "");
    const auto entries = ReadServiceRecord(file);
    ASSERT_EQ(entries.size(), 2u);
    // Reading keeps the order of the file, oldest first. ServiceRecordLines turns it round, so
    // Tavish's later mission stands at lines[1], right below the header.
    EXPECT_EQ(entries[0].Captain, "Vance");
    EXPECT_EQ(entries[1].Rating, -25);
    const auto lines = ServiceRecordLines(entries);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Date", 0), 0u);
    EXPECT_EQ(lines[1], "2026-12-02 11:30 Tavish          Clear Galaxy 4     2      Completed     " + RatingText(-25));
    EXPECT_NE(lines[2].find("Vance"), std::string::npos);
}

TEST_F(ServiceRecordTest, ADamagedLineIsSkippedAndTheRestKept) {
    const std::string file = home.Path("record.txt");
    WriteFile(file,
              "2026-12-01 10:00\tVance\t1\t4\t2\tCompleted\t753\n"
              "garbage line\n"
              "2026-12-01 10:00\tBad\t9\t4\t2\tCompleted\t1\n"  // no such mission type
              "\t\t\t\n"
              "2026-12-03 09:00\tMira\t0\t2\t1\tShip lost\t12\r\n");
    const auto entries = ReadServiceRecord(file);
    // Vance and Mira remain. Mira's line also shows that a line ending in \r\n is read like one
    // ending in \n.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Captain, "Mira");
    EXPECT_EQ(entries[1].Ending, "Ship lost");
    // A new mission keeps the good lines and drops the damaged ones.
    ASSERT_EQ(AppendServiceRecord(file, Entry("2026-12-04 08:00", "Ana", 1)), "");
    EXPECT_EQ(ReadServiceRecord(file).size(), 3u);
}

TEST_F(ServiceRecordTest, ATabInANameCannotSplitItsLine) {
    const std::string file = home.Path("record.txt");
    ASSERT_EQ(AppendServiceRecord(file, Entry("2026-12-01 10:00", "Va\tnce\nX", 5)), "");
    const auto entries = ReadServiceRecord(file);
    ASSERT_EQ(entries.size(), 1u);
    // The tab and the line break each became one space; kept raw, they would have added a field
    // and a line.
    EXPECT_EQ(entries[0].Captain, "Va nce X");
}

TEST_F(ServiceRecordTest, AnUnwritableRecordCostsOnlyItsLine) {
    const std::string folder = home.Path("locked");
    std::filesystem::create_directories(folder);
    WriteFile(folder + "/record.txt", "2026-12-01 10:00\tVance\t1\t4\t2\tCompleted\t753\n");
    // Without write permission on the folder no file can be created or replaced in it, though the
    // old record can still be read.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool root = ::geteuid() == 0;  // root writes anywhere: nothing to prove then
    const std::string why = AppendServiceRecord(folder + "/record.txt", Entry("2026-12-02 10:00", "Tavish", 1));
    // Permission returns before the checks, so the folder can be removed whatever they find.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    if (!root) {
        EXPECT_NE(why, "");
    }
    EXPECT_EQ(ReadServiceRecord(folder + "/record.txt")[0].Captain, "Vance");
}

TEST_F(ServiceRecordTest, AFinishedMissionIsRecordedWithItsEnding) {
    ASSERT_TRUE(StartTestMission(g, "Tavish", 1, 3, 2));
    EndMissionPressed(g);
    const auto entries = ReadServiceRecord(ServiceRecordFile());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Captain, "Tavish");
    EXPECT_EQ(entries[0].MissionType, 1);
    EXPECT_EQ(entries[0].Skill, 3);
    EXPECT_EQ(entries[0].Length, 2);
    EXPECT_EQ(entries[0].Ending, "Not completed");
    EXPECT_EQ(RatingText(entries[0].Rating), g.views.report.Rating);  // as the report gave it
}

}  // namespace
}  // namespace qv::test
