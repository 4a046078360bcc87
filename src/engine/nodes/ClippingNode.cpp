#include "engine/nodes/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::drawWithChildren(Renderer& renderer, const DrawState& state) {
    // The stencil is drawn untinted, so that fading the node does not change its shape.
    const auto drawStencil = [&] {
        if (m_stencil) m_stencil->visit(renderer, {.transform = state.transform});
    };
    renderer.clipToStencil(drawStencil, m_alphaThreshold, m_isInverted,
                           [&] { Node::drawWithChildren(renderer, state); });
}

}  // namespace engine
