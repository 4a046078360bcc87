/*
 * Drives actions and timers by cutting each step of time into slices that end at the nearest
 * event. In a slice the ticking actions all move first, and only then do due steps begin. The
 * lists hold weak pointers, so an entry lives as long as its owner wants and is swept out
 * afterwards.
 */
#include "engine/actions/Scheduler.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine {

Timer Scheduler::schedule(double period, std::function<void()> function) {
    auto action =
        std::make_shared<RunningAction>(actions::every(period, std::move(function)), nullptr, std::nullopt);
    add(action);
    // A step holds on to the actions it walks, so dropping the timer has to stop it as well.
    return {action.get(), [action](void*) { action->stop(); }};
}

Timer Scheduler::scheduleEachFrame(FrameFunction function) {
    auto held = std::make_shared<FrameFunction>(std::move(function));
    m_frameFunctions.push_back(held);
    return held;
}

void Scheduler::step(Duration time) {
    // Time passes in slices that end wherever any action has something to do.
    for (Duration left = time;;) {
        const auto ticking = tickingActions();
        Duration next = Duration::max();
        for (const auto& action : ticking) next = std::min(next, action->untilNextEvent());

        const Duration slice = std::min(next, left);
        if (slice > Duration{}) {
            for (const auto& action : ticking) action->advance(slice);
        }
        // An event exactly at the end still belongs to this step. With 0.5 s to pass and a timer
        // of 0.2 s, the slices are 0.2, 0.2 and 0.1.
        if (next > left) break;
        left -= slice;
        for (const auto& action : ticking) action->beginDueSteps();
    }

    std::erase_if(m_frameFunctions, [](const auto& function) { return function.expired(); });
    // Walking a copy lets a function schedule another one, which then first runs in the next step.
    for (const auto& weak : std::vector(m_frameFunctions)) {
        if (const auto function = weak.lock()) (*function)(time);
    }
}

std::vector<std::shared_ptr<RunningAction>> Scheduler::tickingActions() {
    std::vector<std::shared_ptr<RunningAction>> ticking;
    ticking.reserve(m_actions.size());
    std::erase_if(m_actions, [&](const auto& weak) {
        auto action = weak.lock();
        if (!action || action->isOver()) return true;
        if (action->isTicking()) ticking.push_back(std::move(action));
        return false;
    });
    return ticking;
}

}  // namespace engine
