#pragma once

#include "base/layers/Layer.h"
#include "engine/actions/Scheduler.h"

namespace extras::score {

/// What a new counter takes; each value only when it is above 0.
struct CounterOptions {
    int timeCount = 0;
    double tickStep = 0;
};

/// Counts a number of ticks at a fixed pace on the engine's own scheduler, so it keeps counting off stage
/// too, and calls back before the first tick, at each tick and when the count is over. Its timer ends with
/// it.
class Counter : public base::Layer {
public:
    using Callback = std::function<void(Counter& counter)>;
    using Options = CounterOptions;

    explicit Counter(const Options& options = {});
    static std::shared_ptr<Counter> create(const Options& options = {}) {
        return std::make_shared<Counter>(options);
    }

    void openCounter();
    void tick();
    void closeCounter();

    /// These take only values above 0.
    void setTimeCount(int count);
    void setTickStep(double seconds);
    void setTickBeforeCallback(Callback callback) { tickBeforeCallback = std::move(callback); }
    void setTickCallback(Callback callback) { tickCallback = std::move(callback); }
    void setTickOverCallback(Callback callback) { tickOverCallback = std::move(callback); }

    /// Three, two, one, go: a counter of four ticks a second apart, already running. The caller adds it.
    static std::shared_ptr<Counter> test();

    int timeCount = 30;
    double tickStep = 1;
    int curTimeCount = 0;
    /// Set while it runs.
    engine::Timer theCounterName;
    Callback tickBeforeCallback;
    Callback tickCallback;
    Callback tickOverCallback;
};

}  // namespace extras::score
