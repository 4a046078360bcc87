/*
 * Scrolls by moving the container, whose position is the content offset, and clips it while
 * drawing. Both setters stop the running glide first, or it would go on moving the container away
 * from the new offset.
 */
#include "engine/nodes/ScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

namespace engine {

ScrollView::ScrollView(Size viewSize, std::shared_ptr<Node> container) : m_container(std::move(container)) {
    setContentSize(viewSize);
    m_container->setAnchorPoint({0, 0});
    m_container->setPosition({0, 0});
    addChild(m_container);
}

void ScrollView::setContentOffset(Vec2 offset) {
    m_glide.stop();
    m_container->setPosition(offset);
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, double seconds) {
    if (seconds <= 0) return setContentOffset(offset);
    // Starts fast and ends at rest: half the time covers 0.75 of the way.
    const auto slowingDown = [](float time) { return time * (2 - time); };
    m_glide.stop();
    m_glide = m_container->runAction(actions::eased(slowingDown, actions::moveTo(seconds, offset)));
}

void ScrollView::drawWithChildren(Renderer& renderer, const DrawState& state) {
    const auto content = [&] { Node::drawWithChildren(renderer, state); };
    m_clips ? renderer.clipToRect(boundsOf(state.transform, Rect::of(getContentSize())), content) : content();
}

}  // namespace engine
