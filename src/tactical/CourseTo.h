// The direction and distance from one point of the galaxy to another, which the
// weapons aim by: an angle with 0 towards higher columns and a quarter turn
// upwards, and its course number on the eight-point dial.
#pragma once

#include "core/GameState.h"

namespace qv {

// From (c1, r1) to (c2, r2): returns the direction in degrees and leaves the angle
// in radians in CalcCourse and the distance in CalcDistance. Coinciding points
// read as straight up.
float CourseTo(GameState& st, float c1, float r1, float c2, float r2);
// The course number of an angle in radians: 1 right, 3 up, 5 left, 7 down.
float CourseNumber(float angle);

}  // namespace qv
