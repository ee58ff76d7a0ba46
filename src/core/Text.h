// Numbers and texts written the way the game's messages write them: the blank-led
// number form, the trimmed form, the fixed formats, rounding with halves to the even
// neighbour, the integer part, and the two-character line break of message texts.
// Every message is built with these so its characters come out the same everywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The line break placed between the lines of a message: character 10, then 13.
inline const std::string kNewLine = std::string("\n\r");

// Blank-led form: one blank before a number that is 0 or more, the minus sign
// otherwise; fractions lose the zero before the point (" .5", "-.25").
std::string Str(long long n);
std::string Str(double v);
// Whole numbers of the record's sizes take the whole-number form, never a guess.
inline std::string Str(int n) { return Str(static_cast<long long>(n)); }
// Single-precision values print with at most 7 significant digits.
std::string StrSingle(float v);
// The same without the leading blank.
std::string Trim(long long n);
std::string Trim(double v);
inline std::string Trim(int n) { return Trim(static_cast<long long>(n)); }
std::string TrimSingle(float v);

// Fixed formats: Fixed(v, 2) is "0.00", Fixed(v, 0) is "0".
std::string Fixed(double v, int decimals);
// "0.0%": the value times 100 with one decimal and a percent sign.
std::string Percent1(double v);
// "000": at least three digits, zero padded.
std::string Padded3(long long n);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundEven(double v);
long long RoundEvenInt(double v);
// Integer part: rounded down towards minus infinity (Int(-0.2) == -1).
long long Int(double v);

// Text helpers.
std::string TrimBlanks(std::string_view s);
std::string Upper(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Replaces every occurrence of `from` (one character) by `to`.
std::string ReplaceChar(std::string_view s, char from, std::string_view to);
// Puts `with` in place of every kNewLine (the front ends' own line break).
std::string ReplaceNewLines(std::string_view text, std::string_view with);
// Joins lines with kNewLine.
std::string JoinLines(std::initializer_list<std::string_view> lines);

}  // namespace qv
