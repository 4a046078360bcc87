// The toolbox's aids for laying out a screen in the desktop preview.

#include "kit/bench/BenchLayer.h"
#include "kit/toolbox/Helper.h"

namespace kit {
namespace {

// Both box helpers below give their box this tag, so the node's own children must keep clear of
// 1024, and those of a marker's parent of 1025.
constexpr int kBackingTag = 1024;
constexpr int kMarkerTag = 1025;

// The box is made on the first call and found again by its tag, after which it is only lined up
// anew. The layer must already have its sprite, from which anchor and position are read. The very
// low z order keeps the box behind the layer's other children.
void backWithBox(SpriteLayer& layer) {
    if (!layer.getChildByTag(kBackingTag)) {
        Helper::addColorLayer(layer, Rect::of(layer.getContentSize()), -99'999, kBackingTag,
                              {255, 255, 255, 128});
    }
    const auto backing = layer.getChildByTag(kBackingTag);
    backing->setAnchorPoint(layer.getSprite()->getAnchorPoint());
    backing->setPosition(layer.getSprite()->getPosition());
}

std::shared_ptr<Node> makeMarker() {
    auto marker = SpriteLayer::create();
    // Gives false when the image yields no sprite. The first dot that loads sets the marker's size
    // and the later ones are centred on it, so the test for no children must stay ahead of
    // addChild.
    const auto addDot = [&](const char* image, uint8_t opacity, float scale = 1) {
        const auto dot = Sprite::create(image);
        if (!dot) return false;
        if (marker->getChildren().empty()) marker->setContentSize(dot->getContentSize());
        dot->setOpacity(opacity);
        dot->setScale(scale);
        dot->setPosition(marker->getContentSize().centre());
        marker->addChild(dot);
        return true;
    };
    addDot("dot-large.png", 30);
    addDot("dot-medium.png", 20);
    addDot("dot-small.png", 30);
    // Without dot-mini.png, the small dot at half scale takes its place.
    if (!addDot("dot-mini.png", 20)) addDot("dot-small.png", 20, 0.5F);
    return marker;
}

}  // namespace

void Helper::set_debug_func_SpriteLayer_setSprite() {
    if (G::isDesktopPreview()) SpriteLayer::defaultSpriteObserver() = backWithBox;
}

void Helper::reset_debug_func_SpriteLayer_setSprite() {
    SpriteLayer::defaultSpriteObserver() = nullptr;
}

void Helper::addDebugColorLayer(Node& layerParent, const Rect& rect, int zorder, int tag, Color color) {
    if (G::isDesktopPreview()) addColorLayer(layerParent, rect, zorder, tag, color);
}

void Helper::addNodeDebugColorLayer(Node& node, int zorder, Size expand) {
    if (!G::isDesktopPreview()) return;
    cclog("showing the box of the node with tag %d", node.getTag());
    addNodeColorLayer(node, zorder, kBackingTag, {0, 255, 255, 128}, expand);
}

void Helper::showDebugSingleToolPointSprite(Node* layerParent, ToolLayer& tool) {
    if (!G::isDesktopPreview() || !layerParent) return;
    // Tools shown through the same parent share one marker, found by its tag, so it stands at the
    // tip of whichever tool moved last.
    if (!layerParent->getChildByTag(kMarkerTag)) layerParent->addChild(makeMarker(), 0, kMarkerTag);
    const auto marker = layerParent->getChildByTag(kMarkerTag);
    marker->setPosition(G::canvasSize().centre());
    marker->setVisible(false);

    tool.addTouchMovedAction([marker](ToolLayer& sender, Vec2) {
        marker->setVisible(true);
        // The marker follows the tool's own point, not the touch point that is passed in and
        // ignored.
        marker->setPosition(sender.toolPoint);
    });
    tool.addTouchEndedAction([marker](ToolLayer&, Vec2) { marker->setVisible(false); });
}

void Helper::showDebugToolPointSprite(Node& layerParent, const BenchLayer& layerBench) {
    if (!G::isDesktopPreview()) return;
    cclog("showing the tools' tips");
    for (int page = 1; page <= layerBench.pages; ++page) {
        for (const auto& tool : layerBench.getPage(page)) {
            if (tool->canPickUp) showDebugSingleToolPointSprite(&layerParent, *tool);
        }
    }
}

}  // namespace kit
