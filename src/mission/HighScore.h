// The high-score posting: who qualifies, the code that lets the keeper of the list
// check a result, and the file HISCORE.TXT on the player's desktop.
//
// The code is two numbers of 24 bits, each written as five characters of our own
// 32-character alphabet (most significant first), joined by ":".
//   first:  minute (6 bits) | hour (5) | day of month (5) | month (4) | check (4)
//   second: skill (5) | length (4) | assimilating ships destroyed (4, at most 15)
//           | mission type (2) | completed (1) | name (8), then exclusive-or'ed with
//           the first number times 40503 (kept to 24 bits)
// The name's byte is its length plus the sum of its character codes, modulo 256;
// the check is the sum of every other field, modulo 16.
#pragma once

#include <optional>
#include <string>

#include "core/Game.h"

namespace qv {

struct HighScoreInputs {
    int Minute = 0, Hour = 0, Day = 1, Month = 1;
    int Skill = 1, Length = 1, AssimilatorsDestroyed = 0, MissionType = 0;
    bool Completed = false;
    int NameByte = 0;
};

// The name's share of the code: (length + sum of its character codes) mod 256.
int NameByteOf(const std::string& name);
std::string HighScoreCode(const HighScoreInputs& in);
// The inputs a code was made from (with the name as its byte); nothing when the
// code is malformed or its check does not hold.
std::optional<HighScoreInputs> DecodeHighScore(const std::string& code);

// Whether the captain may post: not in debug mode, at least one assimilating ship
// destroyed, and not a Practice mission.
bool QualifiesForHighScore(const GameState& st);

// What the posting left for the report: the code ("" when the player cancelled).
struct HighScorePosting {
    bool Qualified = false;
    std::string Code;
};
// Asks for the name and a comment, makes the code from the clock and the mission,
// and writes HISCORE.TXT; a folder that cannot be written loses only the posting,
// with a message saying so.
HighScorePosting PostHighScore(Game& g, bool completed);

}  // namespace qv
