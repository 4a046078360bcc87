/*
 * Decides whether a touch scrolls the list, taps an item or pulls an item out, and moves the
 * scroll view to match. A press only dims the item under it; moves then either drag the list or
 * hand the touch to the container, and the release settles the list and may deliver a tap. Offsets
 * are 0 at the start and go negative further along, and direction is the index of the scrolling
 * axis in a Vec2. setupScroll must come first, because the rest uses scrollView and container
 * unchecked.
 */
#include "base/layers/ScrollLayer.h"

#include <algorithm>

#include "base/config/SoundEffects.h"
#include "base/layers/SpriteLayer.h"

namespace base {
namespace {

void dim(const std::weak_ptr<Layer>& item, bool on) {
    if (const auto layer = item.lock()) Utils::sharedUtils().setColorDim(*layer, on);
}

bool isDraggable(const Layer& item) {
    const auto* sprite = dynamic_cast<const SpriteLayer*>(&item);
    return sprite && sprite->moveOnTouch;
}

}  // namespace

void ScrollLayer::setupScroll() {
    if (!scrollView) {
        container = Layer::create();
        scrollView = std::make_shared<engine::ScrollView>(getContentSize(), container);
        addChild(scrollView);
    }
    containerSize = getContentSize();
    // Three pages in a view 320 wide make a container 960 wide.
    if (paginated)
        (direction == SCROLL_DIRECTION_HORIZONTAL ? containerSize.width : containerSize.height) *=
            static_cast<float>(pages);
    container->setContentSize(containerSize);
}

void ScrollLayer::setPage(int page) {
    const int previousPage = std::exchange(currentPage, page);
    Vec2 offset(0);
    // Pages count from 1: page 3 in a view 320 long sits at -640. The page is not clamped here, so
    // it must lie within 1 and pages.
    offset[direction] = -viewLength() * static_cast<float>(page - 1);
    scrollView->setContentOffset(offset);
    if (page != previousPage) notify(onPagingDone, this, page, previousPage);
}

// Stands in for the whole of Layer::onTouch, so this layer's own responders and touch handlers are
// not asked; items are reached through the container or directly.
bool ScrollLayer::onTouch(TouchPhase phase, Vec2 point) {
    switch (phase) {
        case TouchPhase::Began: press(point); break;
        case TouchPhase::Moved: move(point); break;
        case TouchPhase::Ended: release(point); break;
        case TouchPhase::Cancelled: break;
    }
    return true;
}

bool ScrollLayer::hasContainerItemTouched() const {
    const Responders items = container->touchResponders();
    // Dispatch raises the holder of a touch to this priority, which sorts it to the front, so
    // looking at the first is enough.
    return !items.empty() && items.front()->getTouchPriority() == MAX_TOUCH_PRIORITY;
}

void ScrollLayer::touchContainer(Vec2 point) {
    // Records that the container is owed an Ended, whether or not an item takes the touch.
    m_containerTouched = true;
    container->sendTouch(TouchPhase::Began, point);
}

void ScrollLayer::press(Vec2 point) {
    // A cancelled touch leaves its item dimmed or in mid-air, and that must not cost the player this touch.
    releaseItems(m_lastPoint);

    isScrollTouched = true;
    isScrollEnded = false;
    m_touchPoint = m_lastPoint = point;
    m_touchOffset = scrollView->getContentOffset();
    m_totalMoveDistance = 0;
    // The item gets no touch event yet, since this may still turn into a scroll.
    m_toolTouched = itemAt(point);
    dim(m_toolTouched, true);
}

void ScrollLayer::move(Vec2 point) {
    if (m_containerTouched && hasContainerItemTouched()) {
        container->sendTouch(TouchPhase::Moved, point);
    } else {
        // Adds up the path, not the net travel: 10 forward and 10 back make 20, so a wobble can
        // stop the release from counting as a tap.
        m_totalMoveDistance += std::abs((point - m_lastPoint)[direction]);
        if (!isPullingAcross(point - m_touchPoint) || !handOver(point)) follow(point);
    }
    m_lastPoint = point;
}

void ScrollLayer::release(Vec2 point) {
    // Must be read before releaseItems, which ends the item's touch and gives back its priority.
    const bool isHandedOver = hasContainerItemTouched();
    isScrollTouched = isScrollMoving = false;
    isScrollEnded = true;
    if (!isHandedOver) settle((point - m_touchPoint)[direction], true);

    // The strong reference keeps the item alive through its own click.
    const auto item = m_toolTouched.lock();
    dim(item, false);
    if (item && !isHandedOver && m_totalMoveDistance <= SCROLL_STATIC_TOOL_CLICK_MOVE_THRESHOLD()) {
        // The item missed the real start, so it now gets a whole touch at once, sent straight to
        // it and not through the container.
        item->sendTouch(TouchPhase::Began, point);
        item->sendTouch(TouchPhase::Ended, point);
    }
    releaseItems(point);
}

void ScrollLayer::releaseItems(Vec2 point) {
    // The exchanges clear the state as it is used, so a second call finds nothing left to release.
    dim(std::exchange(m_toolTouched, {}), false);
    if (std::exchange(m_containerTouched, false)) container->sendTouch(TouchPhase::Ended, point);
}

bool ScrollLayer::isPullingAcross(Vec2 travel) const {
    const float along = std::abs(travel[direction]);
    const float across = std::abs(travel[1 - direction]);
    const auto item = m_toolTouched.lock();
    // No item under the press still passes, since handOver may find one along the way; an item
    // that cannot be dragged does not. In a horizontal view 300 long with a paginateFactor of 0.2,
    // a travel of 70 along is over the limit of 60 and stays a scroll.
    return (!item || isDraggable(*item)) && across >= SCROLL_TOOL_PICKUP_THRESHOLD && across > along &&
           along <= viewLength() * paginateFactor;
}

// A quick finger has left the item by now, or began beside it, so its whole way is searched.
bool ScrollLayer::handOver(Vec2 point) {
    // From (0, 0) to (30, 90) the probes are (0, 0), (10, 30), (20, 60) and (30, 90). Only the
    // first that hits an item is tried.
    for (int third = 0; third <= 3; ++third) {
        const Vec2 probe = m_touchPoint + (point - m_touchPoint) * static_cast<float>(third) / 3.0F;
        if (!itemAt(probe)) continue;

        touchContainer(probe);
        if (!hasContainerItemTouched()) {
            // The container can claim a touch that no item took. Left open, it would refuse the
            // next Began.
            container->sendTouch(TouchPhase::Ended, probe);
            return false;
        }
        // The touch began at the probe, so this brings the item up to the finger.
        container->sendTouch(TouchPhase::Moved, point);
        isScrollTouched = isScrollMoving = false;
        isScrollEnded = true;
        // Puts the list back in order without turning a page, since the finger now moves the item.
        settle((point - m_touchPoint)[direction], false);
        dim(m_toolTouched, false);
        return true;
    }
    return false;
}

void ScrollLayer::follow(Vec2 point) {
    const float along = (point - m_touchPoint)[direction];
    // The threshold counts only until scrolling starts; after that, small moves are followed too.
    if (!isScrollMoving && std::abs(along) <= SCROLL_MOVE_THRESHOLD) return;
    isScrollMoving = true;

    // Measured from the offset at the press, so skipped moves add up to no error.
    float offset = m_touchOffset[direction] + along;
    // std::clamp needs its lower bound no higher than its upper one, hence the min for a positive
    // farEnd().
    if (!bounces) offset = std::clamp(offset, std::min(farEnd(), 0.0F), 0.0F);
    const float slack = SCROLL_BORDER_RESTRICTION_FACTOR * viewLength();
    // Past the slack the list stays at its last offset. Only the end that the drag heads for is
    // checked.
    if (!isScrollEnable || (along >= 0 ? offset > slack : offset < farEnd() - slack)) return;
    scrollView->setContentOffset(offsetAt(offset));
    notify(addTouchMoved, *this, point);
}

void ScrollLayer::settle(float along, bool mayTurnPage) {
    if (isScrollEnable) paginated ? settleOnPage(along, mayTurnPage) : settleWithinEnds(along);
}

void ScrollLayer::settleOnPage(float along, bool mayTurnPage) {
    const int previousPage = currentPage;
    if (mayTurnPage && std::abs(along) >= viewLength() * paginateFactor) {
        // A drag towards negative offsets goes to the next page. At the first or last page the
        // number stays, but the sound still plays and the list slides back.
        currentPage = along < 0 ? std::min(currentPage + 1, pages) : std::max(currentPage - 1, 1);
        const SoundEffects& sounds = config_sound_effects();
        audio().playEffect(along < 0 ? sounds.common_swipe_left : sounds.common_swipe_right);
    }
    scrollView->setContentOffsetInDuration(offsetAt(-viewLength() * static_cast<float>(currentPage - 1)),
                                           SCROLL_MOVE_DURATION);
    if (currentPage == previousPage) return;
    // Told as the slide begins, not when it ends.
    notify(onPagingDone, this, currentPage, previousPage);
    onPageTurned();
}

void ScrollLayer::settleWithinEnds(float along) {
    const bool isHorizontal = direction == SCROLL_DIRECTION_HORIZONTAL;
    // Works from the finger's travel, not from where the view stopped. With farEnd() at -600, a
    // press at -550 and a travel of -100 give -650, so the list slides back to -600.
    const float offset = m_touchOffset[direction] + along;
    float target = farEnd();
    if (along > 0 && offset > 0) {
        // A list that is shorter than its view hangs from the top.
        target = isHorizontal ? 0 : std::max(0.0F, farEnd());
    } else if (along >= 0 || offset >= farEnd()) {
        return;
    }
    scrollView->setContentOffsetInDuration(offsetAt(target), SCROLL_MOVE_DURATION);
    if (isHorizontal) notify(addTouchEndedReset, *this, target, SCROLL_MOVE_DURATION);
}

std::shared_ptr<Layer> ScrollLayer::itemAt(Vec2 point) const {
    for (const auto& item : container->touchResponders()) {
        // The list is in priority order, so of overlapping items the highest priority wins.
        if (item->touchHit(point)) return item;
    }
    return nullptr;
}

Vec2 ScrollLayer::offsetAt(float along) const {
    // The other axis keeps its offset from the press, so the list does not drift sideways.
    Vec2 offset = m_touchOffset;
    offset[direction] = along;
    return offset;
}

}  // namespace base
