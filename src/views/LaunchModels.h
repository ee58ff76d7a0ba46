// What the probe window and the self-destruct countdown show: the probe's course
// as its scroll bar and box hold it and the probes left, and the countdown's
// caption with whether its one-second timer runs.
#pragma once

#include <string>

namespace qv {

struct ProbeWindow {
    int CourseBar = 10;              // 10..90, the course times ten
    std::string CourseText = "1.0";  // "-32767" once cancelled
    int ProbesLeft = 0;
};

struct CountdownWindow {
    bool Showing = false;  // the window is up, the sequence under way
    std::string Caption = "0:10";
    bool TimerOn = false;
};

}  // namespace qv
