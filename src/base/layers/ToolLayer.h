#pragma once

#include "base/layers/ButtonLayer.h"
#include "base/layers/ToolState.h"

namespace base {

/// What a tool needs of the bench that it stands on.
class ToolBench {
public:
    virtual void toggleToolShadow(int toolTag, bool state) = 0;
    virtual void showToolShadowAfter(int toolTag, double seconds) = 0;

protected:
    ~ToolBench() = default;
};

/// The members of ToolLayer that are chosen as it is made.
struct ToolOptions {
    bool canPickUp = true;
    float scaleOrigin = 1;
    float scaleOnPickUp = 1;
    float rotateOrigin = 0;
    float rotateOnPickUp = 0;
    /// The centre of the picture unless given.
    std::optional<Vec2> toolPointLocal;
    bool moveOnTouchAutoCenter = false;
    Vec2 moveOnTouchCenterOffset{0};
    std::optional<std::string> touchSound;
    std::optional<std::string> defaultTouchSound;
    double minClickInterval = 0;
};

/// A button that is lifted off its bench, grows and turns in the hand, and glides back when it is let go.
/// What it does to the face is attached to it as chains of actions.
class ToolLayer : public ButtonLayer {
public:
    using TouchAction = std::function<void(ToolLayer& sender, Vec2 point)>;

    /// Raises std::invalid_argument when the picture is missing or cannot be loaded.
    explicit ToolLayer(const SpriteSource& sprite, const ToolOptions& attrs = {});
    static std::shared_ptr<ToolLayer> create(const SpriteSource& sprite, const ToolOptions& attrs = {}) {
        return std::make_shared<ToolLayer>(sprite, attrs);
    }

    // Each chain runs in the order added, with toolPoint up to date.

    void addTouchBeganAction(TouchAction action) { m_beganActions.push_back(std::move(action)); }
    void addTouchMovedAction(TouchAction action) { m_movedActions.push_back(std::move(action)); }
    void addTouchEndedAction(TouchAction action) { m_endedActions.push_back(std::move(action)); }

    void updateToolPoint(Vec2 point);

    /// A loop that it started must not outlast a screen that is left with the tool in hand.
    void onExit() override;
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

    /// A tool that cannot be picked up is only clicked.
    bool canPickUp;
    /// Its scale and rotation at rest, and the factor and the further turn that it gets in the hand.
    float scaleOrigin;
    float scaleOnPickUp;
    float rotateOrigin;
    float rotateOnPickUp;
    double pickUpAnimationDuraton = 0.2;
    std::optional<std::string> spriteStateOnPickUp;
    /// The picture that it was built with, for a screen that swaps it for a while.
    std::string originImage;

    /// Its working tip, in its own space and in the world.
    Vec2 toolPointLocal;
    Vec2 toolPoint{0};

    std::weak_ptr<ToolBench> benchParent;
    /// The tool whose touch makes this one hop.
    std::weak_ptr<ToolLayer> bounceTool;
    /// As a bounceTool, it shows its own pick-up state while the other tool is held.
    bool changeNormalSprite = false;

    ToolState state;

private:
    void showHeld(bool held);
    void run(std::vector<TouchAction> chain, Vec2 point);

    std::vector<TouchAction> m_beganActions;
    std::vector<TouchAction> m_movedActions;
    std::vector<TouchAction> m_endedActions;
};

}  // namespace base
