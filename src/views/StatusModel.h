// What the status window shows: which of its six lights are on, the caption of the
// enemy light (" CLOAKED SHIPS" starts it blinking), and the blink in progress.
// Lights are numbered 1 to 6 as the player reads them, top row first.
#pragma once

#include <string>

namespace qv {

struct StatusModel {
    bool LightOn[7] = {};
    std::string EnemyLightCaption;
    // The blink: the light it works on (0 = none), its tick count and the light's
    // state remembered at the first tick.
    int BlinkPanel = 0;
    int BlinkCount = 0;
    bool BlinkRemembered = false;
    // Set while the panel is being refreshed, so a refresh reached again from the
    // enemy starbase's check does not start over.
    bool Refreshing = false;
};

}  // namespace qv
