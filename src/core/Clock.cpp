/*
 * Converts the system clock to local time and folds hours, minutes, seconds and milliseconds into
 * one number, so 01:00:02.5 gives 3602.5.
 */
#include "core/Clock.h"

#include <chrono>
#include <ctime>

namespace qv {

double SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec + ms / 1000.0;
}

}  // namespace qv
