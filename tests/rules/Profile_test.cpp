/*
 * Checks the settings file code: reading one key, reading the whole file once, writing one key,
 * and writing many in a batch. Each test writes exact bytes into a temporary folder, calls the
 * code and compares either the values or the whole file. The rules behind them are that a failed
 * read gives the default, that a write returns an empty string or a reason, and that bytes it does
 * not concern stay as they were. The last tests cover the folders in which such files live and the
 * search for a file name in any case.
 */
#include "persist/Profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "persist/ProfileBatch.h"
#include "persist/UserFolders.h"
#include "support/TempHome.h"

namespace qv {
namespace {

using test::ReadFile;
using test::TempHome;
using test::WriteFile;

class ProfileTest : public ::testing::Test {
protected:
    // Must be declared before the file name below, which is built from it; members are initialised
    // in the order of their declaration.
    TempHome home;
    std::string file = home.Path("T.INI");
    // Passes kNotUsed as the default, so a key that was not found can be told from one with a
    // value.
    std::string Get(const char* sec, const char* key) { return GetPrivateProfileString(sec, key, kNotUsed, file); }
};

TEST_F(ProfileTest, SectionsAndKeysMatchWithoutRegardToCase) {
    WriteFile(file,
              "[General]\r\nSound=True\r\n  Color = 8421376  \r\n[ bob ]\r\nGoodPlayer=3\r\n"
              "[general]\r\nSound=False\r\n[Names]\r\nName1=\"Jean Luc\"\r\nName2='Ann'\r\n");
    EXPECT_EQ(Get("GENERAL", "sound"), "True");  // the first of two matching sections
    EXPECT_EQ(Get("general", "COLOR"), "8421376");
    EXPECT_EQ(Get("Bob", "goodplayer"), "3");
    EXPECT_EQ(Get("names", "name1"), "Jean Luc");
    EXPECT_EQ(Get("names", "name2"), "Ann");
    EXPECT_EQ(Get("Names", "Name3"), kNotUsed);
    EXPECT_EQ(Get("Nobody", "Sound"), kNotUsed);
    // A key is looked for in its own section only.
    EXPECT_EQ(Get("bob", "Sound"), kNotUsed);
}

// One reading of the file answers every key as the one-key reader does: first
// sections and first keys win, blanks, quotes and the buffer the same.
TEST_F(ProfileTest, OneReadingGivesWhatTheOneKeyReaderGives) {
    WriteFile(file,
              "top=before any section\n[General]\nSound=True\n  Color = 8421376  \nSound=Second\n[ bob ]\n"
              "GoodPlayer=3\n;c=comment\n[general]\nSound=False\nOnlyLater=1\n[Names]\nName1=\"Jean Luc\"\n"
              "Long=" +
                  std::string(300, 'x') + "\n[]\nblank=section\n[Open\nk=v\nno equals here\n");
    const ProfileFile once(file);
    EXPECT_EQ(once.Problem(), "");
    // The expected value is whatever the one-key reader says, so the odd inputs, such as an empty
    // section name or a header without its bracket, only have to be treated alike by both.
    for (const char* sec : {"general", "GENERAL", "bob", " Bob ", "names", "", "Open", "none"})
        for (const char* key : {"sound", "Color", "goodplayer", ";c", "OnlyLater", "name1", "long", "blank", "k", "top",
                                "no equals here", "missing"})
            EXPECT_EQ(once.Get(sec, key, kNotUsed), Get(sec, key)) << "[" << sec << "] " << key;
    EXPECT_EQ(once.Get("General", "Sound", kNotUsed), "True");
    // OnlyLater stands in the second [general]. Sections of the same name are not merged, so the
    // default comes back.
    EXPECT_EQ(once.Get("General", "OnlyLater", "dflt"), "dflt");
}

// A file far beyond any settings file is neither read nor rewritten, and says why.
TEST_F(ProfileTest, AnOversizedFileIsRefusedWithAReason) {
    std::string text = "[General]\nSound=True\n";
    while (text.size() <= kProfileFileMost) text += "; filler " + std::string(100, 'x') + "\n";
    WriteFile(file, text);
    const ProfileFile once(file);
    EXPECT_NE(once.Problem().find("is too large to be read"), std::string::npos) << once.Problem();
    EXPECT_EQ(once.Get("General", "Sound", kNotUsed), kNotUsed);
    EXPECT_EQ(Get("General", "Sound"), kNotUsed);
    EXPECT_NE(WritePrivateProfileString("General", "Sound", "False", file).find("is too large"), std::string::npos);
    EXPECT_EQ(ReadFile(file), text);
}

TEST_F(ProfileTest, ValuesComeThroughA255CharacterBuffer) {
    const std::string longValue(300, 'x');
    // The buffer holds 254 characters and a closing zero, so 254 fit whole and 255 lose one. A
    // zero byte inside a value ends it there, which turns the second value into ab. The default
    // goes through the same limit.
    WriteFile(file, "[S]\nLong=" + longValue + "\nNul=ab" + std::string(1, '\0') +
                        "cd\nExact=" + std::string(254, 'y') + "\nOneOver=" + std::string(255, 'z') + "\n");
    EXPECT_EQ(Get("S", "Long"), std::string(254, 'x'));
    EXPECT_EQ(Get("S", "Nul"), "ab");
    EXPECT_EQ(Get("S", "Exact"), std::string(254, 'y'));
    EXPECT_EQ(Get("S", "OneOver"), std::string(254, 'z'));
    EXPECT_EQ(GetPrivateProfileString("S", "None", std::string(260, 'd'), file), std::string(254, 'd'));
}

TEST_F(ProfileTest, AMissingFileReadsAsTheDefaultAndIsCreatedOnWrite) {
    EXPECT_EQ(Get("General", "Sound"), kNotUsed);
    EXPECT_EQ(WritePrivateProfileString("General", "Sound", "True", file), "");
    // A new file gets \r\n line ends.
    EXPECT_EQ(ReadFile(file), "[General]\r\nSound=True\r\n");
}

TEST_F(ProfileTest, WritesKeepEveryOtherByteAndTheOrder) {
    const std::string before =
        "; kept comment\n[General]\nSound=True\r\nColor=1\n\n[Bob]\nReports=GZ\n\n\n[Names]\nNumber=1\nName1=Bob";
    // Mixed line ends and a last line without one. The four writes cover a changed value, a new
    // key above the blank lines that close its section, a new key after the unfinished last line,
    // which must first be ended, and a new section set off by a blank line.
    WriteFile(file, before);
    ASSERT_EQ(WritePrivateProfileString("general", "COLOR", "255", file), "");
    ASSERT_EQ(WritePrivateProfileString("bob", "GoodPlayer", "4", file), "");
    ASSERT_EQ(WritePrivateProfileString("Names", "Name2", "Ann", file), "");
    ASSERT_EQ(WritePrivateProfileString("Temp Lib", "TorZorakis", "1", file), "");
    EXPECT_EQ(ReadFile(file),
              "; kept comment\n[General]\nSound=True\r\nColor=255\n\n[Bob]\nReports=GZ\nGoodPlayer=4\n\n\n"
              "[Names]\nNumber=1\nName1=Bob\nName2=Ann\n\n[Temp Lib]\nTorZorakis=1\n");
}

// Many keys in one batch land as the same writes one at a time would: existing keys
// rewritten in place (the first of two), new keys after their section's last entry
// (above its blank lines, also in a section that is the file's last line), a new
// section at the end, every other byte kept; the file changes once, at the commit.
TEST_F(ProfileTest, ABatchWritesAsOneWriteAtATimeWould) {
    WriteFile(file, "top=1\n[A]\nk=1\nk=2\n\n[B]\n[a]\nk=3\n[C]\nx=1");
    {
        ProfileBatch batch(file);
        batch.Write("a", "K", "9");
        batch.Write("A", "new", "n");
        batch.Write("b", "one", "1");
        batch.Write("c", "y", "2");
        batch.Write(" D ", "z", "3");
        // The second write to a key that the batch itself added must change that line and not add
        // another, so only n2 is found afterwards.
        batch.Write("A", "new", "n2");
        EXPECT_EQ(ReadFile(file), "top=1\n[A]\nk=1\nk=2\n\n[B]\n[a]\nk=3\n[C]\nx=1") << "changed before the commit";
        ASSERT_EQ(batch.Commit(), "");
    }
    EXPECT_EQ(ReadFile(file), "top=1\n[A]\nk=9\nk=2\nnew=n2\n\n[B]\none=1\n[a]\nk=3\n[C]\nx=1\ny=2\n\n[D]\nz=3\n");
    EXPECT_EQ(Get("A", "new"), "n2");
    EXPECT_EQ(Get("d", "Z"), "3");
}

// A batch with one write that cannot be stored changes nothing.
TEST_F(ProfileTest, ABatchWithARefusedWriteLeavesTheFileAsItWas) {
    WriteFile(file, "[A]\r\nk=1\r\n");
    ProfileBatch batch(file);
    batch.Write("A", "k", "2");
    // A line break in a value would start a new line in the file. The good writes before and after
    // this one are dropped with it.
    batch.Write("A", "bad", "line\nbreak");
    batch.Write("A", "later", "3");
    EXPECT_NE(batch.Commit(), "");
    EXPECT_EQ(ReadFile(file), "[A]\r\nk=1\r\n");
}

TEST_F(ProfileTest, AWriteReplacesTheFileThroughARename) {
    WriteFile(file, "[General]\r\nSound=True\r\n");
    struct stat a {
    }, b{};
    ASSERT_EQ(stat(file.c_str(), &a), 0);
    ASSERT_EQ(WritePrivateProfileString("General", "Sound", "False", file), "");
    ASSERT_EQ(stat(file.c_str(), &b), 0);
    // A rename puts a new file under the old name, so the inode number changes; writing in place
    // would keep it. The folder is then searched for leftovers of the temporary file.
    EXPECT_NE(a.st_ino, b.st_ino) << "the file was rewritten in place";
    for (const auto& e : std::filesystem::directory_iterator(home.Root()))
        EXPECT_EQ(e.path().filename(), "T.INI") << "left behind: " << e.path();
}

TEST_F(ProfileTest, ADamagedFileIsReadSafelyAndKeptWhole) {
    std::string junk;
    // 37 is odd, so the formula runs through all 256 byte values before it repeats, zero and the
    // line ends included.
    for (int i = 0; i < 4000; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
    junk += "\n[Broken\nkey without equals\n=no key\n";
    WriteFile(file, junk);
    EXPECT_EQ(Get("General", "Sound"), kNotUsed);
    ASSERT_EQ(WritePrivateProfileString("Names", "Number", "1", file), "");
    const std::string after = ReadFile(file);
    ASSERT_GE(after.size(), junk.size());
    // The new section may only be added behind the damaged bytes, which have to survive unchanged.
    EXPECT_EQ(after.substr(0, junk.size()), junk);
    EXPECT_EQ(Get("Names", "Number"), "1");
}

TEST_F(ProfileTest, AFileThatCannotBeReadIsNeverReplaced) {
    // Reading fails here for a reason other than a missing file. Only a missing file may be
    // created, so the write must report a failure.
    std::filesystem::create_directories(file);  // a folder where the file should be
    EXPECT_EQ(Get("General", "Sound"), kNotUsed);
    EXPECT_NE(WritePrivateProfileString("General", "Sound", "True", file), "");
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(ProfileTest, NamesThatWouldBreakTheFormatAreRefused) {
    WriteFile(file, "[A]\nk=1\n");
    // Each of the three would read back as something else: the bracket closes the section name
    // early, the equals sign ends the key, and the line break splits the value.
    EXPECT_NE(WritePrivateProfileString("A]B", "k", "1", file), "");
    EXPECT_NE(WritePrivateProfileString("A", "k=2", "1", file), "");
    EXPECT_NE(WritePrivateProfileString("A", "k", "line\nbreak", file), "");
    EXPECT_EQ(ReadFile(file), "[A]\nk=1\n");
}

TEST(ProfileNumber, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double n;
    } cases[] = {{"12", 12},    {"  7", 7},      {"-3", -3}, {"8.25", 8.25},
                 {"12abc", 12}, {"Not Used", 0}, {"", 0},    {"abc", 0}};
    for (const auto& c : cases) EXPECT_EQ(ProfileNumber(c.text), c.n) << c.text;
}

TEST(UserFolders, OneVariableMovesEveryFolder) {
    TempHome home;
    EXPECT_EQ(ConfigFolder(), home.Root() + "/config");
    EXPECT_EQ(DataFolder(), home.Root() + "/data");
    EXPECT_EQ(SettingsFile(), home.Root() + "/config/QUARVESK.INI");
    // Asking for the folder also creates it.
    EXPECT_TRUE(std::filesystem::is_directory(home.Root() + "/config"));
}

// Puts an environment variable back as it was.
struct EnvGuard {
    explicit EnvGuard(const char* n) : name(n) {
        // The value is copied because a later setenv may invalidate the pointer. The flag keeps a
        // variable that was unset apart from one that was set to an empty string.
        if (const char* v = std::getenv(n)) value = v, had = true;
    }
    ~EnvGuard() {
        if (had)
            setenv(name, value.c_str(), 1);
        else
            unsetenv(name);
    }
    // Only the pointer is kept, so the name has to outlive the guard, as a string literal does.
    const char* name;
    std::string value;
    bool had = false;
};

TEST(UserFolders, WithoutItTheDesktopPlacesAreUsed) {
    TempHome home;
    EnvGuard a("HOME"), b("XDG_CONFIG_HOME"), c("XDG_DATA_HOME");
    unsetenv("QUARVESK_HOME");
    setenv("XDG_CONFIG_HOME", (home.Root() + "/xc").c_str(), 1);
    // A relative path is not accepted here, so the data folder falls back to .local/share under
    // HOME.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", (home.Root() + "/h").c_str(), 1);
    EXPECT_EQ(ConfigFolder(), home.Root() + "/xc/quarvesk");
    EXPECT_EQ(DataFolder(), home.Root() + "/h/.local/share/quarvesk");
    EXPECT_TRUE(std::filesystem::is_directory(home.Root() + "/xc/quarvesk"));
}

TEST(UserFolders, FilesAreFoundWithoutRegardToCase) {
    TempHome home;
    WriteFile(home.Path("solarsys.txt"), "x");
    EXPECT_EQ(FindFileNoCase(home.Root(), "SOLARSYS.TXT"), home.Path("solarsys.txt"));
    // When nothing matches, the path comes back with the name as it was asked for.
    EXPECT_EQ(FindFileNoCase(home.Root(), "MISSING.TXT"), home.Path("MISSING.TXT"));
}

}  // namespace
}  // namespace qv
