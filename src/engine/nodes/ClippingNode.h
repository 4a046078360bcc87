#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside the shape of a stencil, a node that is placed like a child but never seen.
class ClippingNode : public Node {
public:
    explicit ClippingNode(std::shared_ptr<Node> stencil) : m_stencil(std::move(stencil)) {}

    /// Stencil pixels count when their alpha is above this. At 1, the default, all of them do.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    /// Shows the children only outside the shape.
    void setInverted(bool inverted) { m_isInverted = inverted; }

private:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

    std::shared_ptr<Node> m_stencil;
    float m_alphaThreshold = 1;
    bool m_isInverted = false;
};

}  // namespace engine
