// libFuzzer target: any bytes as the planets' message script, read through a whole
// visit: the ship enters a system of ten planets (each reading another section of
// the script), orbits three, lets the message timer run, hails, beams down, answers
// and leaves. Nothing may crash, and the ship's stores stay within their bounds.
#include "FuzzGame.h"
#include "planets/MessageScript.h"
#include "planets/SolarControl.h"
#include "planets/SolarSetup.h"

namespace {

class AnsweringShell : public qv::fuzz::QuietShell {
public:
    int ChooseResponse(const std::vector<std::string>& options) override { return options.empty() ? 0 : 1; }
};

struct Fixture {
    Fixture() : g(shell) {
        qv::fuzz::StartMission(g, 0, 5);
        folder = qv::fuzz::Scratch() + "/program";
        std::filesystem::create_directories(folder);
        // A system under the ship, ten planets of every kind of script section.
        qv::GameState& st = g.st;
        const int r = st.SectorRow, c = st.SectorCol;
        if (st.QuadStars == 0) {
            st.QuadStars = 1;
            st.Galaxy[st.QuadRow][st.QuadCol] += 1;
        } else {
            const qv::SolarSystem& old = st.SolarSystems[1][st.QuadRow][st.QuadCol];
            st.SectorMap[old.SectorRow][old.SectorCol] = qv::kEmpty;
        }
        qv::SolarSystem& sys = st.SolarSystems[1][st.QuadRow][st.QuadCol];
        sys.SectorRow = static_cast<int16_t>(r);
        sys.SectorCol = static_cast<int16_t>(c);
        sys.StarType = 2;
        sys.PlanetCount = 10;
        st.SectorMap[r][c] = qv::kStarSystem;
        mission = st;
        g.ProgramFolder = folder;
    }
    AnsweringShell shell;
    qv::Game g;
    qv::GameState mission;
    std::string folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Fixture f;
    qv::fuzz::WriteInput(f.folder + "/" + qv::kMessageFileName, data, size);
    qv::Game& g = f.g;
    g.st = f.mission;
    g.views.solar = qv::SolarModel{};
    // The planets' codes come from the input's first bytes, so every section is reached.
    qv::SolarSystem& sys = g.st.SolarSystems[1][g.st.QuadRow][g.st.QuadCol];
    for (int p = 1; p <= 10; ++p) {
        qv::Planet& planet = sys.Planets[p];
        const int pick = size > static_cast<size_t>(p) ? data[p] : p * 7;
        planet.Orbit = static_cast<int16_t>(100 * p);
        planet.Size = 2;
        planet.Class = static_cast<int16_t>(1 + p % 12);
        planet.Code = (pick % 64) * 1024 + 5 + (p % 4) * 256;
    }
    qv::EnterSolarSystem(g);
    qv::PressDisplay(g, 0);
    // Three of them visited keeps each input quick; the codes pick their sections.
    for (int p = 1; p <= 3; ++p) {
        qv::ScrollToPlanet(g, p);
        qv::OrbitPlanet(g);
        for (int t = 0; t < 6; ++t) qv::PlanetMessageTick(g);
        qv::HailPlanet(g);
        for (int t = 0; t < 3; ++t) qv::PlanetMessageTick(g);
        qv::BeamDown(g);
        qv::RespondToPlanet(g);
        qv::LeaveOrbit(g);
    }
    qv::ExitSolarSystem(g);
    const qv::GameState& st = g.st;
    if (st.Torpedoes < 0 || st.Torpedoes > st.MaxTorpedoes || st.Probes < 0 || st.Energy < 0) __builtin_trap();
    return 0;
}
