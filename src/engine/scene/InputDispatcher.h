#pragma once

#include "engine/scene/LayerNode.h"

namespace engine {

/// Offers a new touch, or the back key, to the layers of a scene from front to back.
class InputDispatcher {
public:
    /// Without a scene no touch can begin, but one under way still ends.
    void touch(SceneNode* scene, TouchPhase phase, Vec2 point);
    static void backKey(SceneNode& scene);

private:
    static bool deliver(const LayerNode& layer, TouchPhase phase, Vec2 point);

    std::weak_ptr<LayerNode> m_holder;
};

}  // namespace engine
