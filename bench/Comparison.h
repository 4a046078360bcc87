#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace bench {

/// Times `ours` against `yardstick` turn and turn about, so that a busy machine slows both alike, and reports
/// their median milliseconds and the ratio of the two.
inline void compare(benchmark::State& state, const std::function<void()>& ours,
                    const std::function<void()>& yardstick) {
    const auto timed = [](const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const auto median = [](std::vector<double> times) {
        std::ranges::sort(times);
        return times[times.size() / 2];
    };

    std::vector<double> oursMs;
    std::vector<double> yardstickMs;
    for ([[maybe_unused]] auto _ : state) {
        oursMs.push_back(timed(ours));
        yardstickMs.push_back(timed(yardstick));
    }
    state.counters["oursMs"] = median(oursMs);
    state.counters["yardstickMs"] = median(yardstickMs);
    state.counters["ratio"] = median(oursMs) / median(yardstickMs);
}

}  // namespace bench
