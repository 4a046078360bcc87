/*
 * Keeps a stack of scenes and brings the stage into line with its top on each update(). Pushing
 * and popping change just the lists; update() compares wanted() with m_running, ends or starts a
 * transition, and sends the node events. Popped scenes wait in m_dropped until they are off stage,
 * and then get their Cleanup.
 */
#include "engine/scene/SceneStack.h"

#include <algorithm>
#include <utility>

namespace engine {

void SceneStack::replace(std::shared_ptr<SceneNode> scene) {
    pop();
    push(std::move(scene));
}

void SceneStack::pop() {
    if (m_stack.empty()) return;
    m_dropped.push_back(std::move(m_stack.back()));
    m_stack.pop_back();
}

void SceneStack::clear() {
    while (!m_stack.empty()) pop();
}

void SceneStack::update() {
    // A transition that is overtaken ends at once, so that both its scenes still hear of every event.
    if (m_transition && (m_transition->isFinished() || wanted() != m_running)) finishTransition();
    if (wanted() != m_running) switchTo(wanted());

    // What a running transition still shows is cleaned up when it ends.
    if (m_transition) return;
    // The list is emptied before the loop, since a Cleanup handler may pop another scene into it.
    // A scene popped and pushed again is still on the stack and gets no Cleanup.
    for (const auto& scene : std::exchange(m_dropped, {})) {
        if (scene == m_running) {
            if (scene != wanted()) m_dropped.push_back(scene);
        } else if (std::ranges::count(m_stack, scene) == 0) {
            scene->send(NodeEvent::Cleanup);
        }
    }
}

void SceneStack::switchTo(const std::shared_ptr<SceneNode>& next) {
    const auto previous = m_running;
    if (previous) previous->send(NodeEvent::ExitTransitionStart);

    m_transition = std::dynamic_pointer_cast<Transition>(next);
    if (m_transition) {
        m_transition->m_outgoing = previous;
        m_running = next;
        next->send(NodeEvent::Enter);
        m_transition->m_incoming->send(NodeEvent::Enter);
        return;
    }

    if (previous) previous->send(NodeEvent::Exit);
    m_running = next;
    if (!next) return;
    next->send(NodeEvent::Enter);
    next->send(NodeEvent::EnterTransitionFinish);
}

void SceneStack::finishTransition() {
    const std::shared_ptr<SceneNode> finished = m_transition;
    const auto transition = std::exchange(m_transition, nullptr);
    // The incoming scene takes the transition's place in both lists, so wanted() equals m_running
    // again unless something else was requested, and a popped transition passes its pending
    // cleanup on to the incoming scene.
    std::ranges::replace(m_stack, finished, transition->m_incoming);
    std::ranges::replace(m_dropped, finished, transition->m_incoming);
    m_running = transition->m_incoming;

    transition->send(NodeEvent::Exit);
    if (transition->m_outgoing) transition->m_outgoing->send(NodeEvent::Exit);
    transition->m_incoming->send(NodeEvent::EnterTransitionFinish);
    transition->send(NodeEvent::Cleanup);
}

}  // namespace engine
