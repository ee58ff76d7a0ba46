// The number window: the player picks a number between two limits on an upside-down
// scroll bar (the top is the largest) or types it. The phaser window asks it for a
// shot's energy and the planets for the energy to draw. These functions are what
// the window computes; GetNumber opens it through the shell.
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

// Opens the number window and returns the number chosen, or minimum - 1 when the
// player cancelled.
double GetNumber(Game& g, const std::string& message, const std::string& caption, const std::string& unit, double start,
                 double minimum, double maximum, double scale);

// The window as it opens: the bar's limits and position and the number shown.
struct NumberBar {
    int Minimum = 0, Maximum = 0, Value = 0;
    double Shown = 0;
};
NumberBar NumberWindowOpen(const NumberRequest& r);
// The number the bar shows at a value; while the thumb is dragged the bar's
// minimum is left out, as the window always did.
double NumberAtBar(const NumberBar& bar, int value, double scale, bool dragging);
// The bar value that shows a number.
int BarForNumber(const NumberBar& bar, double number, double scale);
// Typed text: a number is held inside the limits; other text leaves it unchanged
// (false).
bool NumberTyped(const NumberBar& bar, double scale, const std::string& text, double& number);
// What the window gives back when cancelled: one past its maximum.
double NumberCancelled(const NumberRequest& r);

}  // namespace qv
