// Reading the numbers players type into the ship's windows and commands.
#pragma once

#include <optional>
#include <string_view>

namespace qv {

// A plain decimal number with an optional sign ("5", "-2.5", ".5", " 3 "); anything
// else, the empty text included, is no number.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace qv
