// Probes: one is launched along a course across the galaxy and reports every
// quadrant it crosses to the galactic record, until it leaves the galaxy or has
// flown twelve quadrant lengths. It costs a probe, 40 energy and a turn, and the
// enemies fire first, as at any attack.
#pragma once

#include <string>
#include <vector>

#include "core/Game.h"

namespace qv {

// The PRO command once the tubes answer: the probe window, then the flight.
void LaunchProbe(Game& g);

// Its stages, for the window and the console. The opening: "No probes!" (false)
// or the galactic record shown and the window set to course 1.
bool ProbeWindowOpen(Game& g);
// The course bar moved: the box shows bar / 10.
void ProbeCourseScrolled(Game& g, int bar);
// A course typed into the box: one outside 1..9 (other than the cancel mark) is
// refused with its message and the window goes back to course 1; returns whether
// it was refused.
bool ProbeCourseTyped(Game& g, const std::string& text);
// "Accept" with the box's text, and "Cancel".
void ProbeAccept(Game& g, const std::string& courseText);
void ProbeCancel(Game& g);
// After the window: the enemies fire, then the probe flies on the course the box
// holds (nothing happens for a cancelled window), and the turn ends.
void ProbeFlight(Game& g);

// The quadrants a probe reports flying `course` from quadrant (row, col), in order,
// one entry per step (a quadrant crossed on two steps is there twice).
struct QuadrantStep {
    int row = 0, col = 0;
};
std::vector<QuadrantStep> ProbePath(double course, int row, int col);

}  // namespace qv
