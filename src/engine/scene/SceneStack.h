#pragma once

#include "engine/scene/Transition.h"

namespace engine {

/// Which scene is on stage, and which wait beneath it. Requests only take effect in update(), between frames,
/// so a handler may replace the very scene it runs in.
class SceneStack {
public:
    void replace(std::shared_ptr<SceneNode> scene);
    void push(std::shared_ptr<SceneNode> scene) { m_stack.push_back(std::move(scene)); }
    void pop();
    void clear();
    bool isEmpty() const { return m_stack.empty(); }

    void update();

    /// While a transition runs, this is the transition.
    const std::shared_ptr<SceneNode>& running() const { return m_running; }
    bool isInTransition() const { return m_transition != nullptr; }

private:
    std::shared_ptr<SceneNode> wanted() const { return m_stack.empty() ? nullptr : m_stack.back(); }
    void switchTo(const std::shared_ptr<SceneNode>& next);
    void finishTransition();

    std::vector<std::shared_ptr<SceneNode>> m_stack;
    std::vector<std::shared_ptr<SceneNode>> m_dropped;
    std::shared_ptr<SceneNode> m_running;
    std::shared_ptr<Transition> m_transition;
};

}  // namespace engine
