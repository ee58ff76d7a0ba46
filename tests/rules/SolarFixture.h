// A solar system in the ship's quadrant and a message script of the test's own: the
// ship stands on the star of a three-planet system at (4,5) of quadrant (4,4), ready
// to enter it, and the script is written to a program folder of the test.
#pragma once

#include <string>

#include "support/TempHome.h"
#include "planets/MessageScript.h"
#include "planets/SolarControl.h"
#include "planets/SolarSetup.h"
#include "support/ShipFixture.h"

namespace qv::test {

// A planet code from its fields.
inline int32_t PlanetCode(int alien, int energy, int help, int script, int life) {
    return alien + energy * 256 + help * 1024 + script * 4096 + life * 16384;
}

class SolarVisitTest : public ShipTest {
protected:
    SolarVisitTest() {
        g.ProgramFolder = home.Path("prog");
        std::filesystem::create_directories(g.ProgramFolder);
        AddStarSystem(4, 5, "Tessaly");
        SolarSystem& s = System();
        s.StarType = 2;
        s.PlanetCount = 3;
        SetPlanet(1, 200, 1, 0, PlanetCode(0, 3, 0, 0, 0), 1);       // lifeless, rich in energy
        SetPlanet(2, 400, 2, 1, PlanetCode(5, 2, 2, 1, 2), 12);      // inhabited, help 2: "10 01 10"
        SetPlanet(3, 600, 3, 2, PlanetCode(0, 0, 0, 3, 1), 9);       // plain life, habitable: "01 11 00"
        // The ship on the star, as a move leaves it.
        g.st.SectorMap[4][4] = kEmpty;
        g.st.SectorRow = 4;
        g.st.SectorCol = 5;
    }

    SolarSystem& System() { return g.st.SolarSystems[1][4][4]; }
    void SetPlanet(int n, int orbit, int size, int moons, int32_t code, int cls) {
        Planet& p = System().Planets[n];
        p.Orbit = static_cast<int16_t>(orbit);
        p.Size = static_cast<int16_t>(size);
        p.Moons = static_cast<int16_t>(moons);
        p.Code = code;
        p.Class = static_cast<int16_t>(cls);
    }

    void Script(const std::string& text) { WriteFile(g.ProgramFolder + "/MESSAGE.TXT", text); }

    // Enters the system and orbits planet n.
    void EnterAndOrbit(int n) {
        EnterSolarSystem(g);
        PressDisplay(g, kPlanetInfo);
        ScrollToPlanet(g, n);
        OrbitPlanet(g);
        shell.messages.clear();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) PlanetMessageTick(g);
    }
    SolarModel& M() { return g.views.solar; }
};

}  // namespace qv::test
