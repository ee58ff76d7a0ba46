/*
 * Tests a loaded GameState field by field against the ranges that its indexes, sectors and packed
 * digits may take. The checks do not stop at a fault: they all run and report to one Problem,
 * which keeps the first message. Since later checks run on a record already known to be bad, loops
 * that take a bound from the record need a limit of their own. The record is only read, never
 * repaired.
 */
#include "savegame/LoadChecks.h"

#include <cmath>

namespace qv {
namespace {

// Holds a reference to the caller's text, so that string must outlive it. Only the first message
// is stored, which makes the order of the checks decide what gets reported.
struct Problem {
    std::string& text;
    bool Add(const std::string& what) {
        if (text.empty()) text = what;
        return false;
    }
};

std::string At(const char* name, int i) {
    return std::string(name) + "[" + std::to_string(i) + "]";
}
std::string At(const char* name, int i, int j) {
    return At(name, i) + "[" + std::to_string(j) + "]";
}

bool In(long long v, long long lo, long long hi) {
    return v >= lo && v <= hi;
}

// A galaxy value: hundreds enemies 0..9, tens the starbase 0..3, units systems 0..4.
bool GalaxyValue(int v) {
    // 324 passes as 3 enemies, starbase digit 2 and 4 systems; 340 fails on its tens digit and 325
    // on its units.
    return In(v, 0, 999) && v / 10 % 10 <= 3 && v % 10 <= 4;
}

}  // namespace

std::string CheckLoadedRecord(const GameState& st) {
    std::string text;
    Problem p{text};
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            if (!In(st.SectorMap[r][c], kEmpty, kAssimilator)) p.Add(At("SectorMap", r, c) + " is no map code");
            if (!GalaxyValue(st.Galaxy[r][c])) p.Add(At("Galaxy", r, c) + " is no galaxy value");
            // -1 is accepted here besides the galaxy values, unlike in Galaxy itself.
            if (st.KnownGalaxy[r][c] != -1 && !GalaxyValue(st.KnownGalaxy[r][c]))
                p.Add(At("KnownGalaxy", r, c) + " is no galaxy value");
            if (st.CloakedShips[r][c] < 0) p.Add(At("CloakedShips", r, c) + " is below 0");
        }
    // Fields with plain limits, both ends included: a SkillLevel of 20 passes, and 21 gives
    // "SkillLevel = 21 is out of range". A lower limit of 0 or -1 admits a value that names no
    // quadrant or system, whereas the ship's own position must lie within 1..8.
    const struct {
        const char* name;
        int16_t value;
        int lo, hi;
    } singles[] = {
        {"QuadRow", st.QuadRow, 1, 8},
        {"QuadCol", st.QuadCol, 1, 8},
        {"SectorRow", st.SectorRow, 1, 8},
        {"SectorCol", st.SectorCol, 1, 8},
        {"LastQuadRow", st.LastQuadRow, 0, 8},
        {"LastQuadCol", st.LastQuadCol, 0, 8},
        {"PrevQuadRow", st.PrevQuadRow, 0, 8},
        {"PrevQuadCol", st.PrevQuadCol, 0, 8},
        {"QuadEnemyCount", st.QuadEnemyCount, 0, 10},
        {"QuadStarbase", st.QuadStarbase, 0, 3},
        {"StarbaseCount", st.StarbaseCount, 0, 3},
        {"MissionType", st.MissionType, 0, 3},
        {"SkillLevel", st.SkillLevel, 1, 20},
        {"GameLength", st.GameLength, 1, 9},
        {"RepairSystem", st.RepairSystem, -1, 8},
        {"TorpedoClass", st.TorpedoClass, 0, 9},
        {"SensorRange", st.SensorRange, 0, 9},
        {"DockedEnemies", st.DockedEnemies, 0, 6},
    };
    for (const auto& s : singles)
        if (!In(s.value, s.lo, s.hi)) p.Add(std::string(s.name) + " = " + std::to_string(s.value) + " is out of range");
    // The test for a finite number is needed because NaN compares false with everything and would
    // slip through both range tests.
    if (!std::isfinite(st.TechLevel) || st.TechLevel < 1 || st.TechLevel > 9) p.Add("TechLevel is out of range");
    // Zero passes for a sector throughout these tables, so an unused row filled with zeros is no
    // fault.
    for (int s = 1; s <= 10; ++s)
        for (int f = 1; f <= 2; ++f)
            if (!In(st.QuadEnemies[s][f], 0, 8)) p.Add(At("QuadEnemies", s, f) + " is no sector");
    for (int s = 1; s <= 5; ++s)
        for (int f = 1; f <= 2; ++f)
            if (!In(st.QuadCloaked[s][f], 0, 8)) p.Add(At("QuadCloaked", s, f) + " is no sector");
    for (int b = 0; b <= 3; ++b) {
        for (int f = 1; f <= 2; ++f) {
            if (!In(st.StarbaseSectors[b][f], 0, 8)) p.Add(At("StarbaseSectors", b, f) + " is no sector");
            if (!In(st.StarbaseTable[b][f], 0, 8)) p.Add(At("StarbaseTable", b, f) + " is no quadrant");
        }
    }
    for (int i = 1; i <= 4; ++i) {
        // The first two elements may hold any negative 16-bit value, while the third and fourth
        // start at 0.
        if (!In(st.AssimilatorPos[i], i <= 2 ? -32768 : 0, 8)) p.Add(At("AssimilatorPos", i) + " is out of range");
        if (!In(st.EnemyBase[i], 0, 8)) p.Add(At("EnemyBase", i) + " is out of range");
    }
    for (int k = 1; k <= 5; ++k)
        if (!In(st.UpgradeCounts[k], 0, 9)) p.Add(At("UpgradeCounts", k) + " is out of range");
    // Only the systems counted by the units digit of Galaxy are checked. The limit of 4 keeps the
    // index in range when that digit is itself wrong: a value of 19 was reported above, yet the
    // loop still gets here and would otherwise go on to 9.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
            for (int s = 1; s <= st.Galaxy[r][c] % 10 && s <= 4; ++s) {
                const SolarSystem& sys = st.SolarSystems[s][r][c];
                const std::string where = "the solar system " + std::to_string(s) + " of quadrant " +
                                          std::to_string(r) + "," + std::to_string(c);
                if (!In(sys.PlanetCount, 0, 10) || !In(sys.StarType, 0, 7) || !In(sys.SectorRow, 0, 8) ||
                    !In(sys.SectorCol, 0, 8))
                    p.Add(where + " is out of range");
                // All ten planet places are tested whatever PlanetCount says. A negative Code must
                // not pass, because the remainders that unpack it would be negative too: -5 % 256
                // is -5.
                for (int pl = 1; pl <= 10; ++pl)
                    if (!In(sys.Planets[pl].Class, 0, 14) || sys.Planets[pl].Code < 0)
                        p.Add("a planet of " + where + " is out of range");
            }
    return text;
}

}  // namespace qv
