// quarvesk-cli: the game in a terminal, driven by commands on standard input or
// from a script file.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "cli/Console.h"
#include "cli/ConsoleShell.h"
#include "core/Game.h"
#include "core/Panel.h"
#include "core/ProgramFolder.h"
#include "core/Startup.h"
#include "savegame/SavedGames.h"
#include "turn/Commands.h"

namespace {

struct CliArgs {
    std::optional<uint32_t> seed;
    std::string script;
    std::string name;  // the captain's name the menu starts with
    bool sounds = false;
    std::vector<std::string> rest;
};

bool ParseArgs(int argc, char** argv, CliArgs& a) {
    for (int i = 1; i < argc; ++i) {
        std::string s = argv[i];
        if (s == "--seed" && i + 1 < argc) {
            try {
                a.seed = static_cast<uint32_t>(std::stoul(argv[++i]));
            } catch (const std::exception&) {
                std::cerr << "quarvesk-cli: --seed needs a whole number\n";
                return false;
            }
        } else if (s == "--script" && i + 1 < argc) {
            a.script = argv[++i];
        } else if (s == "--name" && i + 1 < argc) {
            a.name = argv[++i];
        } else if (s == "--sounds") {
            a.sounds = true;
        } else if (s == "--help") {
            std::cout << "usage: quarvesk-cli [--seed N] [--script FILE] [--name NAME] [--sounds] [/FAST ...]\n";
            return false;
        } else {
            a.rest.push_back(s);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CliArgs args;
    if (!ParseArgs(argc, argv, args)) return 2;
    qv::ConsoleShell shell(std::cout, args.sounds);
    qv::Game game(shell);
    game.ProgramFolder = qv::ProgramFolder(argv[0]);
    qv::StartupInputs in;
    in.options = qv::ParseCommandLine(qv::JoinCommandLine(args.rest));
    in.waveDevices = 1;  // the console "plays" a sound by naming it
    in.seed = args.seed;
    qv::Console console(game, shell, std::cout);
    std::ifstream file;
    if (!args.script.empty()) {
        file.open(args.script);
        if (!file) {
            std::cerr << "quarvesk-cli: cannot open " << args.script << "\n";
            return 2;
        }
    }
    std::istream& input = args.script.empty() ? std::cin : file;
    try {
        qv::StartupRules(game, in);
        qv::StartupDefaults(game);
        qv::InstallSavedGames(game);
        if (!args.name.empty()) game.st.PlayerName = args.name;
        qv::LoadCommandLineGame(game, in.options);
        // The command panel's first activation, as the windowed program runs it.
        qv::PanelActivateRules(game);
        qv::FirstPanelActivation(game);
        std::string line;
        while (std::getline(input, line))
            if (!console.Execute(line)) break;
    } catch (const qv::ProgramEnded&) {
    }
    std::cout.flush();
    return 0;
}
