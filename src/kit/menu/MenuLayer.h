#pragma once

#include "base/Globals.h"
#include "base/Scene.h"
#include "kit/Prelude.h"

namespace kit {

/// What a screen tells its menu.
struct MenuExtras {
    /// What the camera takes a picture of.
    std::weak_ptr<Node> screenshotLayer;
    /// The alias of the screen that the home button leads to.
    std::optional<std::string> homeSceneCreateFunc;
    /// Where the class's own onForward and onBackward lead.
    std::function<std::shared_ptr<Scene>()> nextSceneCreateFunc;
    std::function<std::shared_ptr<Scene>()> previousSceneCreateFunc;
    bool ignoreWatermark = false;
    /// Going home drops all but one of this many scenes first.
    int sceneStackDepth = 1;
};

/// The toggle and the forward button in the top corners, and the buttons that slide out from under the
/// toggle. It takes only the touches that hit one of them.
class MenuLayer : public Layer, public MenuExtras {
public:
    /// A button's type is also its tag.
    enum Type {
        typeForward = 10,
        typeBackward = 11,
        typeMenu = 12,
        typeSound = 13,
        typeReset = 14,
        typeCamera = 15,
        typeRateUs = 16,
        typeMorePage = 17,
        typeHome = 19,
    };

    struct ButtonSpec {
        Type type_;
        std::string normalSprite;
        std::string selectedSprite;
        std::optional<std::string> clickSound;
        bool closeMenuAfterClick = true;
        /// It keeps a slot of its own, and can be pressed, while the menu is closed.
        bool isFixed = false;
    };

    /// Copied into each new menu.
    struct Defaults {
        /// Of the toggle and of the forward button, from their corners of the menu.
        Vec2 topLeftOffset{0};
        Vec2 topRightOffset{0};
        std::string defaultClickSound;
    };
    static Defaults& defaults() { return perRun<Defaults>(); }

    MenuLayer() { touchThroughTransparent = true; }
    static std::shared_ptr<MenuLayer> create() { return std::make_shared<MenuLayer>(); }

    /// The toggle, the forward or the backward button.
    void addMetaButton(ButtonSpec spec, float scale = 1);
    /// Any other button, in the column or in the row.
    void addVButton(const ButtonSpec& spec, float scale = 1) { addSliding(m_column, spec, scale); }
    void addHButton(const ButtonSpec& spec, float scale = 1) { addSliding(m_row, spec, scale); }
    std::shared_ptr<ButtonLayer> getButton(Type type) const { return getChildByTag<ButtonLayer>(type); }

    void expandMenu(bool animated);
    void closeMenu(bool animated);

    /// Over the menu's parent.
    void showPopup(const PopupCreateFunc& popupCreateFunc);
    /// Asks the player, and on "Yes" resets a moment later.
    void confirmReset(std::function<void()> reset);

    // The buttons' handlers, all replaceable.

    void onForward();
    void onBackward();
    void onMenu();
    void onSound();
    void onReset() {}
    void onScreenshot();
    void onRateUs();
    void onMorePage();
    void onHome();

    Defaults style = defaults();
    /// Added to a button's size for each slot; below 0 the slots overlap.
    float vButtonPadding = G::iOSValue(-40, -10, -26);
    float hButtonPadding = G::iOSValue(-28, -10, -20);
    double menuExpandSpeed = 0.5;
    double defaultClickInterval = 0.5;
    bool needHideBannerAdOnPopup = true;

    bool isExpanded = false;
    /// It is closing, and ignores the toggle.
    bool isActing = false;

private:
    struct SlidingButton {
        std::shared_ptr<ButtonLayer> button;
        Vec2 closePosition;
        Vec2 expandPosition;
        bool isFixed;
    };

    struct Line {
        /// The way in which it grows.
        Vec2 direction;
        std::vector<SlidingButton> buttons;
    };

    std::shared_ptr<ButtonLayer> addButton(const ButtonSpec& spec, float scale);
    void addSliding(Line& line, const ButtonSpec& spec, float scale);
    std::vector<SlidingButton> visibleSlidingButtons() const;
    void handle(Type type);
    void confirm(const std::string& title, const std::string& question, std::function<void()> onYes);

    Line m_column{{0, -1}};
    Line m_row{{1, 0}};
};

}  // namespace kit
