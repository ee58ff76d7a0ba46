// What the information strip shows: the starbase line (the quadrant's starbase
// strength, or the odds of a fight when there is none) and the countdown line that
// shortens as the assimilating race draws nearer.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

struct InfoModel {
    std::string StarbaseLine;  // lblStarbase
    // The countdown the assimilating race was summoned with; the countdown line
    // stands at (days still to come / this) of the starbase label's width.
    int16_t CountdownStart = 0;
    // The line shows in debug mode only; its share of the label's width.
    bool CountdownVisible = false;
    double CountdownFraction = 1.0;
};

}  // namespace qv
