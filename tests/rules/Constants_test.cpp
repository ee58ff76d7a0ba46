/*
 * Checks the fixed tables entry by entry, and the loading of alien names from aliens.txt in the
 * program folder. The tables are already filled when a test body starts, so the table tests only
 * read them. The loading tests point g.ProgramFolder at a folder of their own, call
 * LoadArrayConsts again and look at the names and at any message shown.
 */
#include "core/Constants.h"

#include <filesystem>
#include <fstream>

#include "support/Fixture.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

class ConstantsTest : public GameTest {
protected:
    // A program folder of our own holding the given aliens.txt (none when null).
    std::string Folder(const char* aliens) {
        // The running test's name is part of the path, so tests of this class do not write into
        // each other's folders.
        fs::path dir = fs::temp_directory_path() /
                       (std::string("qv-consts-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run could still hold an aliens.txt, which would spoil the
        // test of the missing file.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Binary mode writes the line ends exactly as the test gives them. The stream is a
        // temporary, so the file is closed before the folder is used.
        if (aliens) std::ofstream(dir / "aliens.txt", std::ios::binary) << aliens;
        return dir.string();
    }
};

TEST_F(ConstantsTest, TablesHoldTheirFixedValues) {
    EXPECT_EQ(g.tables.SystemNames[1], "Warp engines");
    EXPECT_EQ(g.tables.SystemNames[5], "Photon/Probe tubes");
    EXPECT_EQ(g.tables.SystemNames[8], "Library computer");
    EXPECT_EQ(g.st.ShieldColours[1], RGB(255, 0, 0));
    EXPECT_EQ(g.st.ShieldColours[4], RGB(0, 160, 0));
    EXPECT_EQ(g.st.ShieldColours[6], RGB(128, 0, 255));
    EXPECT_EQ(g.tables.RomanNumerals[4], "IV");
    EXPECT_EQ(g.tables.RomanNumerals[12], "XII");
    EXPECT_EQ(g.tables.StarTypes[3], "Binary System");
    EXPECT_EQ(g.tables.StarTypes[4], "Binary System");
    EXPECT_EQ(g.tables.StarTypes[6], "Flaring Yellow Sun");
    EXPECT_FLOAT_EQ(g.tables.EnergyRates[1], 0.5f);
    EXPECT_FLOAT_EQ(g.tables.EnergyRates[3], 0.1f);
    EXPECT_EQ(g.tables.PlanetColours[1], 14);
    EXPECT_EQ(g.tables.PlanetColours[11], 12);
    EXPECT_EQ(g.tables.PlanetDescriptions[0][6], "   This planet is very young");
    EXPECT_EQ(g.tables.PlanetDescriptions[1][6], "   (less than a billion yrs)");
    EXPECT_EQ(g.tables.PlanetDescriptions[1][14], "   ");
    EXPECT_EQ(g.st.GameTitle, "Quarvesk");
    EXPECT_EQ(g.st.AssimilatorName, "BadGuy");
    EXPECT_EQ(g.st.EnemyName, "Zoraki");
}

// Every entry of every table, so a slipped character anywhere shows.
TEST_F(ConstantsTest, WholeTablesExactly) {
    const char* systems[] = {"Warp engines",   "Short range scanners", "Long range scanners", "Phaser control",
                             "Photon/Probe tubes", "Shield control",   "Damage control",      "Library computer"};
    // The table counts from 1 and the list here from 0, hence i - 1; the tables that start at 0
    // are compared without the shift.
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(g.tables.SystemNames[i], systems[i - 1]) << i;
    const int rgb[7][3] = {{255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 160, 0},
                           {0, 0, 255}, {128, 0, 255}, {255, 0, 255}};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(g.st.ShieldColours[i], RGB(rgb[i - 1][0], rgb[i - 1][1], rgb[i - 1][2])) << i;
    const char* roman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(g.tables.RomanNumerals[i], roman[i - 1]) << i;
    const char* stars[] = {"Yellow Sun",    "White Dwarf",  "Red Sun",           "Binary System",
                           "Binary System", "Neutron Star", "Flaring Yellow Sun", "Blue Giant"};
    // Entries 3 and 4 share one name, so an entry cannot be found from its name alone.
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(g.tables.StarTypes[i], stars[i]) << i;
    const float rates[] = {0.0f, 0.5f, 0.3f, 0.1f};
    for (int i = 0; i <= 3; ++i) EXPECT_FLOAT_EQ(g.tables.EnergyRates[i], rates[i]) << i;
    const int colours[] = {14, 9, 2, 8, 4, 6, 6, 5, 5, 7, 12, 9, 9, 9};
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(g.tables.PlanetColours[i], colours[i - 1]) << i;
    // One row per planet, holding its two lines of text. The game's table has the indexes the
    // other way round, line first and planet second, as the loop below shows.
    const char* lines[15][2] = {
        {"   This planet was", "   destroyed"},
        {"   Radiates heat from its", "   surface"},
        {"   Non-radiant planet", "   "},
        {"   Very high surface", "   temperature"},
        {"   Appears to be a captured", "   asteroid"},
        {"   This planet has a large", "   molten core"},
        {"   This planet is very young", "   (less than a billion yrs)"},
        {"   Desert planet", "   "},
        {"   Geologically active", "   "},
        {"   A small, young planet", "   "},
        {"   This planet seems to be", "   a captured moon"},
        {"   Red planet, Carbon", "   Dioxide atmosphere"},
        {"   Geologically inactive", "   similar to Earth"},
        {"   Geologically active", "   similar to Earth"},
        {"   Water covered planet", "   "},
    };
    for (int t = 0; t <= 14; ++t) {
        EXPECT_EQ(g.tables.PlanetDescriptions[0][t], lines[t][0]) << t;
        EXPECT_EQ(g.tables.PlanetDescriptions[1][t], lines[t][1]) << t;
    }
}

TEST_F(ConstantsTest, ShippedAlienNamesLoadWithoutComplaint) {
    // The names were loaded before the test body began, so a complaint about the shipped file
    // would already be here.
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_FALSE(g.tables.AlienNames[1].empty());
    EXPECT_FALSE(g.tables.AlienNames[40].empty());
}

TEST_F(ConstantsTest, EachLineIsOneNameCommasAndBlankLinesIncluded) {
    // Mixes both kinds of line end on purpose. The carriage return must not stay in the name, the
    // comma must not split it, the quotes are kept, and the blank line uses up entry 3, so Delta
    // lands in 4.
    g.ProgramFolder = Folder("Alpha, the Elder\r\n\"Quoted\"\n\nDelta\n");
    LoadArrayConsts(g);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(g.tables.AlienNames[1], "Alpha, the Elder");
    EXPECT_EQ(g.tables.AlienNames[2], "\"Quoted\"");
    EXPECT_EQ(g.tables.AlienNames[3], "");
    EXPECT_EQ(g.tables.AlienNames[4], "Delta");
    EXPECT_EQ(g.tables.AlienNames[5], "");
}

TEST_F(ConstantsTest, MissingFileIsReportedAndStartUpGoesOn) {
    std::string dir = Folder(nullptr);
    g.ProgramFolder = dir;
    // The answer has to be waiting before the load, which shows its error box and asks.
    shell.answers = {kIgnore};
    LoadArrayConsts(g);
    ASSERT_EQ(shell.messages.size(), 1u);
    const std::string& text = shell.messages[0].text;
    EXPECT_NE(text.find("Procedure: QVMAIN : LoadArrayConsts"), std::string::npos);
    EXPECT_NE(text.find("Additional Information: " + dir + "/aliens.txt 0"), std::string::npos);
    EXPECT_NE(text.find("Error: File not found"), std::string::npos);
    // A name stood here when the test began, so this shows that the old names are cleared even
    // when the file cannot be opened.
    EXPECT_EQ(g.tables.AlienNames[1], "");
    // The tables before the names were filled all the same.
    EXPECT_EQ(g.tables.StarTypes[7], "Blue Giant");
}

TEST_F(ConstantsTest, AFolderInPlaceOfTheFileIsReported) {
    std::string dir = Folder(nullptr);
    // The path exists but cannot be read as a file, which must give a different error from a
    // missing one.
    fs::create_directories(fs::path(dir) / "aliens.txt");
    g.ProgramFolder = dir;
    shell.answers = {kIgnore};
    LoadArrayConsts(g);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].text.find("Error: Path/File access error"), std::string::npos);
}

TEST_F(ConstantsTest, LinesBeyondTheTableAreIgnored) {
    std::string many;
    // Entry 255 is checked below, so names 256 to 300 must be dropped without a message.
    for (int i = 1; i <= 300; ++i) many += "Race" + std::to_string(i) + "\n";
    g.ProgramFolder = Folder(many.c_str());
    LoadArrayConsts(g);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(g.tables.AlienNames[255], "Race255");
}

TEST(InFolder, AddsTheSeparatorOnlyWhenMissing) {
    // Both spellings of the folder must give the same path, with a single slash.
    EXPECT_EQ(InFolder("/opt/q", "aliens.txt"), "/opt/q/aliens.txt");
    EXPECT_EQ(InFolder("/opt/q/", "aliens.txt"), "/opt/q/aliens.txt");
}

}  // namespace
}  // namespace qv::test
