// The state text: the mission record written as lines of the saved game's layouts,
// and read back. Reading fills a record it is given and checks each value against
// its field's type as it goes; a text that ends early, holds a word where a number
// belongs or a number too large for its field stops with a StateTextError that says
// which line.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"

namespace qv {

struct StateTextError : std::runtime_error {
    StateTextError(int number, const std::string& text) : std::runtime_error(text), number(number) {}
    int number;  // the error number the report shows
};

// What a state text holds beyond the record: the old layout's captain's name and
// ship system names.
struct StateTextExtras {
    std::string oldCaptainName;
    std::vector<std::string> systemNames;  // 1..8 when read (index 0 unused)
};

// The state text of a version: 11 is what the game saves; 10 and 0 are the older
// layouts, written only to make files of those kinds (the tests' and the fuzzer's).
std::string WriteStateText(const Game& g, int version);

// Reads a state text of version 11, 10 or 0 into `g.st`, field by field as the
// layout lists them. Group 10, the upgrade counts, is re-applied upgrade by upgrade
// as the game fits a ship (`ApplyUpgrade`); the capacities read later override what
// that computed.
void ReadStateText(Game& g, std::string_view text, int version, StateTextExtras& extras);

// The version number a disguised game file's first line carries (positions 6 and 7);
// -1 when there are no two digits there.
int VersionOfFirstLine(std::string_view stateText);

}  // namespace qv
