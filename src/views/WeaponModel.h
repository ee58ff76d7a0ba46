// What the phaser and torpedo windows hold: the target lists the player builds,
// the copies of the lists last fired, which entries are selected, and the state
// of the buttons the rules switch. The windows show this; the weapons fire it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// One phaser shot: the sector, what stood there when it was listed ("Z" and an
// enemy slot, "--", "ZB", "BG" or "??"), and its energy.
struct PhaserTarget {
    int16_t Row = 0, Col = 0;
    std::string Code = "--";
    int32_t Energy = 1;
    bool Selected = false;
};

struct PhaserWindow {
    std::vector<PhaserTarget> List;      // lstFire, in the order added
    std::vector<PhaserTarget> Previous;  // lstPrevious, the last list accepted
    int32_t Total = 0;                   // the "Total" label
    bool AutoTargetEnabled = false;
    bool SelectAllReadsSelect = true;  // "&Select All", else "Un&select All"
    bool KillEnabled = false, DisableEnabled = false, OtherEnabled = false;
};

// One torpedo: its target sector, its class and its distance from the ship.
struct TorpedoTarget {
    int16_t Row = 0, Col = 0;
    int16_t Class = 1;
    float Dist = 0;
    bool Selected = false;
};

struct TorpedoWindow {
    std::vector<TorpedoTarget> List;      // lstFire, kept sorted by its lines
    std::vector<TorpedoTarget> Previous;  // lstPrevious
    bool AutoTargetEnabled = false;
    bool SelectAllReadsSelect = true;
    bool SwitchClassVisible = false;
};

}  // namespace qv
