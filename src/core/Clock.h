// The local clock as the rules read it: seconds since midnight, for the greeting a
// player gets who plays into the small hours.
#pragma once

namespace qv {

// Seconds since local midnight, fraction included.
double SecondsSinceMidnight();
// The last six seconds before midnight.
inline bool NearMidnight(double seconds) {
    return seconds >= 86400.0 - 6.0;
}

}  // namespace qv
