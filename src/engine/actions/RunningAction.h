#pragma once

#include <memory>

#include "engine/actions/Action.h"

namespace engine {

/// An action under way. Its node owns it, or else a Timer.
class RunningAction {
public:
    RunningAction(Action action, Node* node, std::optional<int> tag);

    /// Safe at any moment, also from one of the action's own steps.
    void stop() { m_isOver = true; }
    bool isOver() const { return m_isOver; }
    std::optional<int> tag() const { return m_tag; }

private:
    friend class Scheduler;

    struct Underway {
        const Action::Step* step;
        Change change;
    };

    /// The clock of a node off stage stands still.
    bool isTicking() const;
    /// How long until a step begins or ends.
    Duration untilNextEvent() const;
    /// Lets time pass, no further than the next event. Only moves things; calls nobody.
    void advance(Duration time);
    /// Begins the steps that are due now.
    void beginDueSteps();

    Action m_action;
    Node* m_node;
    std::optional<int> m_tag;
    Duration m_elapsed{};
    size_t m_nextStep = 0;
    std::vector<Underway> m_underway;
    bool m_isOver = false;
};

/// Refers to an action without keeping it, or its node, alive.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(std::weak_ptr<RunningAction> action) : m_action(std::move(action)) {}

    bool isRunning() const {
        const auto action = m_action.lock();
        return action && !action->isOver();
    }

    void stop() const {
        if (const auto action = m_action.lock()) action->stop();
    }

private:
    std::weak_ptr<RunningAction> m_action;
};

}  // namespace engine
