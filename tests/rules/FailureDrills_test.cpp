// Failure drills: the program meets a data folder it cannot read and a settings
// folder it may not write. Each time the player is told clearly, the program goes
// on, and no file is harmed. (The saves' drills, a kill and a full disk, are in
// SaveInterrupted_test.cpp; missing SOUNDS and PICTURES folders are drilled on the
// real program by tests/drills/missing_media.sh.)
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/Startup.h"
#include "mission/MenuRules.h"
#include "persist/Names.h"
#include "persist/UserFolders.h"
#include "support/ScriptedShell.h"
#include "support/TempHome.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

bool AnyMessageHas(const ScriptedShell& shell, const std::string& part) {
    for (const auto& m : shell.messages)
        if (m.text.find(part) != std::string::npos) return true;
    return false;
}

// Every data file stands in the folder but none can be read as a file: start-up
// reports the aliens file, a new mission reports the solar systems, and the mission
// is played all the same.
TEST(FailureDrills, AnUnreadableDataFolderIsReportedAndTheMissionGoesOn) {
    TempHome home;
    const std::string folder = home.Path("program");
    for (const char* name : {"aliens.txt", "SOLARSYS.TXT", "MESSAGE.TXT"}) fs::create_directories(folder + "/" + name);
    ScriptedShell shell;
    shell.answers = {kIgnore, kIgnore, kIgnore, kIgnore};
    Game g(shell);
    g.ProgramFolder = folder;
    StartupInputs in;
    in.seed = 3;
    in.waveDevices = 1;
    StartupRules(g, in);
    StartupDefaults(g);
    EXPECT_TRUE(AnyMessageHas(shell, "QVMAIN : LoadArrayConsts"));
    shell.messages.clear();
    NewGameChoice c;
    c.Name = "Tavish";
    c.MissionType = 0;
    c.Skill = 3;
    c.Length = 1;
    c.Upgrades = true;
    EXPECT_TRUE(NewGamePressed(g, g.views.screens, c));
    EXPECT_TRUE(AnyMessageHas(shell, "QVMAIN : SetupSolarSystems"));
    EXPECT_TRUE(g.st.GameInProgress);
    for (const char* name : {"aliens.txt", "SOLARSYS.TXT", "MESSAGE.TXT"})
        EXPECT_TRUE(fs::is_directory(folder + "/" + name)) << name;
}

// A settings folder the player may not write (checked in a child process that runs
// as an ordinary user, since the superuser writes anywhere): the settings still
// read, a write says it was refused, and the file keeps every byte.
TEST(FailureDrills, AReadOnlySettingsFolderRefusesWritesAndSaysSo) {
    TempHome home;
    const std::string file = SettingsFile();
    const std::string before = "[General]\r\nSound=True\r\n[Names]\r\nNumber=1\r\nName1=Tavish\r\n";
    WriteFile(file, before);
    const std::string folder = fs::path(file).parent_path().string();
    for (fs::path p = folder; p.string().size() >= home.Root().size(); p = p.parent_path()) ::chmod(p.c_str(), 0755);
    ::chmod(file.c_str(), 0644);
    ::chmod(folder.c_str(), 0555);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        ScriptedShell shell;
        Game g(shell);
        CaptainNames names;
        LoadCaptainNames(g, names);
        if (names.Menu != std::vector<std::string>{"Tavish"}) _exit(4);
        const bool written = WriteSetting(g, "General", "Sound", "False");
        const bool told =
            !shell.messages.empty() && shell.messages[0].text.find("was not changed") != std::string::npos;
        _exit(!written && told && ReadSetting("General", "Sound") == "True" ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(file), before);
    for (const auto& e : fs::directory_iterator(folder)) EXPECT_EQ(e.path().filename(), "QUARVESK.INI");
}

}  // namespace
}  // namespace qv::test
