#pragma once

#include "engine/actions/RunningAction.h"

namespace engine {

/// A timer of the global scheduler. It belongs to no node, and runs until this handle is dropped.
using Timer = std::shared_ptr<void>;

/// Hands time to actions and timers. However coarsely it is stepped, things happen in the order in which they
/// fall due, and what falls due together happens in the order in which it was started.
class Scheduler {
public:
    using FrameFunction = std::function<void(Duration)>;

    [[nodiscard]] Timer schedule(double period, std::function<void()> function);
    /// Calls the function at the end of every step.
    [[nodiscard]] Timer scheduleEachFrame(FrameFunction function);

    void add(const std::shared_ptr<RunningAction>& action) { m_actions.push_back(action); }
    void step(Duration time);

private:
    std::vector<std::shared_ptr<RunningAction>> tickingActions();

    std::vector<std::weak_ptr<RunningAction>> m_actions;
    std::vector<std::weak_ptr<FrameFunction>> m_frameFunctions;
};

}  // namespace engine
