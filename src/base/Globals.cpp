/*
 * Helpers for popups, pictures of nodes, preloading and node rectangles. showPopup gives the
 * popup's maker a closing function tied to the popup by a shared weak pointer, which is filled in
 * once the popup exists; closing then ends in takeDown. saveImageFile alters the node for the
 * rendering and puts it back afterwards.
 */
#include "base/Globals.h"

#include <ctime>

#include "engine/nodes/RenderTexture.h"

namespace G {
using namespace base;
namespace {

constexpr int kAboveAll = 1'000'000;

void takeDown(Layer& popup, bool bringsBannerBack) {
    if (popup.touchDispatcher) popup.touchDispatcher->removeFromTouchResponders(popup);
    popup.removeFromParent();
    if (bringsBannerBack) adverts().showBannerAd();
}

}  // namespace

void showPopup(const PopupCreateFunc& popupCreateFunc, Layer& parent, std::optional<bool> needHideBannerAd) {
    const bool bannerWasShowing = adverts().bannerIsShowing();

    // The popup wants its dismiss function before it exists.
    const auto opened = std::make_shared<std::weak_ptr<Layer>>();
    // Holds the popup weakly, so a popup that stores this function does not keep itself alive.
    // Called before the popup has been returned, it finds nothing to close.
    const std::shared_ptr<Layer> popup = popupCreateFunc([opened, bannerWasShowing] {
        if (Layer* layer = opened->lock().get()) {
            layer->runAction(actions::after(0.1, [=] { takeDown(*layer, bannerWasShowing); }));
        }
    });
    *opened = popup;

    popup->setPosition(canvasSize().centre());
    parent.addResponder(popup, kAboveAll, kAboveAll);
    // An explicit true or false overrides the default. Closing goes by bannerWasShowing alone, so
    // a banner that was not up at the opening is not brought up by it.
    if (needHideBannerAd.value_or(bannerWasShowing)) adverts().hideBannerAd();
    popup->runAction(actions::sequence({actions::scaleTo(0.1, 1.1F), actions::scaleTo(0.1, 1.0F)}));
}

std::optional<std::string> saveImageFile(Node& node, const std::string& fileName) {
    // At 0.5 points to a pixel this is 2, so a 320 by 480 canvas becomes a 640 by 960 picture.
    const float enlargement = 1 / canvasScaleFactor();
    engine::RenderTexture picture({canvasSize().width * enlargement, canvasSize().height * enlargement});

    const Vec2 scale = node.getScale();
    const Vec2 position = node.getPosition();
    node.setScale(enlargement);
    node.setPosition(picture.getContentSize().centre());
    picture.render(node);
    node.setScale(scale);
    node.setPosition(position);

    const std::string path = Director::get().files().getWritablePath() + fileName;
    return picture.saveToFile(path) ? std::optional(path) : std::nullopt;
}

void loadResources(const PreloadList& list) {
    // std::clock counts processor time, so time spent waiting for the disk is not in the logged
    // figure.
    const std::clock_t start = std::clock();
    int images = 0;
    for (const std::string& path : list.images) images += textures().addImage(path) ? 1 : 0;
    for (const std::string& path : list.sounds) audio().preloadEffect(path);
    for (const std::string& path : list.musics) audio().preloadMusic(path);
    cclog("loaded %d images, %d sounds and %d musics in %.2f seconds", images, list.sounds.size(),
          list.musics.size(), static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

Rect nodeRect(const Node& node) {
    // A 100 by 40 node at (200, 100) gives the box from (150, 80) to (250, 120).
    const Vec2 half = node.getContentSize().centre();
    return Rect::between(node.getPosition() - half, node.getPosition() + half);
}

Rect nodeWorldRect(const Node& node) {
    return Rect::between(node.convertToWorldSpace({0, 0}),
                         node.convertToWorldSpace(node.getContentSize().extent()));
}

}  // namespace G
