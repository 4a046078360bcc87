/*
 * Plays an action's steps against a clock of its own. The caller asks how long it is until the
 * next event, advances by no more than that, and then lets the due steps begin. Steps that take
 * time stay in a list, fed with their share of it, until they end. Stopping only sets a flag,
 * which is read before each further step.
 */
#include "engine/actions/RunningAction.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

RunningAction::RunningAction(Action action, Node* node, std::optional<int> tag)
    : m_action(std::move(action)), m_node(node), m_tag(tag) {}

bool RunningAction::isTicking() const {
    return !m_isOver && (!m_node || m_node->isOnStage());
}

Duration RunningAction::untilNextEvent() const {
    // Only the first step not yet begun is looked at, so steps must be ordered by start.
    Duration next = m_nextStep < m_action.steps.size() ? m_action.steps[m_nextStep].start : m_action.length;
    for (const Underway& underway : m_underway)
        next = std::min(next, underway.step->start + underway.step->length);
    return next - m_elapsed;
}

void RunningAction::advance(Duration time) {
    m_elapsed += time;
    for (const auto& [step, change] : m_underway) {
        change(static_cast<float>(toSeconds(m_elapsed - step->start) / toSeconds(step->length)));
    }
    // Time never passes a step's end, so each change has been given a share of exactly 1 before it
    // is dropped.
    std::erase_if(m_underway,
                  [&](const Underway& it) { return it.step->start + it.step->length <= m_elapsed; });
}

void RunningAction::beginDueSteps() {
    if (!isTicking()) return;
    // A step may remove the very node it runs on.
    const auto keepAlive = m_node ? m_node->weak_from_this().lock() : nullptr;

    while (isTicking() && untilNextEvent() == Duration{}) {
        if (m_nextStep == m_action.steps.size()) {
            if (!m_action.repeatsForever) return stop();
            m_elapsed = {};
            m_nextStep = 0;
            continue;
        }
        const Action::Step& step = m_action.steps[m_nextStep++];
        // The last call of an action no longer counts as running, so it can start what waits for a quiet
        // node.
        if (m_nextStep == m_action.steps.size() && m_elapsed == m_action.length && !m_action.repeatsForever)
            stop();

        Change change = step.begin(m_node);
        if (!change) continue;
        // A step without length must not go underway, as advance divides by the length.
        if (step.length == Duration{}) {
            change(1);
        } else {
            m_underway.push_back({&step, std::move(change)});
        }
    }
}

}  // namespace engine
