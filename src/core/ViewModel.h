// Window-held state the rules write and the windows paint: the background of each
// quadrant cell of the galactic record (a long range scan highlights the cells it
// covered and marks the assimilating vessel's quadrant red), and whether the
// briefing show is running.
#pragma once

#include <cstdint>

namespace qv {

enum class CellBack : uint8_t { Normal, Highlight, Red };

struct ViewModel {
    CellBack GalaxyBack[9][9] = {};
    // The bonus level's briefing show is on the background window; turns wait.
    bool BriefingRunning = false;
};

}  // namespace qv
