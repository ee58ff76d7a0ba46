// What the navigation window works out for the player before a move: the warp
// limit, the course dial, the warp bar, the texts of the two boxes and what a move
// would cost. A course is a number 1..9 on an eight-point dial (1 right, 3 up,
// 5 left, 7 down, 9 right again); a warp factor w covers w*8 sectors.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/GameState.h"

namespace qv {

// 8, or 0.5 while the warp engines are damaged.
float MaxWarp(const GameState& st);
// The maximum of the warp scroll bar (warp times ten).
int WarpScrollMaximum(float maxWarp);

// The course scroll bar runs 10..90 (course times ten).
std::string CourseTextAt(int scrollValue);
// The dial's needle, 0..100: course 1 at 50, course 5 at 0, just past 5 near 100.
double CourseGaugeAt(int scrollValue);
double CourseGaugeFor(float course);
// Where the dial points for a course typed into the box; nothing while the text is
// not a course of 1..9, so the dial waits for the player to finish.
std::optional<double> CourseGaugeForText(const std::string& text);

// The warp scroll bar has its top at the highest warp: the value v of a bar with
// maximum M is warp (M - v) / 10.
std::string WarpTextAt(int scrollValue, int scrollMaximum);
// How full the warp bar is, in per cent.
double WarpFillAt(int scrollValue, int scrollMaximum);

// A move's distance in sectors, its energy and its days.
float WarpDistance(float warp);
int32_t MoveEnergyCost(float warp);
float MoveDays(float warp);

// Rows and columns a course carries the ship over a distance (rows grow downwards).
struct Displacement {
    int rows = 0;
    int cols = 0;
};
Displacement CourseDisplacement(float course, float distance);

// The two boxes' own checks: a course outside 1..9 and a warp factor outside
// 0..the limit are refused. A text that is not a number is refused too.
bool CourseTextInRange(const std::string& text);
bool WarpTextInRange(const std::string& text, float warpLimit);
// The mark the Cancel button leaves in the course box.
inline constexpr const char* kCourseCancelled = "-32767";

}  // namespace qv
