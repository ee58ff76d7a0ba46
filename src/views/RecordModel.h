// What the galactic record paints that the rules decide: the background of each
// quadrant cell (a long range scan highlights the cells it covered and marks the
// assimilating vessel's quadrant red).
#pragma once

#include <cstdint>

namespace qv {

enum class CellBack : uint8_t { Normal, Highlight, Red };

struct RecordModel {
    CellBack GalaxyBack[9][9] = {};
};

}  // namespace qv
