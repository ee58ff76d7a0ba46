// Sound effects by file name from the sounds folder, played only when the player
// wants sound and the machine has somewhere to play it.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

// Plays SoundsFolder + name without waiting; does nothing, silently, when sound is
// off or no output device was found at start-up.
void PlaySound(Game& g, const std::string& name);
// The red alert sound.
void RedAlert(Game& g);

}  // namespace qv
