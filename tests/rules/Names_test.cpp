/*
 * Checks how captains' names and their bonus counters are kept in the settings file. Names are
 * added through one list, then read back into a fresh one, so both the file text and the round
 * trip are covered. The tests share a temporary home, and some write the file by hand first to
 * imitate damage. The bonus counter depends on the current player name, which is set before it is
 * read or written.
 */
#include "persist/Names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempHome.h"
#include "persist/Profile.h"
#include "persist/UserFolders.h"
#include "support/Fixture.h"

namespace qv {
namespace {

using test::ReadFile;
using test::WriteFile;

class NamesTest : public test::GameTest {
protected:
    test::TempHome home;
    CaptainNames names;
    std::string ini = SettingsFile();
    std::string Stored(const char* sec, const char* key) { return GetPrivateProfileString(sec, key, kNotUsed, ini); }
};

TEST_F(NamesTest, NewCaptainsAreNumberedInTheOrderAdded) {
    AddCaptainName(g, names, "Bob");
    AddCaptainName(g, names, "Ann Lee");
    AddCaptainName(g, names, "Bob");      // already listed
    AddCaptainName(g, names, "");         // no name
    AddCaptainName(g, names, "general");  // the shared configuration
    EXPECT_EQ(ReadFile(ini), "[Names]\r\nNumber=2\r\nName1=Bob\r\nName2=Ann Lee\r\n");
    EXPECT_EQ(names.Menu, (std::vector<std::string>{"Bob", "Ann Lee"}));
    EXPECT_EQ(names.Difficulty, names.Menu);

    CaptainNames loaded;
    LoadCaptainNames(g, loaded);
    EXPECT_EQ(loaded.Menu, names.Menu);
    EXPECT_EQ(loaded.Difficulty, names.Menu);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(NamesTest, ADamagedListNeverLosesAName) {
    // The count was damaged: the three names stored are hidden from the lists.
    WriteFile(ini, "[Names]\nNumber=x\nName1=Ann\nName2=Bob\nName3=Cy\n");
    LoadCaptainNames(g, names);
    EXPECT_TRUE(names.Menu.empty());
    // Adding looks past the unreadable count: Name1 to Name3 are taken, so Dee becomes Name4 and
    // the count is rewritten as 4, which makes the hidden names visible again.
    AddCaptainName(g, names, "Dee");
    EXPECT_EQ(Stored("Names", "Name1"), "Ann");
    EXPECT_EQ(Stored("Names", "Name4"), "Dee");
    EXPECT_EQ(Stored("Names", "Number"), "4");
    CaptainNames again;
    LoadCaptainNames(g, again);
    EXPECT_EQ(again.Menu, (std::vector<std::string>{"Ann", "Bob", "Cy", "Dee"}));
}

TEST_F(NamesTest, GapsAreSkippedAndAHugeCountIsHeld) {
    WriteFile(ini, "[Names]\nNumber=99999999\nName1=Ann\nName3=Cy\n");
    LoadCaptainNames(g, names);
    // The missing Name2 leaves no empty entry, and the count of 99999999 still yields two names.
    EXPECT_EQ(names.Menu, (std::vector<std::string>{"Ann", "Cy"}));
}

TEST_F(NamesTest, TheBonusCounterLivesInTheCaptainsSection) {
    g.st.PlayerName = "Bob";
    EXPECT_EQ(ReadGoodPlayer(g), 0);
    WriteGoodPlayer(g, 3);
    EXPECT_EQ(ReadGoodPlayer(g), 3);
    g.st.PlayerName = "BOB";  // the same section
    EXPECT_EQ(ReadGoodPlayer(g), 3);
    EXPECT_EQ(Stored("Bob", "GoodPlayer"), "3");
    WriteFile(ini, "[Bob]\nGoodPlayer=lots\n");
    // Text that is not a number reads as 0, the same as a missing key.
    EXPECT_EQ(ReadGoodPlayer(g), 0);
}

TEST_F(NamesTest, ASettingsFileThatCannotBeWrittenIsToldAndLeftAlone) {
    std::filesystem::create_directories(ini);  // a folder in the file's place
    AddCaptainName(g, names, "Bob");
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].text.rfind("The settings file " + ini + " was not changed:", 0), 0u)
        << shell.messages[0].text;
    EXPECT_EQ(names.Menu, (std::vector<std::string>{"Bob"}));  // known for this session
    EXPECT_TRUE(std::filesystem::is_directory(ini));
    g.st.PlayerName = "Bob";
    EXPECT_EQ(ReadGoodPlayer(g), 0);
}

}  // namespace
}  // namespace qv
