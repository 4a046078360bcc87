#pragma once

#include "base/layers/SpriteLayer.h"
#include "engine/nodes/ClippingNode.h"

namespace extras {

using namespace base;

/// A frame that shows what is put into its container only inside a shape: a stencil picture, or its own
/// rectangle. The frame, its clip, the container and the stencil share one space, whose origin is the
/// frame's bottom-left corner.
class LayerFrame : public SpriteLayer {
public:
    /// Without a size the frame takes the stencil's. With bShowStencil the stencil picture itself is seen
    /// through the clip, beneath the content.
    LayerFrame(Size size, const std::string& imgStencil = {}, bool bShowStencil = false);
    static std::shared_ptr<LayerFrame> create(Size size, const std::string& imgStencil = {},
                                              bool bShowStencil = false) {
        return std::make_shared<LayerFrame>(size, imgStencil, bShowStencil);
    }

    void setInverted(bool inverted) { m_clippingNode->setInverted(inverted); }
    void setAlphaThreshold(float threshold) { m_clippingNode->setAlphaThreshold(threshold); }

    /// A desktop-preview aid: a faint green box the size of the frame.
    void addBackground();
    void showLayerColor(bool show);

    /// What is to be clipped goes in here.
    const std::shared_ptr<SpriteLayer> m_container;

private:
    std::shared_ptr<engine::ClippingNode> m_clippingNode;
    std::shared_ptr<Node> m_layerColorBackground;
};

/// Puts the node's centre at the middle of a box of that size, where its own space meets its parent's.
void centreIn(Node& node, Size size);

}  // namespace extras
