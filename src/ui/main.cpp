// quarvesk: the game's windows. Start-up runs in the command panel.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/CommandLine.h"
#include "core/Game.h"
#include "core/Messages.h"
#include "core/ProgramFolder.h"
#include "core/Startup.h"
#include "core/Windows.h"
#include "persist/Names.h"
#include "savegame/SavedGames.h"
#include "ui/FrmCommands.h"
#include "ui/FrmDifficulty.h"
#include "ui/FontWarmUp.h"
#include "ui/FrmMenu.h"
#include "ui/GameStyle.h"
#include "ui/Pictures.h"
#include "ui/QtShell.h"
#include "ui/SoundPlayer.h"
#include "ui/WindowSet.h"
#include "views/MissionScreens.h"

namespace {

struct UiArgs {
    std::optional<uint32_t> seed;
    bool quitAfterStart = false;
    std::vector<std::string> rest;
};

UiArgs ParseArgs(int argc, char** argv) {
    UiArgs a;
    for (int i = 1; i < argc; ++i) {
        std::string s = argv[i];
        if (s == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            unsigned long v = std::strtoul(argv[++i], &end, 10);
            if (end && *end == '\0') a.seed = static_cast<uint32_t>(v);
        } else if (s == "--quit-after-start") {
            a.quitAfterStart = true;
        } else {
            a.rest.push_back(s);
        }
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    qv::ui::FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.ApplicationReady();
    QApplication::setApplicationName("Quarvesk");
    QApplication::setStyle(new qv::ui::GameStyle(QApplication::style()));
    UiArgs args = ParseArgs(argc, argv);

    qv::ui::QtShell shell;
    qv::Game game(shell);
    game.ProgramFolder = qv::ProgramFolder(argv[0]);
    qv::StartupInputs in;
    in.options = qv::ParseCommandLine(qv::JoinCommandLine(args.rest));
    // The sound plugin loads once the panel is idle; until then its presence stands
    // for a device, and the real count follows the load.
    in.waveDevices = qv::ui::SoundPlayer::PluginPresent() ? 1 : 0;
    in.seed = args.seed;
    qv::StartupRules(game, in);
    qv::InstallSavedGames(game);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(qv::ui::ReadBitmap(game.st.PicturesFolder + "QUARVESK.BMP"))));

    qv::MissionScreens& screens = game.views.screens;
    qv::ui::WindowSet windows = qv::ui::CreateWindows(game, screens, in.options, shell);
    windows.commands->FillNameLists = [&] {
        qv::LoadCaptainNames(game, screens.Names);
        windows.menu->FillNames();
        // The difficulty window fills its list as it shows; until then it waits unmade.
        if (auto* difficulty = dynamic_cast<qv::ui::FrmDifficulty*>(shell.MadeWindow(qv::frmDifficulty)))
            difficulty->FillNames();
    };
    if (args.quitAfterStart) {
        // Measured start-up ends when the panel is shown and the program is idle.
        QObject::connect(windows.commands, &qv::ui::FrmCommands::StartupDone, [] {
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        });
    }
    // Sound comes in once the panel is first idle, so the first sound is not late
    // (a measured start-up ends before that).
    QObject::connect(windows.commands, &qv::ui::FrmCommands::StartupDone, [&] {
        // A program without its sounds or pictures plays on and says so, in the
        // output log and on the standard error.
        for (const std::string& line : qv::MissingMediaLines(game.st)) {
            std::fprintf(stderr, "quarvesk: %s\n", line.c_str());
            qv::PrintOutput(game, line);
        }
        if (args.quitAfterStart) return;
        QTimer::singleShot(0, [&] {
            qv::ui::SoundPlayer& sound = shell.Sound();
            sound.problem = [&](const std::string& line) { qv::PrintOutput(game, line); };
            const bool loaded = in.waveDevices > 0 && sound.Load();
            game.st.WaveDevices = static_cast<int16_t>(loaded ? sound.CountOutputDevices() : 0);
        });
    });
    windows.commands->Startup(in.options, args.quitAfterStart);
    const int rc = QApplication::exec();
    shell.DestroyWindows();  // while the game they show still exists
    return rc;
}
