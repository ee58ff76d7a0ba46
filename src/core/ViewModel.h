// Window-held state the rules write and the windows paint: the background of each
// quadrant cell of the galactic record (a long range scan highlights the cells it
// covered and marks the assimilating vessel's quadrant red).
#pragma once

#include <cstdint>

namespace qv {

enum class CellBack : uint8_t { Normal, Highlight, Red };

struct ViewModel {
    CellBack GalaxyBack[9][9] = {};
};

}  // namespace qv
