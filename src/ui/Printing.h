// The print support, loaded from its plugin the first time the player prints.
#pragma once

#include "core/Game.h"
#include "ui/Backends.h"

namespace qv::ui {

// The printer back end, loaded on the first call; nullptr when the plugin is
// missing, and then the output log says once why printing is off.
PrintBackend* Printer(Game& g);

}  // namespace qv::ui
