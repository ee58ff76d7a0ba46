/*
 * Turns two points into a direction and distance, flipping rows because they grow downwards while
 * angles grow upwards.
 */
#include "tactical/CourseTo.h"

#include <cmath>
#include <numbers>

namespace qv {

float CourseTo(GameState& st, float c1, float r1, float c2, float r2) {
    const float pi = std::numbers::pi_v<float>;
    const float dx = c2 - c1, dy = r1 - r2;
    st.CalcDistance = std::sqrt(dx * dx + dy * dy);
    float degrees = 0;
    if (dx != 0) {
        degrees = std::atan(dy / dx) * 180.0f / pi;
        // The arctangent covers only rightward directions, so leftward ones turn half round: dx
        // -1, dy 1 gives -45, then 135.
        if (dx < 0) degrees += 180;
        if (degrees < 0) degrees += 360;
        st.CalcCourse = degrees / 180.0f * pi;
    } else {
        degrees = dy < 0 ? 270.0f : 90.0f;
        st.CalcCourse = dy < 0 ? pi / 2 + pi : pi / 2;
    }
    return degrees;
}

float CourseNumber(float angle) {
    return angle / std::numbers::pi_v<float> * 4 + 1;
}

}  // namespace qv
