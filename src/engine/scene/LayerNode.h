#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A node as large as the window, placed by its corner, that can ask for touches and for the back key.
class LayerNode : public Node {
public:
    /// Gets world points. Answering true to Began claims the rest of that touch.
    using TouchHandler = std::function<bool(TouchPhase, Vec2)>;

    LayerNode();

    /// An empty handler switches the delivery off.
    void setTouchHandler(TouchHandler handler) { m_touchHandler = std::move(handler); }
    void setBackKeyHandler(std::function<void()> handler) { m_backKeyHandler = std::move(handler); }

private:
    friend class InputDispatcher;

    TouchHandler m_touchHandler;
    std::function<void()> m_backKeyHandler;
};

/// The root of all that one screen shows.
class SceneNode : public LayerNode {};

}  // namespace engine
