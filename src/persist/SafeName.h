// A captain's name becomes the name of sections of the settings file and of the
// packed store, and a value in the list of names. Brackets, "=", line breaks and
// other control characters would break those lines, so they are kept as "%" and two
// hex digits ("%" itself too); every other name is stored exactly as typed.
#pragma once

#include <string>
#include <string_view>

namespace qv {

std::string SafeProfileName(std::string_view name);
// The name as typed, from its stored form; a "%" not followed by two hex digits is
// kept as it stands.
std::string PlainProfileName(std::string_view stored);

}  // namespace qv
