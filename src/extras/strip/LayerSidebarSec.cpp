/*
 * Lays choices out from left to right, fitting each to the row if asked, and can sweep the view
 * from the right end to the left. The inherited totalItemHeight serves here as a distance along x.
 */
#include "extras/strip/LayerSidebarSec.h"

namespace extras {
namespace {

constexpr float kMaxItemHeight = 81;
constexpr float kMinItemWidth = 100;
constexpr float kSelectedScale = 1.1F;

}  // namespace

void LayerSidebarSec::addSubLayer(const std::shared_ptr<Layer>& subLayer, int tag, OnClick onClick,
                                  const Attributes& attrs) {
    float scaleOrigin = 1;
    float length = subLayer->getContentSize().width;
    // An item 120 wide and 162 high, with the default limits, is scaled by 0.5 to 60 by 81 and
    // gets a slot 100 wide.
    if (adapterItemSize) {
        const float highest = maxItemHeight.value_or(kMaxItemHeight);
        if (subLayer->getContentSize().height > highest)
            scaleOrigin = highest / subLayer->getContentSize().height;
        subLayer->setScale(scaleOrigin);
        length = std::max(subLayer->getBoundingBox().width, minItemWidth.value_or(kMinItemWidth));
    }
    // Centres the item in its slot: with 300 already taken and a slot of 100, x is 350.
    subLayer->setPosition(
        {totalItemHeight + length / 2, getContentSize().height / 2 + m_style.centerXOffset});
    append(subLayer, tag, length, attrs,
           [this, scaleOrigin, onClick = std::move(onClick)](Layer& tapped, Vec2 point) {
               select(tapped, scaleOrigin, kSelectedScale);
               playClick();
               notify(onClick, tapped, point);
           });
    scrollView->setContentOffset({0, getContentSize().height - container->getContentSize().height});
}

// Timers of an earlier scan still run, as they always have.
void LayerSidebarSec::scanThroughAnimate(double delay, double duration) {
    // A view 500 wide over a container of 800 gets the offset -300, which shows the right end.
    scrollView->setContentOffset({getContentSize().width - container->getContentSize().width, 0});
    isTouchEnabled = false;
    runAction(actions::after(delay, [this, duration] {
        scrollView->setContentOffsetInDuration({0, 0}, duration);
    }));
    runAction(actions::after(delay + duration, [this] { isTouchEnabled = true; }));
}

}  // namespace extras
