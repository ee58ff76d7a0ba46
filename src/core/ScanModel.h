// What the short range scan window shows, kept in the rules so the weapons can read
// the player's marks: one icon per sector, the marks on the cells, and where the
// shield ring stands.
#pragma once

#include <cstdint>

namespace qv {

struct ScanModel {
    int16_t Icon[9][9] = {};     // icon cell of each sector, [row][col] 1..8
    bool Marked[9][9] = {};      // the player's target marks
};

}  // namespace qv
