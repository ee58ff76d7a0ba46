// What the galactic record paints: per quadrant cell its code, the code's colour, the
// cell's background (a long range scan highlights the cells it covered and marks the
// assimilating vessel's quadrant red) and whether it is drawn sunken (the ship's own
// quadrant); the selected overlay tab; and the starbase alarm's blink.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

enum class CellBack : uint8_t { Normal, Highlight, Red };

// The overlay tabs below the grid.
enum class RecordTab : uint8_t { Starbase, Zoraki, Stars, Off };

struct RecordModel {
    CellBack GalaxyBack[9][9] = {};
    std::string Code[9][9];     // "" for a quadrant never scanned
    int CodeColour[9][9] = {};  // of the 16-colour palette
    bool Sunken[9][9] = {};
    bool Selected[9][9] = {};  // chosen for the target calculator
    RecordTab Tab = RecordTab::Starbase;
    // The starbase alarm blinks while a starbase calls for help; each tick flips it.
    bool Blinking = false;
    bool BlinkBright = false;
    // The cells show no codes: a finished mission's record is wiped until the next
    // mission is set up.
    bool ValuesHidden = false;
};

}  // namespace qv
