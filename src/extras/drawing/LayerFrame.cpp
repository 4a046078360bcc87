/*
 * Builds a frame as nested nodes: the frame holds a clip, the clip holds the container, and a
 * stencil decides which of the container's pixels appear. The constructor settles the size first,
 * because the stencil, clip, container and preview tint all take it. Nodes added to the container
 * are clipped, while nodes added straight to the frame are not.
 */
#include "extras/drawing/LayerFrame.h"

#include "base/Environment.h"
#include "engine/nodes/ColorLayer.h"

namespace extras {
namespace {

/// Without the stencil, a white rectangle of the frame's size: every pixel that it covers counts.
std::shared_ptr<Node> stencilOf(const std::shared_ptr<Sprite>& picture, Size size) {
    if (picture) return SpriteLayer::create(picture);
    auto rectangle = std::make_shared<engine::ColorLayer>(engine::kWhite, size);
    // If the anchor were ignored, centreIn would put the rectangle's corner, not its centre, at
    // the middle of the frame.
    rectangle->ignoreAnchorForPosition(false);
    return rectangle;
}

std::shared_ptr<Node> previewTint(Color colour, Size size) {
    auto tint = std::make_shared<engine::ColorLayer>(colour, size);
    tint->setVisible(false);
    return tint;
}

}  // namespace

// For a box of 200 by 100 the node's centre goes to (100, 50), so a node of the same size has its
// corner at (0, 0).
void centreIn(Node& node, Size size) {
    node.setAnchorPoint({0.5F, 0.5F});
    node.setPosition(size.centre());
}

LayerFrame::LayerFrame(Size size, const std::string& imgStencil, bool bShowStencil)
    : m_container(SpriteLayer::create(size)) {
    const auto stencilPicture = imgStencil.empty() ? nullptr : Sprite::create(imgStencil);
    // Both sides must be 0 for the picture's size to be taken; {0, 300} stays as given. The
    // container was created with the size passed in, so it is resized below.
    if (stencilPicture && size.width == 0 && size.height == 0) size = stencilPicture->getContentSize();
    setContentSize(size);
    autosize = false;

    const auto stencil = stencilOf(stencilPicture, size);
    centreIn(*stencil, size);
    m_clippingNode = std::make_shared<engine::ClippingNode>(stencil);
    m_clippingNode->setContentSize(size);
    m_clippingNode->setAlphaThreshold(1);
    m_clippingNode->setInverted(false);
    if (bShowStencil && stencilPicture) {
        // The stencil only shapes the clip, so showing the picture takes a second sprite, placed
        // below the container's order of 1.
        const auto shown = Sprite::create(imgStencil);
        centreIn(*shown, size);
        m_clippingNode->addChild(shown, -1);
    }

    m_container->setContentSize(size);
    centreIn(*m_container, size);
    m_clippingNode->addChild(m_container, 1);
    centreIn(*m_clippingNode, size);
    addChild(m_clippingNode, 1);
    addBackground();
}

void LayerFrame::addBackground() {
    // A second call keeps the first tint.
    if (!G::isDesktopPreview() || m_layerColorBackground) return;
    m_layerColorBackground = previewTint(Color{0, 255, 0, 20}, getContentSize());
    addChild(m_layerColorBackground, -999);
}

void LayerFrame::showLayerColor(bool show) {
    if (m_layerColorBackground) m_layerColorBackground->setVisible(show);
}

}  // namespace extras
