// The fixed tables filled once at start-up: system names, shield ring colours,
// roman numerals, star types, refuelling rates, planet colours and descriptions,
// the names used in messages, and the alien race names read from "aliens.txt".
#pragma once

#include "core/Game.h"

namespace qv {

// Fills the tables; a missing or unreadable "aliens.txt" is reported and start-up
// goes on with the names read so far.
void LoadArrayConsts(Game& g);

// Red, green and blue packed as the game stores colours: red + green*256 + blue*65536.
constexpr int32_t RGB(int r, int g, int b) { return r + g * 256 + b * 65536; }

// Path of a file in a folder, adding the separator when the folder lacks one.
std::string InFolder(const std::string& folder, const std::string& name);

}  // namespace qv
