// The message script read whole, the way a writer checks it before shipping: every
// section the solar systems name is there, every value fits the reader's buffer and
// can be read, every set and every message can be reached by some visit, waits and
// response codes stand where they act, gifts come once, and trades are paid for.
#pragma once

#include <string>
#include <vector>

namespace qv {

// What is wrong with the script at `path`, one line each; empty when sound.
// `sections` are the sections that must be there (see ScriptSectionsOf).
std::vector<std::string> CheckMessageFile(const std::string& path, const std::vector<std::string>& sections);

// The sections the planets of a solar systems file read, each once, in order.
std::vector<std::string> ScriptSectionsOf(const std::string& solarPath);

}  // namespace qv
