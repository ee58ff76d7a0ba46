// Writes the fuzzer's seed corpus into a folder: game files of each layout (the
// current one, version 10 and the old plain one) for missions of every kind.
#include <cstdio>
#include <fstream>
#include <string>

#include "FuzzGame.h"
#include "persist/Scramble.h"
#include "savegame/StateText.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_save_corpus FOLDER\n");
        return 2;
    }
    int written = 0;
    for (int type = 0; type <= 3; ++type) {
        qv::fuzz::QuietShell shell;
        qv::Game g(shell);
        qv::fuzz::StartMission(g, type, 2 + type * 2);
        for (int version : {11, 10, 0}) {
            const std::string text = qv::WriteStateText(g, version);
            const std::string name =
                std::string(argv[1]) + "/type" + std::to_string(type) + "-v" + std::to_string(version) + ".QVW";
            std::ofstream out(name, std::ios::binary | std::ios::trunc);
            out << (version == 0 ? text : qv::Scramble(text));
            if (!out) {
                std::fprintf(stderr, "make_save_corpus: cannot write %s\n", name.c_str());
                return 1;
            }
            ++written;
        }
    }
    std::printf("%d seed files in %s\n", written, argv[1]);
    return 0;
}
