#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

using Milliseconds = std::function<double()>;

inline double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time that all the program's threads spent on the work. A busy machine stretches the time on
/// the clock, but hardly this.
inline double processorMillisecondsOf(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

/// The nearest rank: the smallest time that at least this share of the times does not exceed.
inline double percentile(std::vector<double> times, int share) {
    std::ranges::sort(times);
    return times[(times.size() * share + 99) / 100 - 1];
}

/// The most that a counter may show.
struct Limit {
    const char* counter;
    double most;
};

/// Labels the row with its goals and whether it met them, so that a missed one stands out in the table.
inline void judge(benchmark::State& state, std::initializer_list<Limit> limits) {
    std::string goals;
    std::string missed;
    for (const auto& [counter, most] : limits) {
        goals += fmt::format("{}{}<={:g}", goals.empty() ? "" : " ", counter, most);
        if (state.counters.at(counter) > most) missed += fmt::format(" {}", counter);
    }
    state.SetLabel(goals + (missed.empty() ? ": met" : ": MISSED" + missed));
}

/// Runs `ours` and `yardstick` turn and turn about, each telling how long its part took, so that a busy
/// machine slows both alike. Reports their medians, the 99th percentile of ours, and both as ratios to the
/// yardstick's median.
inline void compareTimes(benchmark::State& state, const Milliseconds& ours, const Milliseconds& yardstick) {
    std::vector<double> oursMs;
    std::vector<double> yardstickMs;
    for ([[maybe_unused]] auto _ : state) {
        oursMs.push_back(ours());
        yardstickMs.push_back(yardstick());
    }
    const double yardstickMedian = percentile(yardstickMs, 50);
    state.counters["oursMs"] = percentile(oursMs, 50);
    state.counters["oursP99Ms"] = percentile(oursMs, 99);
    state.counters["yardstickMs"] = yardstickMedian;
    state.counters["ratio"] = percentile(oursMs, 50) / yardstickMedian;
    state.counters["p99Ratio"] = percentile(oursMs, 99) / yardstickMedian;
}

/// As compareTimes, for work that is timed whole.
inline void compare(benchmark::State& state, const std::function<void()>& ours,
                    const std::function<void()>& yardstick) {
    compareTimes(
        state, [&] { return millisecondsOf(ours); }, [&] { return millisecondsOf(yardstick); });
}

}  // namespace bench
