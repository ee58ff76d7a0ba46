// Files replaced as one: a kill between the renames is finished by the next look at
// the folder, and the temporaries of killed writes are cleared away, while every
// other file of the folder is left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "persist/SafeFile.h"
#include "support/TempHome.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

struct Folder {
    Folder() {
        WriteFile(home.Path("G.QVW"), "old game");
        WriteFile(home.Path("G.LOG"), "old log");
    }
    void Marker(const std::string& text) { WriteFile(home.Path(".G.QVW.commit"), text); }
    void Finish() { FinishReplacements(home.Root(), {".QVW", ".LOG"}); }
    TempHome home;
};

TEST(ReplaceTogether, ReplacesEveryFileAndLeavesNothingElse) {
    Folder f;
    ASSERT_EQ(ReplaceTogether({{f.home.Path("G.QVW"), "new game"}, {f.home.Path("G.LOG"), "new log"}}), "");
    EXPECT_EQ(ReadFile(f.home.Path("G.QVW")), "new game");
    EXPECT_EQ(ReadFile(f.home.Path("G.LOG")), "new log");
    EXPECT_EQ(Names(f.home.Root()), (std::set<std::string>{"G.QVW", "G.LOG"}));
}

// The kill came after the game's rename: the log's temporary is whole and named by
// the marker, so the pair is finished.
TEST(ReplaceTogether, AKillBetweenTheRenamesIsFinished) {
    Folder f;
    WriteFile(f.home.Path("G.QVW"), "new game");
    WriteFile(f.home.Path(".G.LOG.tmp-abc123"), "new log");
    f.Marker(".G.QVW.tmp-zzz999\tG.QVW\n.G.LOG.tmp-abc123\tG.LOG\n");
    f.Finish();
    EXPECT_EQ(ReadFile(f.home.Path("G.QVW")), "new game");
    EXPECT_EQ(ReadFile(f.home.Path("G.LOG")), "new log");
    EXPECT_EQ(Names(f.home.Root()), (std::set<std::string>{"G.QVW", "G.LOG"}));
}

TEST(ReplaceTogether, AKillBeforeAnyRenameIsFinished) {
    Folder f;
    WriteFile(f.home.Path(".G.QVW.tmp-aaaaaa"), "new game");
    WriteFile(f.home.Path(".G.LOG.tmp-bbbbbb"), "new log");
    f.Marker(".G.QVW.tmp-aaaaaa\tG.QVW\n.G.LOG.tmp-bbbbbb\tG.LOG\n");
    f.Finish();
    EXPECT_EQ(ReadFile(f.home.Path("G.QVW")), "new game");
    EXPECT_EQ(ReadFile(f.home.Path("G.LOG")), "new log");
    EXPECT_EQ(Names(f.home.Root()), (std::set<std::string>{"G.QVW", "G.LOG"}));
}

// Without a marker the new files were never promised: the old pair stays, and the
// temporaries of the killed save (and of its marker) go.
TEST(ReplaceTogether, TemporariesWithoutAMarkerAreRemovedAndTheOldPairStays) {
    Folder f;
    WriteFile(f.home.Path(".G.QVW.tmp-aaaaaa"), "new game");
    WriteFile(f.home.Path(".G.LOG.tmp-bbbbbb"), "half a l");
    WriteFile(f.home.Path(".G.QVW.commit.tmp-cccccc"), ".G.QVW.tmp-aaaaaa\tG.Q");
    WriteFile(f.home.Path(".other.txt.tmp-dddddd"), "not ours");
    WriteFile(f.home.Path(".hidden"), "not ours");
    WriteFile(f.home.Path("notes.QVW.txt"), "not ours");
    f.Finish();
    EXPECT_EQ(ReadFile(f.home.Path("G.QVW")), "old game");
    EXPECT_EQ(ReadFile(f.home.Path("G.LOG")), "old log");
    EXPECT_EQ(Names(f.home.Root()),
              (std::set<std::string>{"G.QVW", "G.LOG", ".other.txt.tmp-dddddd", ".hidden", "notes.QVW.txt"}));
}

// A marker that names something other than a temporary beside its own file is not
// followed: nothing is renamed, the marker goes.
TEST(ReplaceTogether, AMarkerNamingOtherFilesIsNotFollowed) {
    Folder f;
    WriteFile(f.home.Path("keep.txt"), "keep");
    f.Marker("keep.txt\tG.QVW\n");
    f.Finish();
    f.Marker("../G.QVW\tG.LOG\n");
    f.Finish();
    EXPECT_EQ(ReadFile(f.home.Path("G.QVW")), "old game");
    EXPECT_EQ(ReadFile(f.home.Path("G.LOG")), "old log");
    EXPECT_EQ(ReadFile(f.home.Path("keep.txt")), "keep");
    EXPECT_EQ(Names(f.home.Root()), (std::set<std::string>{"G.QVW", "G.LOG", "keep.txt"}));
}

TEST(ReplaceTogether, AFailedWriteLeavesTheOldFilesAndNoTemporary) {
    Folder f;
    const std::string why =
        ReplaceTogether({{f.home.Path("G.QVW"), "new game"}, {f.home.Path("no/such/folder/G.LOG"), "new log"}});
    EXPECT_NE(why.find("cannot create a file beside"), std::string::npos) << why;
    EXPECT_EQ(ReadFile(f.home.Path("G.QVW")), "old game");
    EXPECT_EQ(Names(f.home.Root()), (std::set<std::string>{"G.QVW", "G.LOG"}));
}

}  // namespace
}  // namespace qv::test
