#include "persist/Scramble.h"

#include <array>

namespace qv {
namespace {

// Pairs every byte with another. The 97 characters a state text is made of pair
// with high characters that are safe in one-line values; the remaining control
// characters pair with the remaining high ones. Each pair crosses from low to high,
// so no byte is its own substitute, and the table is an involution by construction.
constexpr std::array<unsigned char, 256> BuildTable() {
    std::array<unsigned char, 256> t{};
    unsigned char text[97] = {};
    int n = 0;
    text[n++] = 10;
    text[n++] = 13;
    for (int c = 32; c <= 126; ++c) text[n++] = static_cast<unsigned char>(c);
    // Safe partners: 161..255 and two printable characters of the 128..159 block.
    unsigned char safe[97] = {};
    int m = 0;
    for (int c = 161; c <= 255; ++c) safe[m++] = static_cast<unsigned char>(c);
    safe[m++] = 0x80;
    safe[m++] = 0x82;
    // A fixed shuffle of the partners: step through them 37 at a time (37 and 97
    // share no factor, so every partner is taken once).
    for (int i = 0; i < 97; ++i) {
        const unsigned char a = text[i], b = safe[(i * 37 + 11) % 97];
        t[a] = b;
        t[b] = a;
    }
    unsigned char low[31] = {}, high[31] = {};
    int nl = 0, nh = 0;
    for (int c = 0; c < 32; ++c)
        if (c != 10 && c != 13) low[nl++] = static_cast<unsigned char>(c);
    low[nl++] = 127;
    for (int c = 128; c <= 160; ++c)
        if (c != 0x80 && c != 0x82) high[nh++] = static_cast<unsigned char>(c);
    for (int i = 0; i < 31; ++i) {
        const unsigned char a = low[i], b = high[(i * 7 + 3) % 31];
        t[a] = b;
        t[b] = a;
    }
    return t;
}

constexpr std::array<unsigned char, 256> kTable = BuildTable();

constexpr bool IsInvolutionWithoutFixedPoints() {
    for (int c = 0; c < 256; ++c)
        if (kTable[kTable[c]] != c || kTable[c] == c) return false;
    return true;
}
static_assert(IsInvolutionWithoutFixedPoints(), "the substitution must undo itself and move every byte");

}  // namespace

unsigned char ScrambleByte(unsigned char c) { return kTable[c]; }

std::string Scramble(std::string_view text) {
    std::string r(text);
    for (char& c : r) c = static_cast<char>(kTable[static_cast<unsigned char>(c)]);
    return r;
}

SaveLayout LayoutOf(std::string_view bytes) {
    const std::string signature = Scramble(kMarkVersion11.substr(0, 4));
    if (bytes.size() < 4 || bytes.substr(0, 4) != signature) return SaveLayout::Plain;
    if (bytes.size() >= 5 && static_cast<unsigned char>(bytes[4]) == ScrambleByte(kMarkVersion10[4]))
        return SaveLayout::Version10;
    return SaveLayout::Scrambled;
}

}  // namespace qv
