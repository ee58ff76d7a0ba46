// libFuzzer target: any bytes as the alien race names, read at start-up the way the
// program reads them. The tables fill from the lines there are (the rest stay
// empty), and nothing else of start-up is harmed.
#include "FuzzGame.h"
#include "core/Constants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static qv::fuzz::QuietShell shell;
    const std::string folder = qv::fuzz::Scratch();
    qv::fuzz::WriteInput(folder + "/aliens.txt", data, size);
    qv::Game g(shell);
    g.ProgramFolder = folder;
    qv::LoadArrayConsts(g);
    // The first name is the file's first line, cut at its line end.
    const std::string_view bytes = qv::fuzz::Bytes(data, size);
    std::string first(bytes.substr(0, bytes.find('\n')));
    if (!first.empty() && first.back() == '\r') first.pop_back();
    if (g.tables.AlienNames[1] != first) __builtin_trap();
    return 0;
}
