#pragma once

#include "base/layers/Layer.h"
#include "engine/nodes/ScrollView.h"

namespace base {

/// Each is the index of its axis in a Vec2.
enum ScrollDirection { SCROLL_DIRECTION_HORIZONTAL = 0, SCROLL_DIRECTION_VERTICAL = 1 };

/// How far the finger goes along before the content follows, and across before an item does.
inline constexpr float SCROLL_MOVE_THRESHOLD = 5;
inline constexpr float SCROLL_TOOL_PICKUP_THRESHOLD = 30;
/// How far the content can be dragged past its ends, as a share of the view.
inline constexpr float SCROLL_BORDER_RESTRICTION_FACTOR = 0.75F;
inline constexpr double SCROLL_MOVE_DURATION = 0.2;

/// A finger that travels further than this along the scroll no longer clicks.
inline float SCROLL_STATIC_TOOL_CLICK_MOVE_THRESHOLD() {
    return G::iOSValue2(20, 30);
}

/// A paged or free scroll, placed by its centre. A drag along it scrolls, a drag across it hands the touch to
/// the item under the finger, and a short touch clicks that item.
///
/// Give it a size, a direction and its pages, call setupScroll, and add the items to `container`, as children
/// and as responders.
class ScrollLayer : public Layer {
public:
    ScrollLayer() { ignoreAnchorForPosition(false); }
    static std::shared_ptr<ScrollLayer> create() { return std::make_shared<ScrollLayer>(); }

    /// Call it again after a change of size or pages.
    void setupScroll();
    /// At once, and whether or not there is such a page.
    void setPage(int page);

    bool onTouch(TouchPhase phase, Vec2 point) override;
    bool hasContainerItemTouched() const;
    void touchContainer(Vec2 point);

    ScrollDirection direction = SCROLL_DIRECTION_HORIZONTAL;
    bool paginated = true;
    int pages = 1;
    int currentPage = 1;
    /// The share of a page that a swipe must cover to turn it.
    float paginateFactor = 1.0F / 8;
    /// Without it the content stops at its ends instead of being dragged past them.
    bool bounces = true;
    /// Without it the content stands still, but items are still handed out and clicked.
    bool isScrollEnable = true;

    std::shared_ptr<Layer> container;
    std::shared_ptr<engine::ScrollView> scrollView;
    Size containerSize;

    std::function<void(ScrollLayer* sender, int currentPage, int previousPage)> onPagingDone;
    /// After each move of the content by the finger.
    std::function<void(ScrollLayer& sender, Vec2 point)> addTouchMoved;
    /// When a free horizontal scroll springs back to one of its ends.
    std::function<void(ScrollLayer& sender, float newOffsetX, double duration)> addTouchEndedReset;

    bool isScrollTouched = false;
    bool isScrollMoving = false;
    bool isScrollEnded = true;

protected:
    /// After onPagingDone, when it was a swipe that turned the page.
    virtual void onPageTurned() {}

private:
    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);

    bool isPullingAcross(Vec2 travel) const;
    bool handOver(Vec2 point);
    void follow(Vec2 point);
    void settle(float along, bool mayTurnPage);
    void settleOnPage(float along, bool mayTurnPage);
    void settleWithinEnds(float along);
    void releaseItems(Vec2 point);

    std::shared_ptr<Layer> itemAt(Vec2 point) const;
    float viewLength() const { return getContentSize().extent()[direction]; }
    /// The offset at which the far end of the content meets that of the view.
    float farEnd() const { return viewLength() - container->getContentSize().extent()[direction]; }
    Vec2 offsetAt(float along) const;

    Vec2 m_touchPoint{0};
    Vec2 m_lastPoint{0};
    Vec2 m_touchOffset{0};
    float m_totalMoveDistance = 0;
    std::weak_ptr<Layer> m_toolTouched;
    bool m_containerTouched = false;
};

}  // namespace base
