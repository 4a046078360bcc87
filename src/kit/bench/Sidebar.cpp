#include "kit/bench/Sidebar.h"

#include "kit/bench/TapWatcher.h"

namespace kit {
namespace {

constexpr float kWidestItem = 90;
constexpr float kLowestSlot = 75;
constexpr float kSelectedScale = 1.2F;

}  // namespace

Sidebar::Sidebar(Size size, Style style) : m_style(style) {
    setContentSize(size);
    paginated = false;
    direction = SCROLL_DIRECTION_VERTICAL;
    setupScroll();
}

void Sidebar::clear() {
    container->removeAllTouchResponders();
    container->removeAllChildren();
    container->setContentSize(getContentSize());
    totalItems = 0;
    totalItemHeight = 0;
    lastItemSelected.reset();
}

void Sidebar::addItem(const std::string& image, int tag, OnClick onClick, const Attributes& attrs) {
    addSubLayer(SpriteLayer::create(image), tag, std::move(onClick), attrs);
}

void Sidebar::addSubLayer(const std::shared_ptr<Layer>& item, int tag, OnClick onClick,
                          const Attributes& attrs) {
    float scaleOrigin = 1;
    float slotHeight = item->getContentSize().height;
    if (adapterItemSize) {
        scaleOrigin = std::min(1.0F, kWidestItem / item->getContentSize().width);
        item->setScale(scaleOrigin);
        slotHeight = std::max(slotHeight * scaleOrigin, kLowestSlot);
    }
    item->setPosition({getContentSize().width / 2 + m_style.centerXOffset, totalItemHeight + slotHeight / 2});
    totalItemHeight += slotHeight + m_style.buttonYPadding;
    ++totalItems;
    container->setContentSize({container->getContentSize().width, totalItemHeight});

    watchForTaps(*item, direction,
                 [this, scaleOrigin, onClick = std::move(onClick)](Layer& tapped, Vec2 point) {
                     select(tapped, scaleOrigin);
                     notify(onClick, tapped, point);
                 });
    attrs.applyTo(*item);
    container->addChild(item, 1, tag);
    container->addToTouchResponders(item);
    scrollView->setContentOffset(topOffset());
}

void Sidebar::select(Layer& item, float scaleOrigin) {
    if (!m_style.noScaleOnClick) {
        if (const auto previous = lastItemSelected.lock()) previous->setScale(m_selectedScaleOrigin);
        item.setScale(kSelectedScale * scaleOrigin);
    }
    lastItemSelected = weakOf(item);
    m_selectedScaleOrigin = scaleOrigin;
    bringIntoView(item);
    if (!m_style.noSoundOnClick) audio().playEffect(config_sound_effects().common_right_side_icon_click);
}

void Sidebar::bringIntoView(const Layer& item) {
    const float reach = item.getContentSize().height / 2 + m_style.buttonYPadding;
    const float low = item.getPosition().y - reach;
    const float high = item.getPosition().y + reach;
    const float visibleBottom = -scrollView->getContentOffset().y;
    if (low < visibleBottom) {
        scrollView->setContentOffsetInDuration({0, -low}, 0.1);
    } else if (high > visibleBottom + getContentSize().height) {
        scrollView->setContentOffsetInDuration({0, getContentSize().height - high}, 0.1);
    }
}

void Sidebar::scanThroughAnimate(double delay, double duration) {
    scrollView->setContentOffset({0, 0});
    m_scan.stop();
    m_scan = runAction(actions::after(
        delay, [this, duration] { scrollView->setContentOffsetInDuration(topOffset(), duration); }));
}

}  // namespace kit
