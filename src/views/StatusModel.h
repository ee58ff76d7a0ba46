// What the status window shows that the rules must read back: the caption of its
// enemy light (the status panel starts it blinking when it has to change it to
// " CLOAKED SHIPS") and the colours of its six lights; with them whether the general
// report shows its upgrade marks.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

// One of the six lights: its back and caption colours, packed red + green*256 +
// blue*65536. A light is on exactly when its back is its on colour.
struct StatusLight {
    int32_t Back = 0;
    int32_t Caption = 0;
};

struct StatusModel {
    std::string EnemyLightCaption;
    StatusLight Lights[7];  // 1..6
    // The five upgrade marks of the general report (the last report hides them).
    bool UpgradeMarksVisible = true;
};

}  // namespace qv
