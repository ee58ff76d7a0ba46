// The game file's disguise: every byte of the state text goes through one fixed
// substitution that is its own inverse, so the same step hides and restores it.
// The marks that tell a disguised game file from an old plain one live here too,
// beside the substitution they are written in.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// The substitute of one byte. No byte stands for itself, and printable characters,
// the carriage return and the line feed all become characters that are neither
// control characters, blanks nor double quotes, so a game file holds no line break.
unsigned char ScrambleByte(unsigned char c);
// Every byte of `text` through the substitution (applied twice, gives `text` back).
std::string Scramble(std::string_view text);

// The first line of a state text begins with one of these, the captain's name after it.
inline constexpr std::string_view kMarkVersion11 = "*WINV11* ";
inline constexpr std::string_view kMarkVersion10 = "*WIN#*";

// What the first bytes of a file say it is.
enum class SaveLayout { Plain, Version10, Scrambled };
// A file that does not start with the disguised signature is the old plain layout;
// one that does is version 10 when its fifth byte is version 10's own mark, and
// otherwise carries its version number in its first line.
SaveLayout LayoutOf(std::string_view fileBytes);

}  // namespace qv
