#include "displays/NumberText.h"

#include <charconv>
#include <string>

#include "core/Text.h"

namespace qv {

std::optional<double> ParseNumber(std::string_view text) {
    const std::string s = TrimBlanks(text);
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    int digits = 0, points = 0;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            ++digits;
        else if (s[i] == '.' && points == 0)
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    // from_chars ignores the locale (a Qt program runs in the user's) and a plus sign.
    size_t start = s[0] == '+' ? 1 : 0;
    double v = 0;
    auto r = std::from_chars(s.data() + start, s.data() + s.size(), v, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace qv
