#include "systems/NumberEntry.h"

#include <algorithm>
#include <cmath>

#include "core/Text.h"
#include "displays/NumberText.h"

namespace qv {

NumberBar NumberWindowOpen(const NumberRequest& r) {
    NumberBar bar;
    const double scale = r.Scale != 0 ? r.Scale : 1;
    bar.Maximum = static_cast<int>(RoundEvenInt(r.Maximum / scale));
    bar.Minimum = static_cast<int>(RoundEvenInt(r.Minimum / scale));
    double start = std::min(r.Start, r.Maximum);
    start = std::max(start, r.Minimum);
    bar.Value = std::clamp(static_cast<int>(RoundEvenInt((r.Maximum - start) / scale)),
                           std::min(bar.Minimum, bar.Maximum), std::max(bar.Minimum, bar.Maximum));
    bar.Shown = start;
    return bar;
}

double NumberAtBar(const NumberBar& bar, int value, double scale, bool dragging) {
    if (dragging) return (bar.Maximum - value) * scale;
    return (bar.Maximum + bar.Minimum - value) * scale;
}

int BarForNumber(const NumberBar& bar, double number, double scale) {
    const int v = static_cast<int>(RoundEvenInt(bar.Maximum + bar.Minimum - number / (scale != 0 ? scale : 1)));
    return std::clamp(v, std::min(bar.Minimum, bar.Maximum), std::max(bar.Minimum, bar.Maximum));
}

bool NumberTyped(const NumberBar& bar, double scale, const std::string& text, double& number) {
    const std::optional<double> n = ParseNumber(text);
    if (!n) return false;
    const double lo = bar.Minimum * scale, hi = bar.Maximum * scale;
    number = std::clamp(*n, std::min(lo, hi), std::max(lo, hi));
    return true;
}

// The window marked a cancel with its bar maximum + 1, which with a scale above 1
// can fall inside the range and read as a real choice; one past the maximum itself
// always reads as cancelled.
double NumberCancelled(const NumberRequest& r) {
    return r.Maximum + 1;
}

double GetNumber(Game& g, const std::string& message, const std::string& caption, const std::string& unit, double start,
                 double minimum, double maximum, double scale) {
    NumberRequest r{message, caption, unit, start, minimum, maximum, scale};
    const double shown = g.ui.EnterNumber(r);
    // Above the bar's top is the window's cancel. Half a step of slack keeps the top
    // itself a choice when the maximum came in single precision (1.51f < 1.51).
    if (shown > maximum + std::abs(scale) / 2) return minimum - 1;
    return shown;
}

}  // namespace qv
