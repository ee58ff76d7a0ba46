// The bonus level's briefing show: each line of the scrolling briefing fades in
// from black to white in the middle of the screen, holds, and fades out again; an
// empty line is a short rest. One tick every 100 ms; a click or Escape ends it.
#pragma once

#include <string>
#include <vector>

namespace qv {

struct BriefingShowState {
    bool SetUp = false;
    bool FindNext = true;
    size_t Index = 0;  // the line being shown
    int Brightness = 0;
    int Direction = +1;
    int Pause = 0;
};

enum class BriefingStep {
    Nothing,  // nothing to draw this tick
    Draw,     // draw the current line in grey `Grey`
    Erase,    // draw it once more in black and clear the drawing
    Finish,   // the show is over: hide the window
};

struct BriefingAction {
    BriefingStep Step = BriefingStep::Nothing;
    int Grey = 0;
    size_t Line = 0;
};

// One tick of the show over `lines` (the last one always empty); `stop` is the
// player's request to end it.
BriefingAction BriefingTick(BriefingShowState& s, const std::vector<std::string>& lines, bool stop);

}  // namespace qv
