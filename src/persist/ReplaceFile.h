// Replacing a player's file whole: the new text goes to a temporary file beside it,
// which is then renamed over the old one, so a failure never leaves half a file.
#pragma once

#include <string>

namespace qv {

// Returns "" on success, otherwise what went wrong (the old file is then untouched
// and no temporary file is left behind).
std::string ReplaceFileText(const std::string& file, const std::string& text);

}  // namespace qv
