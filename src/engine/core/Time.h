#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

namespace engine {

/// Game time is counted in whole units so that fifteen steps of 0.1 s are exactly 1.5 s. The unit divides
/// both a frame and a millisecond.
using Duration = std::chrono::duration<int64_t, std::ratio<1, 600'000>>;

inline constexpr Duration kFrame = Duration(std::chrono::seconds(1)) / 60;

inline Duration fromSeconds(double seconds) {
    return Duration(std::llround(std::fmax(seconds, 0.0) * Duration::period::den));
}

inline double toSeconds(Duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace engine
