// quarvesk: the game's windows. Start-up runs in the command panel.
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/CommandLine.h"
#include "core/Game.h"
#include "core/ProgramFolder.h"
#include "core/Startup.h"
#include "persist/Names.h"
#include "savegame/SavedGames.h"
#include "ui/FrmCommands.h"
#include "ui/FrmDifficulty.h"
#include "ui/FrmMenu.h"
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
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarvesk");
    UiArgs args = ParseArgs(argc, argv);

    qv::ui::QtShell shell;
    qv::Game game(shell);
    game.ProgramFolder = qv::ProgramFolder(argv[0]);
    qv::StartupInputs in;
    in.options = qv::ParseCommandLine(qv::JoinCommandLine(args.rest));
    in.waveDevices = qv::ui::SoundPlayer::CountOutputDevices();
    in.seed = args.seed;
    qv::StartupRules(game, in);
    qv::InstallSavedGames(game);
    QApplication::setWindowIcon(QIcon(QString::fromStdString(game.st.PicturesFolder + "QUARVESK.BMP")));

    qv::MissionScreens& screens = game.views.screens;
    qv::ui::WindowSet windows = qv::ui::CreateWindows(game, screens, in.options, shell);
    windows.commands->FillNameLists = [&] {
        qv::LoadCaptainNames(game, screens.Names);
        windows.menu->FillNames();
        windows.difficulty->FillNames();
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
    windows.commands->Startup(in.options, args.quitAfterStart);
    const int rc = QApplication::exec();
    shell.DestroyWindows();  // while the game they show still exists
    return rc;
}
