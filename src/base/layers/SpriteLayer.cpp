/*
 * Shows one picture under a fixed tag and moves the layer with the finger in one of two ways. The
 * start of a touch records the finger, and for a dragged layer its position and grip. Each move
 * then either adds the finger's latest step, when `inside` is set, or works the position out
 * afresh from the grip. The base handler comes last in each touch method.
 */
#include "base/layers/SpriteLayer.h"

namespace base {
namespace {

constexpr double kRestoreDuration = 0.2;

struct SpriteLayerDefaults {
    std::function<void(SpriteLayer&)> observer;
};

/// Where the centre of a layer that moves by steps may be.
Rect stepRange() {
    // With the first set of values the box is about 166.7 by 83.3, so x may run from 83.3 to 556.7
    // and y from -100 to 876.7.
    const Size box = G::iOSValue<Size>({200 * 640 / 768.0F, 100 * 640 / 768.0F}, {220, 100}, {180, 90});
    const Size screen = G::iOSValue<Size>({640, 960}, {640, 1136}, {768, 1024});
    return Rect::between({box.width / 2, -100}, {screen.width - box.width / 2, screen.height - box.height});
}

/// Unlike std::clamp it takes limits that cross, as those of a layer larger than its bounds do.
float limited(float value, float low, float high) {
    // With limits 300 and 200, a value of 250 gives 300 and one of 350 gives 200.
    return value < low ? low : std::min(value, high);
}

}  // namespace

std::function<void(SpriteLayer&)>& SpriteLayer::defaultSpriteObserver() {
    return perRun<SpriteLayerDefaults>().observer;
}

SpriteLayer::SpriteLayer() {
    ignoreAnchorForPosition(false);
}

std::shared_ptr<SpriteLayer> SpriteLayer::create(const SpriteSource& sprite) {
    auto layer = std::make_shared<SpriteLayer>();
    layer->setSprite(sprite);
    return layer;
}

std::shared_ptr<SpriteLayer> SpriteLayer::create(Size size) {
    auto layer = std::make_shared<SpriteLayer>();
    layer->setContentSize(size);
    return layer;
}

void SpriteLayer::setSprite(const SpriteSource& source) {
    // A picture that failed to load leaves the present one in place, and the observer is not
    // called.
    if (!source.sprite) return;
    if (const auto old = getSprite()) {
        source.sprite->setPosition(old->getPosition());
        removeChild(*old);
    } else {
        // The size must be set before the next line, which centres the picture by it.
        if (autosize) setContentSize(source.sprite->getContentSize());
        source.sprite->setPosition(getContentSize().centre());
    }
    addChild(source.sprite, 0, kSpriteTag);
    notify(m_spriteObserver, *this);
}

bool SpriteLayer::onTouchBegan(Vec2 point) {
    m_previousTouch = point;
    if (moveOnTouch && getParent()) {
        m_originalPosition = getPosition();
        // Measured in the parent's space, as getPosition is, so the two can be subtracted.
        m_touchOffset = getParent()->convertToNodeSpace(point) - getPosition();
        if (moveOnTouchAutoCenter) {
            if (moveOnTouchPointAdaptor) moveOnTouchCenterOffset = moveOnTouchPointAdaptor(*this, point);
            setPosition(positionUnder(point));
        }
    }
    return Layer::onTouchBegan(point);
}

void SpriteLayer::onTouchMoved(Vec2 point) {
    if (inside) {
        // The exchange stores the new point and returns the old one, so a step is the travel since
        // the last event. A step that is dropped is not made up later.
        step(point - std::exchange(m_previousTouch, point));
    } else if (moveOnTouch && getParent()) {
        setPosition(keptInBounds(positionUnder(point)));
    }
    Layer::onTouchMoved(point);
}

void SpriteLayer::onTouchEnded(Vec2 point) {
    if (moveOnTouch && restoreOnTouchEnded)
        runActionSafe(actions::moveTo(kRestoreDuration, m_originalPosition));
    Layer::onTouchEnded(point);
}

Vec2 SpriteLayer::positionUnder(Vec2 point) const {
    // The centre offset is unscaled, so at scale 1.5 an offset of (0, 40) is subtracted as (0,
    // 60). The recorded grip is already in the parent's units.
    const Vec2 grip = moveOnTouchAutoCenter ? moveOnTouchCenterOffset * getScale() : m_touchOffset;
    return getParent()->convertToNodeSpace(point) - grip;
}

Vec2 SpriteLayer::keptInBounds(Vec2 position) const {
    if (!moveBounds) return position;
    // Half the size comes off each side. Where the parent's space matches the world, bounds from 0
    // to 640 let the centre of a layer 100 wide run from 50 to 590.
    const Vec2 low = getParent()->convertToNodeSpace(moveBounds->low()) + getContentSize().centre();
    const Vec2 high = getParent()->convertToNodeSpace(moveBounds->high()) - getContentSize().centre();
    return {limited(position.x, low.x, high.x), limited(position.y, low.y, high.y)};
}

void SpriteLayer::step(Vec2 by) {
    if (stepRange().contains(getPosition() + by)) setPosition(getPosition() + by);
}

}  // namespace base
