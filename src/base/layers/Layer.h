#pragma once

#include "base/Environment.h"
#include "base/Replaceable.h"
#include "base/layers/LayoutItem.h"
#include "engine/scene/LayerNode.h"

namespace base {

/// The priority of a responder for as long as it holds the touch.
inline constexpr int MAX_TOUCH_PRIORITY = 99'999'999;

/// The base of everything that can be touched. The engine hands touches to a screen's root layer, one finger
/// at a time; each layer passes them down to the first of its responders that is hit, or else handles them
/// itself. The responder that takes the start of a touch gets all of it. Points are in the world.
class Layer : public engine::LayerNode, public Replaceable {
public:
    using Responders = std::vector<std::shared_ptr<Layer>>;

    static std::shared_ptr<Layer> create() { return std::make_shared<Layer>(); }
    ~Layer() override;

    /// Builds children from records.
    void layout(const std::vector<LayoutItem>& data);
    std::shared_ptr<Layer> layOut(const LayoutItem& item);

    // Responders: the highest priority is asked first. The list keeps none of them alive.

    void addToTouchResponders(const std::shared_ptr<Layer>& child);
    /// Adds the layer as a child and as a responder.
    void addResponder(const std::shared_ptr<Layer>& child, int zOrder, int priority);
    void removeFromTouchResponders(Layer& child);
    void removeAllTouchResponders();
    /// By priority, and ties by z order.
    void reorderTouchResponders();
    Responders touchResponders() const;
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }

    /// Makes this a root layer, which gets its touches from the engine.
    void enableTouchDispatching(bool enabled);
    /// On Android, the back key asks whether to quit.
    void enableKeypadHandling(bool enabled);
    /// Tells every layer that the end of a touch may have been lost, so that the next one may close it.
    static void setGlobalTouchIntercepted(bool state);

    /// Hands the layer one event, through whatever stands in for onTouch.
    bool sendTouch(TouchPhase phase, Vec2 point);
    /// Takes no new touch for so long, by replacing onTouch.
    void ignoreTouchesFor(double seconds);
    /// Runs the action with isTouchEnabled off, in place of any earlier one run this way.
    ActionHandle runActionSafe(Action action);

    virtual bool touchHit(Vec2 point);

    // Replaceable. An answer of true to the start of a touch claims it.

    virtual bool onTouch(TouchPhase phase, Vec2 point);
    virtual bool onTouchBegan(Vec2 point);
    virtual void onTouchMoved(Vec2 point);
    /// Also for a touch that is cancelled.
    virtual void onTouchEnded(Vec2 point);

    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onEnterTransitionFinish() {}
    virtual void onExitTransitionStart() {}
    virtual void onCleanup() {}

    // What counts as a hit.

    bool isTouchEnabled = false;
    /// The hit box is the content box, scaled about its centre and then shifted.
    float touchHitScaleX = 1;
    float touchHitScaleY = 1;
    Vec2 moveTouchOffset{0};
    /// Only where one of its own responders is hit.
    bool touchThroughTransparent = false;
    /// Only where it draws something.
    bool touchThroughTransparentStrict = false;
    /// Also outside its box, where one of its own responders is hit.
    bool touchContainsExtendChildren = false;
    /// Whether a touch that it takes is kept from the responders after it.
    bool swallowTouch = true;

    // What it does with a touch that none of its responders takes.

    std::function<bool(Layer& sender, Vec2 point)> touchBeganHandler;
    std::function<void(Layer& sender, Vec2 point)> touchMovedHandler;
    std::function<void(Layer& sender, Vec2 point)> touchEndedHandler;
    /// At the end of every touch; isTouchMoved tells a drag from a tap.
    std::function<void(Layer& sender)> tapHandler;

    // Kept by the dispatch.

    Layer* touchDispatcher = nullptr;
    bool touchHasBegan = false;
    bool isTouchMoved = false;

protected:
    /// Those that touchContainsExtendChildren asks.
    virtual Responders extendedResponders() const { return touchResponders(); }

private:
    void onNodeEvent(engine::NodeEvent event) final;
    bool dispatch(TouchPhase phase, Vec2 point);
    void giveUpPriority();
    void forgetTouch();

    std::vector<std::weak_ptr<Layer>> m_touchResponders;
    int m_touchPriority = 0;
    /// Set while it holds a touch.
    std::optional<int> m_oldTouchPriority;
    ActionHandle m_safeAction;
    std::optional<bool> m_wasTouchEnabled;
};

/// The running scene's only child. Nothing during a transition or under an overlay.
std::shared_ptr<Layer> runningRootLayer();

}  // namespace base
