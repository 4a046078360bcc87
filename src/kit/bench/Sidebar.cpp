/*
 * Stacks items upwards from the bottom of the container. Scroll offsets run from 0, with the
 * bottom in view, to topOffset, which is negative once the list is taller than the sidebar. A tap
 * enlarges the item, scrolls it into view, plays the click and then tells the caller.
 */
#include "kit/bench/Sidebar.h"

namespace kit {
namespace {

constexpr float kWidestItem = 90;
constexpr float kLowestSlot = 75;
constexpr float kSelectedScale = 1.2F;

}  // namespace

// Shrinks wide items, and gives short ones a taller slot.
void Sidebar::addSubLayer(const std::shared_ptr<Layer>& item, int tag, OnClick onClick,
                          const Attributes& attrs) {
    float scaleOrigin = 1;
    float slotHeight = item->getContentSize().height;
    if (adapterItemSize) {
        // A width of 120 gives 0.75, and a height of 80 then becomes 60 in a slot of 75. Items
        // narrower than the limit keep their size.
        scaleOrigin = std::min(1.0F, kWidestItem / item->getContentSize().width);
        item->setScale(scaleOrigin);
        slotHeight = std::max(slotHeight * scaleOrigin, kLowestSlot);
    }
    item->setPosition({getContentSize().width / 2 + m_style.centerXOffset, totalItemHeight + slotHeight / 2});
    // Comes after the position is set, which needs the total without this item.
    append(item, tag, slotHeight, attrs,
           [this, scaleOrigin, onClick = std::move(onClick)](Layer& tapped, Vec2 point) {
               select(tapped, scaleOrigin, kSelectedScale);
               bringIntoView(tapped);
               playClick();
               notify(onClick, tapped, point);
           });
    scrollView->setContentOffset(topOffset());
}

void Sidebar::bringIntoView(const Layer& item) {
    const float reach = item.getContentSize().height / 2 + m_style.buttonYPadding;
    const float low = item.getPosition().y - reach;
    const float high = item.getPosition().y + reach;
    // In a view 400 high, an offset of -300 shows heights 300 to 700; an item reaching 750 moves
    // the offset to -350.
    const float visibleBottom = -scrollView->getContentOffset().y;
    if (low < visibleBottom) {
        scrollView->setContentOffsetInDuration({0, -low}, 0.1);
    } else if (high > visibleBottom + getContentSize().height) {
        scrollView->setContentOffsetInDuration({0, getContentSize().height - high}, 0.1);
    }
}

void Sidebar::scanThroughAnimate(double delay, double duration) {
    scrollView->setContentOffset({0, 0});
    // A scan still waiting would otherwise start its scroll during the new one.
    m_scan.stop();
    m_scan = runAction(actions::after(
        delay, [this, duration] { scrollView->setContentOffsetInDuration(topOffset(), duration); }));
}

}  // namespace kit
