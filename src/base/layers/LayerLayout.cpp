// Building a layer's children from records.

#include "base/layers/ButtonLayer.h"

namespace base {
namespace {

// An image wins over a frame name. The result is null if the record names neither or the image
// fails to load.
std::shared_ptr<Sprite> spriteFor(const LayoutItem& item) {
    if (item.image.empty()) {
        return item.spriteFrameName.empty() ? nullptr
                                            : Sprite::createWithSpriteFrameName(item.spriteFrameName);
    }
    auto sprite = Sprite::create(item.image);
    if (!sprite) cclog("=====create sprite fail in Layer layout()--->\t%s", item.image);
    return sprite;
}

/// A subclass looks after its own picture.
void givePicture(Layer& child, const LayoutItem& item) {
    const auto sprite = spriteFor(item);
    if (!sprite) return;
    // typeid matches the exact class, where a dynamic_cast would let subclasses in too.
    if (typeid(child) == typeid(SpriteLayer)) {
        static_cast<SpriteLayer&>(child).setSprite(sprite);
        if (item.opacity) sprite->setOpacity(*item.opacity);
    } else if (typeid(child) == typeid(ButtonLayer)) {
        auto& button = static_cast<ButtonLayer&>(child);
        button.setStateSprite(sprite, ButtonLayer::kNormal);
        button.setState(ButtonLayer::kNormal);
    }
}

Vec2 positionFor(Layer& parent, Layer& child, const LayoutItem& item) {
    if (item.xy) return item.xy(parent, child);
    const Vec2 corner(item.x, item.y);
    // With a corner of (10, 20), a content size of 100 by 40 and a scale of 0.5, the position is
    // (35, 30).
    return item.ignore_half_size ? corner : corner + child.getContentSize().centre() * item.scale;
}

}  // namespace

void Layer::layout(const std::vector<LayoutItem>& data) {
    for (const LayoutItem& item : data) layOut(item);
}

std::shared_ptr<Layer> Layer::layOut(const LayoutItem& item) {
    std::shared_ptr<Layer> child = item.class_ ? item.class_(item) : SpriteLayer::create();
    givePicture(*child, item);
    // Overrides the size taken from the picture. Size and scale must both be settled before
    // positionFor reads them.
    if (item.size) child->setContentSize(*item.size);
    child->setScale(item.scale);
    child->setPosition(positionFor(*this, *child, item));
    if (item.color) child->setColor(*item.color);
    child->setVisible(item.visible);

    child->setTag(item.tag);
    // Priority 0 still makes the child a responder.
    item.touch < 0 ? addChild(child, item.z) : addResponder(child, item.z, item.touch);

    // The function's parameter type must fit the child's real class, or the dynamic_cast to a
    // reference throws.
    item.attributes.applyTo(*child);
    child->layout(item.layout);
    // Asked this late, layoutEx sees any size that the attributes have set.
    if (item.layoutEx) child->layout(item.layoutEx(child->getContentSize()));
    return child;
}

}  // namespace base
