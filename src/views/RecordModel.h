// What the galactic record paints that the rules decide: the background of each
// quadrant cell (a long range scan highlights the cells it covered and marks the
// assimilating vessel's quadrant red).
#pragma once

#include <cstdint>

namespace qv {

enum class CellBack : uint8_t { Normal, Highlight, Red };

struct RecordModel {
    CellBack GalaxyBack[9][9] = {};
    // The cells show no values: a finished mission's record is wiped until the next
    // mission is set up.
    bool ValuesHidden = false;
    // The record blinks while a starbase calls for help.
    bool Blinking = false;
};

}  // namespace qv
