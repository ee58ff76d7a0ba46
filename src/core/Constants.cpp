/*
 * Fills the lookup tables that stay in memory for the whole run, partly from literals in the code
 * and partly from a text file. LoadArrayConsts runs the literal loaders first and the file reader
 * last, all inside one guard. A fault in the file therefore costs only alien names, because
 * everything else is already in place.
 */
#include "core/Constants.h"

#include <filesystem>
#include <fstream>

#include "core/Errors.h"

namespace qv {
namespace {

void LoadSystemNames(Tables& t) {
    const char* names[] = {"Warp engines",   "Short range scanners", "Long range scanners", "Phaser control",
                           "Photon/Probe tubes", "Shield control",   "Damage control",      "Library computer"};
    // Systems are numbered from 1 and the literal list from 0, hence the shift by one; slot 0 is
    // not set here.
    for (int i = 1; i <= 8; ++i) t.SystemNames[i] = names[i - 1];
}

void LoadShieldColours(GameState& st) {
    const int32_t c[] = {RGB(255, 0, 0), RGB(255, 128, 0), RGB(255, 255, 0), RGB(0, 160, 0),
                         RGB(0, 0, 255), RGB(128, 0, 255), RGB(255, 0, 255)};
    for (int i = 1; i <= 7; ++i) st.ShieldColours[i] = c[i - 1];
}

void LoadRomanNumerals(Tables& t) {
    const char* r[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    for (int i = 1; i <= 12; ++i) t.RomanNumerals[i] = r[i - 1];
}

void LoadStarTypes(Tables& t) {
    const char* types[] = {"Yellow Sun",   "White Dwarf",        "Red Sun",   "Binary System",
                           "Binary System", "Neutron Star", "Flaring Yellow Sun", "Blue Giant"};
    // Unlike the tables counted from 1, star types start at 0, so index and list position agree.
    for (int i = 0; i <= 7; ++i) t.StarTypes[i] = types[i];
}

void LoadPlanetTables(Tables& t) {
    const float rates[] = {0.0f, 0.5f, 0.3f, 0.1f};
    for (int i = 0; i <= 3; ++i) t.EnergyRates[i] = rates[i];
    const int32_t colours[] = {14, 9, 2, 8, 4, 6, 6, 5, 5, 7, 12, 9, 9, 9};
    // Colours cover planet types 1 to 14 only. Type 0, the destroyed planet of the descriptions
    // below, gets none here.
    for (int i = 1; i <= 14; ++i) t.PlanetColours[i] = colours[i - 1];
    const char* lines[15][2] = {
        {"   This planet was", "   destroyed"},
        {"   Radiates heat from its", "   surface"},
        {"   Non-radiant planet", "   "},
        {"   Very high surface", "   temperature"},
        {"   Appears to be a captured", "   asteroid"},
        {"   This planet has a large", "   molten core"},
        {"   This planet is very young", "   (less than a billion yrs)"},
        {"   Desert planet", "   "},
        {"   Geologically active", "   "},
        {"   A small, young planet", "   "},
        {"   This planet seems to be", "   a captured moon"},
        {"   Red planet, Carbon", "   Dioxide atmosphere"},
        {"   Geologically inactive", "   similar to Earth"},
        {"   Geologically active", "   similar to Earth"},
        {"   Water covered planet", "   "},
    };
    // The first index picks the upper or lower text line and the second the planet type: [1][7] is
    // the blank second line of the desert planet.
    for (int c = 0; c <= 14; ++c) {
        t.PlanetDescriptions[0][c] = lines[c][0];
        t.PlanetDescriptions[1][c] = lines[c][1];
    }
}

void LoadNames(GameState& st) {
    st.GameTitle = "Quarvesk";
    st.AssimilatorName = "BadGuy";
    st.EnemyName = "Zoraki";
}

// One name per line, whole, commas and quotes included; blank lines count.
void ReadAlienNames(Tables& tables, const std::string& path) {
    // Old names are cleared before the file is checked, so after a failure the table holds empty
    // strings rather than stale names.
    for (auto& n : tables.AlienNames) n.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) throw RunError(kErrFileNotFound, path);
    // A folder called aliens.txt passes the existence test, so it is turned away here before the
    // stream tries to open it.
    if (!std::filesystem::is_regular_file(path, ec)) throw RunError(kErrPathAccess, path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RunError(kErrPathAccess, path);
    std::string line;
    int i = 0;
    while (std::getline(in, line)) {
        // The stream is binary, so a line ended by carriage return and line feed still carries the
        // carriage return, which would otherwise become part of the name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The count goes up before the test, so names fill slots 1 to kAlienNamesMax and the first
        // line of the file lands in slot 1.
        if (++i > kAlienNamesMax) break;  // lines beyond the table are ignored
        tables.AlienNames[i] = line;
    }
}

}  // namespace

std::string InFolder(const std::string& folder, const std::string& name) {
    // An empty folder gives the bare name, which the system resolves against the current
    // directory; adding a separator would point at the root instead.
    if (folder.empty()) return name;
    char last = folder.back();
    return (last == '/' || last == '\\') ? folder + name : folder + "/" + name;
}

void LoadArrayConsts(Game& g) {
    GameState& st = g.st;
    const std::string aliens = InFolder(g.ProgramFolder, "aliens.txt");
    // Whatever fails while the tables fill, the report names the aliens file.
    Guarded(
        g, "QVMAIN : LoadArrayConsts",
        [&](std::string& step) {
            step = aliens + " 0";
            LoadSystemNames(g.tables);
            LoadShieldColours(st);
            LoadRomanNumerals(g.tables);
            LoadStarTypes(g.tables);
            LoadPlanetTables(g.tables);
            LoadNames(st);
            ReadAlienNames(g.tables, aliens);
        });
}

}  // namespace qv
