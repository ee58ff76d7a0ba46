// The report at the end of a mission: the rating, the report lines in the output
// log, the report window's labels and the assimilating race's animated report, and
// the high-score posting.
#pragma once

#include "core/Game.h"

namespace qv {

// Writes the report, fills both windows, posts the high score, shows the report
// window, hides windows 2..29 (remembering them) and starts the menu timer.
void FinalReport(Game& g);

// The animated report: activation starts the typing, each 75 ms tick types one
// character (returns false when the timer should stop), "Close" asks it to stop.
void SkarridAnimationStart(Game& g);
bool SkarridAnimationTick(Game& g);
void SkarridAnimationClose(Game& g);

}  // namespace qv
