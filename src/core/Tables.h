// The fixed tables of the game, filled once at start-up and never saved with a
// mission: the ship systems' names, roman numerals, star types, energy extraction
// rates, planet colours and descriptions, and the alien race names of "aliens.txt".
// Arrays keep the game's index bases, as the record's do.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

constexpr int kAlienNamesMax = 255;

struct Tables {
    std::string SystemNames[9];            // 1..8, the order of SystemDamage
    std::string RomanNumerals[13];         // 1..12
    std::string StarTypes[8];              // 0..7
    float EnergyRates[4] = {};             // 0..3, days per 100 units
    int32_t PlanetColours[15] = {};        // 1..14, palette index by class
    std::string PlanetDescriptions[2][15]; // two lines by class 0..14
    std::string AlienNames[kAlienNamesMax + 1];  // 1..kAlienNamesMax
};

}  // namespace qv
