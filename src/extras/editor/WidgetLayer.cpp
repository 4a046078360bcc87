/*
 * Answers hit tests and touch phases for the widget the layer hangs under. The widget is looked up
 * through the parent link at each call, so without one touchHit is false. Patching ends in
 * startAfresh, which empties the responders and puts settings and hooks back, so responders have
 * to be added after it or they are dropped.
 */
#include "extras/editor/WidgetLayer.h"

#include <algorithm>

#include "engine/ui/Widgets.h"

namespace extras::config_editor_ui {
using namespace base;

engine::ui::Widget* WidgetLayer::widget() const {
    return dynamic_cast<engine::ui::Widget*>(getParent());
}

bool WidgetLayer::touchHit(Vec2 point) {
    auto* shape = widget();
    if (!shape || !isTouchEnabled || !shape->isVisible() || !shape->hitTest(point)) return false;
    if (touchThroughTransparentStrict) {
        return !Utils::transparentHitTest(*shape, shape->convertToNodeSpace(point));
    }
    // With no responders any_of gives false, so touchThroughTransparent then lets the touch pass.
    return !touchThroughTransparent || std::ranges::any_of(touchResponders(), [&](const auto& responder) {
        return responder->touchHit(point);
    });
}

bool WidgetLayer::onTouch(TouchPhase phase, Vec2 point) {
    const bool answer = Layer::onTouch(phase, point);
    if (auto* button = dynamic_cast<engine::ui::Button*>(widget())) {
        // Only a move is checked against the button's shape; in the other phases touchHasBegan
        // decides alone.
        button->setPressed(touchHasBegan && (phase != TouchPhase::Moved || button->hitTest(point)));
    }
    return answer;
}

void WidgetLayer::startAfresh(const engine::ui::Widget& widget) {
    // A widget patched again takes the layer's defaults again, all but what its registration with a parent
    // gave it: the touch flag and the priority. The handlers are its caller's, since a layer has none.
    removeAllTouchResponders();
    const Layer fresh;
    touchHitScaleX = fresh.touchHitScaleX;
    touchHitScaleY = fresh.touchHitScaleY;
    moveTouchOffset = fresh.moveTouchOffset;
    touchThroughTransparent = fresh.touchThroughTransparent;
    touchThroughTransparentStrict = fresh.touchThroughTransparentStrict;
    touchContainsExtendChildren = fresh.touchContainsExtendChildren;
    swallowTouch = fresh.swallowTouch;
    restore<&Layer::onTouch>();
    restore<&Layer::onTouchBegan>();
    restore<&Layer::onTouchMoved>();
    restore<&Layer::onTouchEnded>();
    restore<&Layer::onEnter>();
    restore<&Layer::onExit>();
    restore<&Layer::onEnterTransitionFinish>();
    restore<&Layer::onExitTransitionStart>();
    restore<&Layer::onCleanup>();

    // After the first patch this is skipped, so a flag switched off later stays off.
    if (!m_isPatched && !isTouchEnabled) isTouchEnabled = widget.isTouchEnabled();
    m_isPatched = true;
    setContentSize(widget.getContentSize());
}

}  // namespace extras::config_editor_ui
