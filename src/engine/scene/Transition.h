#pragma once

#include "engine/render/Quad.h"
#include "engine/scene/LayerNode.h"

namespace engine {

class Texture;

/// A scene that shows the running scene giving way to another, and then leaves that one running. Both are
/// alive and moving meanwhile, but neither takes a new touch.
class Transition : public SceneNode {
public:
    Transition(double seconds, std::shared_ptr<SceneNode> incoming);

    const std::shared_ptr<SceneNode>& incoming() const { return m_incoming; }
    bool isFinished() const { return m_progress >= 1; }

protected:
    float progress() const { return m_progress; }
    void drawOutgoing(Renderer& renderer, const DrawState& state) const;
    void drawIncoming(Renderer& renderer, const DrawState& state) const {
        m_incoming->visit(renderer, state);
    }

    /// The outgoing scene as it looks now, as a picture to cut up or bend.
    const std::shared_ptr<Texture>& photographOutgoing(Renderer& renderer);
    /// The point `source` of that picture, shown at `shownAt`.
    Vertex vertex(const DrawState& state, Vec2 source, Vec2 shownAt, const Tint& tint = Tint(1)) const;

private:
    friend class SceneStack;

    std::shared_ptr<SceneNode> m_incoming;
    std::shared_ptr<SceneNode> m_outgoing;
    std::shared_ptr<Texture> m_photograph;
    float m_progress = 0;
};

}  // namespace engine
