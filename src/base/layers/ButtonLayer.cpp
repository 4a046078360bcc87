#include "base/layers/ButtonLayer.h"

namespace base {
namespace {

struct ButtonDefaults {
    std::string touchSound;
};

}  // namespace

ButtonLayer::DefaultTouchSound::DefaultTouchSound(std::string sound) {
    perRun<ButtonDefaults>().touchSound = std::move(sound);
}

ButtonLayer::DefaultTouchSound::~DefaultTouchSound() {
    perRun<ButtonDefaults>().touchSound.clear();
}

ButtonLayer::ButtonLayer() : defaultTouchSound(perRun<ButtonDefaults>().touchSound) {}

std::shared_ptr<ButtonLayer> ButtonLayer::create(const SpriteSource& normal, const SpriteSource& selected,
                                                 const SpriteSource& disabled) {
    auto button = std::make_shared<ButtonLayer>();
    button->setStateSprite(normal, kNormal);
    button->setStateSprite(selected, kSelected);
    button->setStateSprite(disabled, kDisabled);
    button->setState(kNormal);
    return button;
}

void ButtonLayer::setStateSprite(const SpriteSource& source, const std::string& state) {
    const auto& sprite = source.sprite;
    if (!sprite) return;
    const auto normal = getStateSprite(kNormal);
    const auto former = std::exchange(m_states[state], sprite);
    sprite->setPosition(normal ? normal->getPosition() : sprite->getContentSize().centre());
    sprite->setVisible(former ? former->isVisible() : state == kNormal);

    if (state == kNormal) {
        setSprite(sprite);
    } else {
        if (former) removeChild(*former);
        addChild(sprite);
    }
    sprite->setZOrder(former ? former->getZOrder() : 0);
}

std::shared_ptr<Sprite> ButtonLayer::getStateSprite(const std::string& state) const {
    const auto found = m_states.find(state);
    return found == m_states.end() ? nullptr : found->second;
}

void ButtonLayer::setState(const std::string& state) {
    const auto shown = getStateSprite(state);
    if (!shown) return;
    for (const auto& [name, sprite] : m_states) sprite->setVisible(sprite == shown);
    setContentSize(shown->getContentSize());
    shown->setPosition(getContentSize().centre());
}

bool ButtonLayer::onTouchBegan(Vec2 point) {
    audio().playEffect(touchSound.value_or(defaultTouchSound));
    if (enableAutoState) setState(kSelected);
    if (enableOnTouchAnimation) {
        invoke<&ButtonLayer::onTouchAnimation>();
    } else if (clicksOnPress()) {
        notify(clickHandler, *this);
    }
    if (dimOnPress) Utils::sharedUtils().setColorDim(*this, true);
    return SpriteLayer::onTouchBegan(point);
}

void ButtonLayer::onTouchAnimation() {
    const auto click = [this, clicks = clicksOnPress()] {
        if (clicks) notify(clickHandler, *this);
    };
    if (std::exchange(touchAnimating, true)) return click();
    runAction(actions::sequence({squashAndStretch(getScale(), actions::call(click)),
                                 actions::call([this] { touchAnimating = false; })}));
}

void ButtonLayer::onTouchEnded(Vec2 point) {
    audio().playEffect(touchEndSound);
    if (enableAutoState) setState(kNormal);
    if (minClickInterval > 0) {
        isTouchEnabled = false;
        runAction(actions::after(minClickInterval, [this] { isTouchEnabled = true; }));
    }
    if (dimOnPress) Utils::sharedUtils().setColorDim(*this, false);
    if (doClickHandlerOnTouchEnded) notify(clickHandler, *this);
    SpriteLayer::onTouchEnded(point);
}

Action squashAndStretch(Vec2 scale, Action inTheMiddle) {
    using actions::scaleTo;
    return actions::sequence({
        scaleTo(0.05, scale * Vec2(0.8F, 1.2F)),
        scaleTo(0.1, scale * Vec2(1.2F, 0.8F)),
        std::move(inTheMiddle),
        scaleTo(0.05, scale * Vec2(0.9F, 1.1F)),
        scaleTo(0.1, scale * Vec2(1.1F, 0.9F)),
        scaleTo(0.05, scale),
    });
}

}  // namespace base
