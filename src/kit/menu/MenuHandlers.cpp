// What the menu's buttons do.

#include "base/GameApplication.h"
#include "base/loading/LoadingTable.h"
#include "host/AboutUsPage.h"
#include "kit/menu/MenuLayer.h"
#include "kit/menu/Popups.h"

namespace kit {
namespace {

// An older loading scene, once its module is loaded, takes the switch as it always has; without one the
// game's own does.
void loadScene(const std::function<std::shared_ptr<Scene>()>& create) {
    // An empty function leaves the current scene up, so the arrows do nothing on a screen that
    // named no neighbour.
    if (!create) return;
    if (const auto& older = G::scene_loading()) {
        Director::get().replaceScene(older->create(std::nullopt, create, std::nullopt));
    } else {
        game_app().switchThroughLoading({[create](const SceneData&) { return create(); }});
    }
}

}  // namespace

// Each handler goes through invoke, not a direct call, so that one installed with replace runs in
// place of the class's own. A type without a case does nothing.
void MenuLayer::handle(Type type) {
    switch (type) {
        case typeForward: return invoke<&MenuLayer::onForward>();
        case typeBackward: return invoke<&MenuLayer::onBackward>();
        case typeMenu: return invoke<&MenuLayer::onMenu>();
        case typeSound: return invoke<&MenuLayer::onSound>();
        case typeReset: return invoke<&MenuLayer::onReset>();
        case typeCamera: return invoke<&MenuLayer::onScreenshot>();
        case typeRateUs: return invoke<&MenuLayer::onRateUs>();
        case typeMorePage: return invoke<&MenuLayer::onMorePage>();
        case typeHome: return invoke<&MenuLayer::onHome>();
    }
}

void MenuLayer::onForward() {
    loadScene(nextSceneCreateFunc);
}

void MenuLayer::onBackward() {
    loadScene(previousSceneCreateFunc);
}

void MenuLayer::onMenu() {
    // isActing is set only during an animated close, so a press in that time is dropped.
    // expandMenu does not set it.
    if (!isActing) isExpanded ? closeMenu(true) : expandMenu(true);
}

void MenuLayer::onSound() {
    // The mute state flips first, so that the picture below is chosen from the new state. A menu
    // without a sound button still switches the sound.
    G::soundMute(!G::isSoundMute());
    if (const auto button = getButton(typeSound))
        button->setState(G::isSoundMute() ? ButtonLayer::kSelected : ButtonLayer::kNormal);
}

void MenuLayer::onScreenshot() {
    // The menu does not keep the screen's layer alive. If it was not set or is already gone, the
    // camera does nothing.
    const auto subject = screenshotLayer.lock();
    if (!subject) return;
    const auto texture =
        std::make_shared<engine::RenderTexture>(G::canvasSize(), engine::PixelFormat::Rgb565);
    // Drawn before the popup goes up, so the popup cannot appear in its own picture.
    texture->render(*subject);
    // The lambda holds this method's locals by reference, so it must be called before the method
    // returns.
    showPopup([&](const auto& dismiss) {
        return config_popup::createSaveImage(texture, dismiss, ignoreWatermark);
    });
}

void MenuLayer::onRateUs() {
    showPopup(config_popup::createRateUs);
}

void MenuLayer::onMorePage() {
    host::AboutUsPage::sharedInstance().show();
}

void MenuLayer::onHome() {
    if (!homeSceneCreateFunc) return;
    confirm("", "Are you sure you want to return to the main menu? Your current progress will be lost.",
            [this] {
                // A depth of 3 pops twice, at 3 and at 2, and the default of 1 pops nothing. The
                // one scene that remains is what the switch below replaces.
                for (int depth = sceneStackDepth; depth > 1; --depth) Director::get().popScene();
                game_app().switchWithScene(*homeSceneCreateFunc, {AdType::CBCP});
            });
}

void MenuLayer::showPopup(const PopupCreateFunc& popupCreateFunc) {
    // A menu that has no parent, or whose parent is not a Layer, shows no popup.
    if (auto* root = dynamic_cast<Layer*>(getParent()))
        G::showPopup(popupCreateFunc, *root, needHideBannerAdOnPopup);
}

void MenuLayer::confirmReset(std::function<void()> reset) {
    confirm("Reset", "Are you sure you want to reset and start over?", std::move(reset));
}

// The timer lets the dialog close first, and dies with the menu's screen.
void MenuLayer::confirm(const std::string& title, const std::string& question, std::function<void()> onYes) {
    Utils::sharedUtils().startAlertView(
        title, question, "Yes", "Cancel",
        [weak = weakOf(*this), onYes = std::move(onYes)](std::string_view event) {
            // The answer can come after the menu has gone, hence the weak pointer. Any answer but
            // yes is dropped without a callback.
            if (const auto menu = weak.lock(); menu && event == host::kAlertViewYes)
                menu->runAction(actions::after(0.2, onYes));
        });
}

}  // namespace kit
