/*
 * Turns numbers into message text and handles the small string jobs around it. The floating-point
 * forms of Str and Trim go through Signed, which settles the sign and the leading blank, and
 * Digits, which writes the magnitude; the whole-number forms use std::to_string instead. Fixed and
 * Padded3 bypass both and format with snprintf.
 */
#include "core/Text.h"

#include <cctype>
#include <cfenv>
#include <cmath>
#include <cstdio>

namespace qv {
namespace {

// Digits of a non-negative value with up to `sig` significant digits, no
// trailing zeros and no zero before the decimal point.
std::string Digits(double v, int sig) {
    if (v == 0) return "0";
    char buf[64];
    // %G picks the exponent form for very small or large values: with 15 digits 0.00001 comes out
    // as 1E-05, while 0.5 stays plain and loses its leading zero further down.
    std::snprintf(buf, sizeof buf, "%.*G", sig, v);
    std::string s = buf;
    auto e = s.find('E');
    if (e != std::string::npos) {
        // Exponent form: mantissa without trailing zeros, then E+nn / E-nn.
        std::string mant = s.substr(0, e), exp = s.substr(e + 1);
        if (mant.find('.') != std::string::npos) {
            while (mant.back() == '0') mant.pop_back();
            if (mant.back() == '.') mant.pop_back();
        }
        char sign = exp[0];
        std::string num = exp.substr(1);
        while (num.size() > 2 && num[0] == '0') num.erase(0, 1);
        return mant + "E" + sign + num;
    }
    // Zeros are stripped only when there is a point, so 100 keeps both of its own.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
    return s;
}

std::string Signed(double v, int sig, bool blank) {
    if (std::isnan(v)) return blank ? " NaN" : "NaN";
    std::string d = Digits(std::fabs(v), sig);
    // The check on the digits keeps a negative zero from printing as -0.
    if (v < 0 && d != "0") return "-" + d;
    return blank ? " " + d : d;
}

}  // namespace

std::string Str(long long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }
std::string Str(double v) { return Signed(v, 15, true); }
std::string StrSingle(float v) { return Signed(v, 7, true); }
std::string Trim(long long n) { return std::to_string(n); }
std::string Trim(double v) { return Signed(v, 15, false); }
std::string TrimSingle(float v) { return Signed(v, 7, false); }

std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // "-0.00" is shown as "0.00": a value that rounds to nothing has no sign.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string Percent1(double v) { return Fixed(v * 100.0, 1) + "%"; }

// The sign is written outside the padded field, so -5 gives -005; a plain %03lld would count the
// sign in the width and give -05.
std::string Padded3(long long n) {
    char buf[32];
    if (n < 0)
        std::snprintf(buf, sizeof buf, "-%03lld", -n);
    else
        std::snprintf(buf, sizeof buf, "%03lld", n);
    return buf;
}

double RoundEven(double v) {
    // nearbyint follows the current rounding mode; the default is to nearest-even.
    int old = std::fegetround();
    if (old != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(v);
    if (old != FE_TONEAREST) std::fesetround(old);
    return r == 0 ? 0.0 : r;  // no negative zero
}

long long RoundEvenInt(double v) { return static_cast<long long>(RoundEven(v)); }

// A bare cast would cut -0.2 to 0, so floor comes first and gives -1.
long long Int(double v) { return static_cast<long long>(std::floor(v)); }

std::string TrimBlanks(std::string_view s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return "";
    size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

std::string Upper(std::string_view s) {
    std::string r(s);
    // The cast to unsigned char is required, because toupper is undefined for most negative values
    // and a plain char can be negative.
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string ReplaceChar(std::string_view s, char from, std::string_view to) {
    std::string r;
    r.reserve(s.size());
    for (char c : s) {
        if (c == from)
            r += to;
        else
            r += c;
    }
    return r;
}

std::string ReplaceNewLines(std::string_view text, std::string_view with) {
    std::string r;
    for (size_t i = 0; i < text.size(); ++i) {
        // compare clips at the end of the text, so half a line break there does not match and is
        // copied as it is.
        if (text.compare(i, kNewLine.size(), kNewLine) == 0) {
            r += with;
            // Skips all but one character of the break; the loop's own increment passes the last
            // one.
            i += kNewLine.size() - 1;
        } else {
            r += text[i];
        }
    }
    return r;
}

std::string JoinLines(std::initializer_list<std::string_view> lines) {
    std::string r;
    bool first = true;
    for (auto l : lines) {
        // The flag, unlike a test for an empty result, gives an empty first line its break too.
        if (!first) r += kNewLine;
        r += l;
        first = false;
    }
    return r;
}

}  // namespace qv
