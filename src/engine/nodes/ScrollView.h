#pragma once

#include "engine/scene/LayerNode.h"

namespace engine {

/// An upright window, the size of this node, onto a larger container. It takes no touches and sets no limits:
/// whoever owns it moves the content, beyond its ends if need be.
class ScrollView : public LayerNode {
public:
    ScrollView(Size viewSize, std::shared_ptr<Node> container);

    const std::shared_ptr<Node>& getContainer() const { return m_container; }
    void setClippingToBounds(bool clips) { m_clips = clips; }
    bool isClippingToBounds() const { return m_clips; }

    /// Where the container's bottom-left corner lies in the view. A new offset ends any glide to an earlier
    /// one.
    Vec2 getContentOffset() const { return m_container->getPosition(); }
    void setContentOffset(Vec2 offset);
    void setContentOffsetInDuration(Vec2 offset, double seconds);

private:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

    std::shared_ptr<Node> m_container;
    ActionHandle m_glide;
    bool m_clips = true;
};

}  // namespace engine
