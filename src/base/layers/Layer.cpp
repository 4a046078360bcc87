#include "base/layers/Layer.h"

#include <algorithm>

namespace base {

Layer::~Layer() {
    // Responders can outlive this layer, and their raw touchDispatcher would then dangle.
    removeAllTouchResponders();
}

void Layer::onNodeEvent(engine::NodeEvent event) {
    switch (event) {
        case engine::NodeEvent::Enter: return invoke<&Layer::onEnter>();
        case engine::NodeEvent::Exit: return invoke<&Layer::onExit>();
        case engine::NodeEvent::EnterTransitionFinish: return invoke<&Layer::onEnterTransitionFinish>();
        case engine::NodeEvent::ExitTransitionStart: return invoke<&Layer::onExitTransitionStart>();
        case engine::NodeEvent::Cleanup: return invoke<&Layer::onCleanup>();
    }
}

void Layer::addToTouchResponders(const std::shared_ptr<Layer>& child) {
    // It may have been taken out of a list in the middle of a touch.
    if (!child->touchDispatcher) child->forgetTouch();
    child->isTouchEnabled = true;
    child->touchDispatcher = this;

    // Expired entries must go first, because the search below dereferences lock() unchecked.
    std::erase_if(m_touchResponders, [](const auto& weak) { return weak.expired(); });
    const auto place = std::ranges::find_if(m_touchResponders, [&](const auto& weak) {
        return weak.lock()->m_touchPriority <= child->m_touchPriority;
    });
    // The child lands in front of its equals: adding a 5 to 9, 5, 0 gives 9, new 5, old 5, 0.
    m_touchResponders.insert(place, child);
}

void Layer::addResponder(const std::shared_ptr<Layer>& child, int zOrder, int priority) {
    addChild(child, zOrder);
    // Comes before the insertion, which finds its place by this priority.
    child->setTouchPriority(priority);
    addToTouchResponders(child);
}

void Layer::removeFromTouchResponders(Layer& child) {
    child.isTouchEnabled = false;
    child.touchDispatcher = nullptr;
    std::erase_if(m_touchResponders, [&](const auto& weak) { return weak.lock().get() == &child; });
}

void Layer::removeAllTouchResponders() {
    for (const auto& responder : touchResponders()) {
        // A responder may have joined another layer's list since, and that link must stay.
        if (responder->touchDispatcher == this) responder->touchDispatcher = nullptr;
    }
    m_touchResponders.clear();
}

void Layer::reorderTouchResponders() {
    Responders sorted = touchResponders();
    // Pairs of priority and z order (5, 1), (9, 0), (5, 3) become (9, 0), (5, 3), (5, 1).
    std::ranges::stable_sort(sorted, std::greater(), [](const auto& layer) {
        return std::pair(layer->m_touchPriority, layer->getZOrder());
    });
    m_touchResponders.assign(sorted.begin(), sorted.end());
}

Layer::Responders Layer::touchResponders() const {
    Responders living;
    for (const auto& weak : m_touchResponders) {
        // The strong references keep responders alive while a caller's loop runs handlers that may
        // change the list.
        if (auto responder = weak.lock()) living.push_back(std::move(responder));
    }
    return living;
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(m_touchPriority, priority) != priority && touchDispatcher)
        touchDispatcher->reorderTouchResponders();
}

void Layer::enableKeypadHandling(bool enabled) {
    if (!G::isAndroid()) return;
    if (!enabled) return setBackKeyHandler({});
    setBackKeyHandler([] {
        Utils::sharedUtils().startAlertView(
            "", "Are you sure you want to quit the game? Your current progress will be lost.", "Yes",
            "Cancel", [](std::string_view event) {
                if (event == host::kAlertViewYes) Director::get().end();
            });
    });
}

ActionHandle Layer::runActionSafe(Action action) {
    m_safeAction.stop();
    // If an earlier action is cut short, its recorded value is kept. Reading isTouchEnabled again
    // would record the false set below, and touches would stay off afterwards.
    m_wasTouchEnabled = m_wasTouchEnabled.value_or(isTouchEnabled);
    // At once and not as the action's first step, since a touch can come before the next frame does.
    isTouchEnabled = false;
    m_safeAction = runAction(actions::sequence(
        {std::move(action), actions::call([this] { isTouchEnabled = *m_wasTouchEnabled; })}));
    return m_safeAction;
}

std::shared_ptr<Layer> runningRootLayer() {
    const auto& scene = Director::get().getRunningScene();
    if (!scene || scene->getChildren().size() != 1) return nullptr;
    return std::dynamic_pointer_cast<Layer>(scene->getChildren().front());
}

}  // namespace base
