#include "tactical/NavigationModel.h"

#include <cmath>
#include <numbers>

#include "core/Panel.h"
#include "core/Text.h"
#include "displays/NumberText.h"

namespace qv {

float MaxWarp(const GameState& st) {
    return SystemDamaged(st, kWarpEngines) ? 0.5f : 8.0f;
}

int WarpScrollMaximum(float maxWarp) {
    return static_cast<int>(RoundEvenInt(maxWarp * 10.0));
}

std::string CourseTextAt(int v) {
    return Fixed(v / 10.0, 1);
}

double CourseGaugeAt(int v) {
    return v <= 50 ? 50 - (v - 10) / 0.8 : 100 - (v - 50) / 0.8;
}

double CourseGaugeFor(float course) {
    return CourseGaugeAt(static_cast<int>(RoundEvenInt(course * 10.0)));
}

std::string WarpTextAt(int v, int maximum) {
    return Fixed((maximum - v) / 10.0, 1);
}

double WarpFillAt(int v, int maximum) {
    return (maximum - v) / 0.8;
}

float WarpDistance(float warp) {
    return warp * 8.0f;
}

// The reserve is a whole number and the cost is taken as Int(Energy - 10 - d), so a
// fraction of a sector costs a whole unit.
int32_t MoveEnergyCost(float warp) {
    return static_cast<int32_t>(-Int(-10.0 - WarpDistance(warp)));
}

float MoveDays(float warp) {
    return static_cast<float>(0.04 * WarpDistance(warp));
}

// Worked in single precision like the rest of the course arithmetic, so that
// course 3 gives no sideways drift and course 2 at warp 1 gives 6 and 6.
Displacement CourseDisplacement(float course, float distance) {
    const float theta = (course - 1.0f) / 4.0f * std::numbers::pi_v<float>;
    Displacement d;
    d.cols = static_cast<int>(RoundEvenInt(std::fabs(distance * std::cos(static_cast<double>(theta)))));
    d.rows = static_cast<int>(RoundEvenInt(std::fabs(distance * std::sin(static_cast<double>(theta)))));
    if (course > 3 && course < 7) d.cols = -d.cols;
    if (course > 1 && course < 5) d.rows = -d.rows;
    return d;
}

std::optional<double> CourseGaugeForText(const std::string& text) {
    if (!CourseTextInRange(text)) return std::nullopt;
    return CourseGaugeFor(static_cast<float>(*ParseNumber(text)));
}

bool CourseTextInRange(const std::string& text) {
    const auto c = ParseNumber(text);
    return c && static_cast<float>(*c) >= 1 && static_cast<float>(*c) <= 9;
}

bool WarpTextInRange(const std::string& text, float warpLimit) {
    const auto w = ParseNumber(text);
    const double top = WarpScrollMaximum(warpLimit) / 10.0;
    return w && *w >= 0 && *w <= top;
}

}  // namespace qv
