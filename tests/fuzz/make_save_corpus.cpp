// Writes fuzzer seeds into a folder, all of them files the game itself makes:
//   make_save_corpus FOLDER           game files of each layout (the current one,
//                                     version 10 and the old plain one) for missions
//                                     of every kind
//   make_save_corpus FOLDER log       the log files of those missions, played a little
//   make_save_corpus FOLDER settings  settings files as the game writes them
#include <cstdio>
#include <fstream>
#include <string>

#include "FuzzGame.h"
#include "core/Messages.h"
#include "core/Text.h"
#include "persist/Profile.h"
#include "persist/Scramble.h"
#include "savegame/SaveGame.h"
#include "savegame/StateText.h"

namespace {

bool Write(const std::string& name, const std::string& text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << text;
    if (out) return true;
    std::fprintf(stderr, "make_save_corpus: cannot write %s\n", name.c_str());
    return false;
}

int Saves(const std::string& folder, bool logs) {
    int written = 0;
    for (int type = 0; type <= 3; ++type) {
        qv::fuzz::QuietShell shell;
        qv::Game g(shell);
        qv::fuzz::StartMission(g, type, 2 + type * 2);
        const std::string stem = folder + "/type" + std::to_string(type);
        if (logs) {
            qv::PrintOutput(g, "Stardate " + std::to_string(3000 + type) + ": the log of a short mission");
            qv::PrintOutput(g, std::string("a line with the messages' own break") + qv::kNewLine + "inside");
            if (!Write(stem + ".LOG", qv::LogFileText(g))) return -1;
            ++written;
            continue;
        }
        for (int version : {11, 10, 0}) {
            const std::string text = qv::WriteStateText(g, version);
            if (!Write(stem + "-v" + std::to_string(version) + ".QVW", version == 0 ? text : qv::Scramble(text)))
                return -1;
            ++written;
        }
    }
    return written;
}

int Settings(const std::string& folder) {
    const std::string file = folder + "/QUARVESK.INI";
    const char* entries[][3] = {{"General", "Sound", "True"},     {"General", "Color", "8421376"},
                                {"Names", "Number", "2"},         {"Names", "Name1", "Tavish"},
                                {"Names", "Name2", "Odile Marr"}, {"Tavish", "GoodPlayer", "3"},
                                {"Debug", "AccessCode", "1234"}};
    for (const auto& e : entries)
        if (!qv::WritePrivateProfileString(e[0], e[1], e[2], file).empty()) return -1;
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = argc == 3 ? argv[2] : "";
    if (argc < 2 || argc > 3 || (argc == 3 && kind != "log" && kind != "settings")) {
        std::fprintf(stderr, "usage: make_save_corpus FOLDER [log|settings]\n");
        return 2;
    }
    const int written = kind == "settings" ? Settings(argv[1]) : Saves(argv[1], kind == "log");
    if (written < 0) return 1;
    std::printf("%d seed files in %s\n", written, argv[1]);
    return 0;
}
