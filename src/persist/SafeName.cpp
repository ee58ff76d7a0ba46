/*
 * Codes and decodes names byte by byte, so that "A=B" is stored as "A%3DB" and comes back
 * unchanged.
 */
#include "persist/SafeName.h"

namespace qv {
namespace {

bool NeedsCode(unsigned char c) {
    return c < 32 || c == 127 || c == '%' || c == '[' || c == ']' || c == '=';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string SafeProfileName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : name) {
        // As a signed char, a byte above 127 would be negative and pass for a control character.
        const auto c = static_cast<unsigned char>(ch);
        if (!NeedsCode(c)) {
            out += ch;
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

std::string PlainProfileName(std::string_view stored) {
    std::string out;
    for (size_t i = 0; i < stored.size(); ++i) {
        // Both digits must lie inside the text, so a "%3" at the very end is copied as it is.
        if (stored[i] == '%' && i + 2 < stored.size() && HexValue(stored[i + 1]) >= 0 && HexValue(stored[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(stored[i + 1]) * 16 + HexValue(stored[i + 2]));
            // Steps over the digits, so "%2541" gives "%41" and is not decoded twice.
            i += 2;
        } else {
            out += stored[i];
        }
    }
    return out;
}

}  // namespace qv
