/*
 * Takes a tool through a touch, from pick-up to release: its state, scale, turn, shadow on the
 * bench and attached actions. Each touch handler calls updateToolPoint just before it runs its
 * chain, since the actions may read toolPoint. The constructor turns the options into the drag
 * settings of the base classes, and sets the resting scale and rotation to which a release
 * returns.
 */
#include "base/layers/ToolLayer.h"

#include <stdexcept>

namespace base {

ToolLayer::ToolLayer(const SpriteSource& sprite, const ToolOptions& attrs)
    : canPickUp(attrs.canPickUp),
      scaleOrigin(attrs.scaleOrigin),
      scaleOnPickUp(attrs.scaleOnPickUp),
      rotateOrigin(attrs.rotateOrigin),
      rotateOnPickUp(attrs.rotateOnPickUp) {
    // Without one it would be an invisible tool as large as the screen, taking every touch.
    if (!sprite.sprite) throw std::invalid_argument("a tool needs a picture that loads");
    enableOnTouchAnimation = enableAutoState = dimOnPress = false;
    setStateSprite(sprite, kNormal);
    // The fallback is read from the content size, so the picture has to be set first.
    toolPointLocal = attrs.toolPointLocal.value_or(getContentSize().centre());

    moveOnTouch = restoreOnTouchEnded = canPickUp;
    moveOnTouchAutoCenter = attrs.moveOnTouchAutoCenter;
    moveOnTouchCenterOffset = attrs.moveOnTouchCenterOffset;
    touchSound = attrs.touchSound;
    defaultTouchSound = attrs.defaultTouchSound.value_or(defaultTouchSound);
    minClickInterval = attrs.minClickInterval;

    setScale(scaleOrigin);
    setRotation(rotateOrigin);
}

// With the turn that the tool will have in the hand, so the tip does not swing while it is still turning.
void ToolLayer::updateToolPoint(Vec2 point) {
    const engine::Transform turn = engine::placement({0, 0}, {1, 1}, rotateOrigin + rotateOnPickUp);
    // The finger's distance from the tip is taken in the tool's own space, turned, scaled and
    // subtracted. With no turn and a scale of 2, a finger at (100, 100) that is 10 to the right of
    // the tip in that space puts the tip at (80, 100).
    toolPoint = point - engine::apply(turn, convertToNodeSpace(point) - toolPointLocal) * getScale();
}

void ToolLayer::onExit() {
    audio().stopEffect(state.loopSoundHandle);
    audio().stopEffect(state.soundOnPickupHandle);
}

bool ToolLayer::onTouchBegan(Vec2 point) {
    if (const auto bench = benchParent.lock(); bench && canPickUp) bench->toggleToolShadow(getTag(), false);
    showHeld(true);
    // The scale changes at once and before the base handler, because positionUnder and
    // updateToolPoint both multiply by the current scale. A resting scale of 0.8 and a factor of
    // 1.5 give 1.2.
    if (scaleOnPickUp != 1) setScale(scaleOrigin * scaleOnPickUp);

    const bool answer = ButtonLayer::onTouchBegan(point);
    updateToolPoint(point);
    run(m_beganActions, point);
    runAction(actions::rotateTo(pickUpAnimationDuraton, rotateOrigin + rotateOnPickUp));
    return answer;
}

void ToolLayer::onTouchMoved(Vec2 point) {
    updateToolPoint(point);
    run(m_movedActions, point);
    ButtonLayer::onTouchMoved(point);
}

void ToolLayer::onTouchEnded(Vec2 point) {
    showHeld(false);
    if (scaleOnPickUp != 1 || rotateOnPickUp != 0) {
        runAction(actions::spawn({actions::scaleTo(pickUpAnimationDuraton, scaleOrigin),
                                  actions::rotateTo(pickUpAnimationDuraton, rotateOrigin)}));
    }
    if (const auto bench = benchParent.lock()) {
        // The shadow of a lifted tool waits 0.2 seconds, as long as the glide back in SpriteLayer
        // takes. A tool that cannot be lifted gets it at once.
        canPickUp ? bench->showToolShadowAfter(getTag(), 0.2) : bench->toggleToolShadow(getTag(), true);
    }

    updateToolPoint(point);
    // The chain runs before the base handler, so its actions come before anything that handler
    // starts.
    run(m_endedActions, point);
    ButtonLayer::onTouchEnded(point);
}

void ToolLayer::showHeld(bool held) {
    const auto show = [held](ToolLayer& tool) {
        // A tool with no pick-up state keeps the state it has.
        if (tool.spriteStateOnPickUp) tool.setState(held ? *tool.spriteStateOnPickUp : kNormal);
    };
    show(*this);
    if (const auto partner = bounceTool.lock(); partner && partner->changeNormalSprite) show(*partner);
}

// The chain is a copy, since an action may add to it.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void ToolLayer::run(std::vector<TouchAction> chain, Vec2 point) {
    for (const TouchAction& action : chain) action(*this, point);
}

}  // namespace base
