// What the information strip shows: its starbase line (the nearest starbase's state,
// the odds of battle, or the file work under way) and, in debug mode, the countdown
// line whose length is the share of days left before the assimilating race arrives.
#pragma once

#include <string>

namespace qv {

struct InfoModel {
    std::string StarbaseLine;
    bool CountdownVisible = false;
    double CountdownFraction = 1.0;  // of the label's width
    int CountdownStart = 0;          // the countdown's first value, for the proportion
};

}  // namespace qv
