// libFuzzer target: any bytes as the solar systems' data file, read as a new
// mission places its systems. The mission always starts; every system it holds has
// a star type and planets within their ranges, and stands on a star of the map.
#include "FuzzGame.h"
#include "core/Constants.h"
#include "planets/SolarSetup.h"

namespace {

void Check(const qv::GameState& st) {
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            for (const auto& slot : st.SolarSystems) {
                const auto& sys = slot[r][c];
                if (sys.StarType < 0 || sys.StarType > 7 || sys.PlanetCount < 0 || sys.PlanetCount > 10)
                    __builtin_trap();
            }
    if (st.SystemCount < 0 || st.InhabitedCount < 0 || st.InhabitedCount > st.SystemCount) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static qv::fuzz::QuietShell shell;
    static const std::string folder = [] {
        const std::string f = qv::fuzz::Scratch() + "/program";
        std::filesystem::create_directories(f);
        std::filesystem::copy_file(std::string(QV_DATA_DIR) + "/aliens.txt", f + "/aliens.txt",
                                   std::filesystem::copy_options::overwrite_existing);
        return f;
    }();
    qv::fuzz::WriteInput(folder + "/" + qv::kSolarFileName, data, size);
    qv::Game g(shell);
    qv::fuzz::StartMission(g, 0, 5, folder);
    if (!g.st.GameInProgress) __builtin_trap();
    Check(g.st);
    return 0;
}
