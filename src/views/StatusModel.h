// What the status window shows that the rules must read back: the caption of its
// enemy light. The status panel starts the light blinking when it has to change it
// to " CLOAKED SHIPS".
#pragma once

#include <string>

namespace qv {

struct StatusModel {
    std::string EnemyLightCaption;
};

}  // namespace qv
