#include "extras/strip/LayerSidebarSec.h"

#include "base/config/SoundEffects.h"
#include "base/layers/SpriteLayer.h"
#include "kit/bench/TapWatcher.h"

namespace extras {
namespace {

constexpr float kMaxItemHeight = 81;
constexpr float kMinItemWidth = 100;
constexpr float kSelectedScale = 1.1F;

}  // namespace

LayerSidebarSec::LayerSidebarSec(Size size, Style style) : m_style(style) {
    setContentSize(size);
    paginated = false;
    direction = SCROLL_DIRECTION_HORIZONTAL;
    setupScroll();
}

void LayerSidebarSec::clear() {
    container->removeAllTouchResponders();
    container->removeAllChildren();
    container->setContentSize(getContentSize());
    totalItems = 0;
    totalItemHeight = 0;
    lastItemSelected.reset();
}

void LayerSidebarSec::addItem(const std::string& image, int tag, OnClick onClick, const Attributes& attrs) {
    addSubLayer(SpriteLayer::create(image), tag, std::move(onClick), attrs);
}

void LayerSidebarSec::addSubLayer(const std::shared_ptr<Layer>& subLayer, int tag, OnClick onClick,
                                  const Attributes& attrs) {
    float scaleOrigin = 1;
    float length = subLayer->getContentSize().width;
    if (adapterItemSize) {
        const float highest = maxItemHeight.value_or(kMaxItemHeight);
        if (subLayer->getContentSize().height > highest)
            scaleOrigin = highest / subLayer->getContentSize().height;
        subLayer->setScale(scaleOrigin);
        length = std::max(subLayer->getBoundingBox().width, minItemWidth.value_or(kMinItemWidth));
    }
    subLayer->setPosition(
        {totalItemHeight + length / 2, getContentSize().height / 2 + m_style.centerXOffset});
    totalItemHeight += length + m_style.buttonYPadding;
    ++totalItems;
    container->setContentSize({totalItemHeight, container->getContentSize().height});

    // The travel that spoils a click is measured across the row, as the scroll takes travel along it.
    kit::watchForTaps(*subLayer, SCROLL_DIRECTION_VERTICAL,
                      [this, scaleOrigin, onClick = std::move(onClick)](Layer& tapped, Vec2 point) {
                          click(tapped, scaleOrigin, point, onClick);
                      });
    attrs.applyTo(*subLayer);
    container->addChild(subLayer, 1, tag);
    container->addToTouchResponders(subLayer);
    scrollView->setContentOffset({0, getContentSize().height - container->getContentSize().height});
}

void LayerSidebarSec::click(Layer& item, float scaleOrigin, Vec2 point, const OnClick& onClick) {
    if (!m_style.noScaleOnClick) {
        if (const auto previous = lastItemSelected.lock()) previous->setScale(m_selectedScaleOrigin);
        item.setScale(kSelectedScale * scaleOrigin);
        m_selectedScaleOrigin = scaleOrigin;
    }
    lastItemSelected = weakOf(item);
    if (!m_style.noSoundOnClick) audio().playEffect(config_sound_effects().common_right_side_icon_click);
    notify(onClick, item, point);
}

// Timers of an earlier scan still run, as they always have.
void LayerSidebarSec::scanThroughAnimate(double delay, double duration) {
    scrollView->setContentOffset({getContentSize().width - container->getContentSize().width, 0});
    isTouchEnabled = false;
    runAction(actions::after(delay, [this, duration] {
        scrollView->setContentOffsetInDuration({0, 0}, duration);
    }));
    runAction(actions::after(delay + duration, [this] { isTouchEnabled = true; }));
}

}  // namespace extras
