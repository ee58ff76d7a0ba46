// quarvesk-cli: the game in a terminal, driven by commands on standard input or
// from a script file.
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "cli/Autoplay.h"
#include "cli/Console.h"
#include "cli/ConsoleShell.h"
#include "cli/ConsoleStart.h"
#include "core/Game.h"
#include "core/ProgramFolder.h"
#include "core/Startup.h"

namespace {

// Words that no option claims collect in rest, in the order typed, and main hands them to the
// game's own command line parser; this is how /FAST gets through.
struct CliArgs {
    std::optional<uint32_t> seed;
    std::string script;
    std::string name;  // the captain's name the menu starts with
    bool sounds = false;
    int autoplay = 0;  // missions for the autoplayer to play
    std::vector<std::string> rest;
};

// False covers both a bad value and --help, so main ends with code 2 in either case. An option
// that needs a value but stands last on the line fails the i + 1 < argc test and falls through to
// rest.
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
        } else if (s == "--autoplay" && i + 1 < argc) {
            try {
                a.autoplay = std::stoi(argv[++i]);
            } catch (const std::exception&) {
                // Text that is no number, or a number too large for an int, becomes 0, so the
                // range test below refuses it with the same message as a typed 0 or -3.
                a.autoplay = 0;
            }
            if (a.autoplay < 1) {
                std::cerr << "quarvesk-cli: --autoplay needs a number of missions\n";
                return false;
            }
        } else if (s == "--sounds") {
            a.sounds = true;
        } else if (s == "--help") {
            std::cout << "usage: quarvesk-cli [--seed N] [--script FILE] [--name NAME] [--sounds] [--autoplay N] "
                         "[/FAST ...]\n";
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
    // Autoplay gets the seed and the folder, not the game built above, and returns before
    // StartConsoleGame runs. A true result becomes exit code 1, and without --seed the run uses
    // seed 1.
    if (args.autoplay > 0)
        return qv::Autoplay(args.autoplay, args.seed.value_or(1), game.ProgramFolder, std::cout) ? 1 : 0;
    std::istream& input = args.script.empty() ? std::cin : file;
    // The start stands inside the try with the commands, so a ProgramEnded from either is a normal
    // end with exit code 0, like the end of the input or Execute returning false.
    try {
        qv::StartConsoleGame(game, in, args.name);
        std::string line;
        while (std::getline(input, line))
            if (!console.Execute(line)) break;
    } catch (const qv::ProgramEnded&) {
    }
    std::cout.flush();
    return 0;
}
