/*
 * Builds the popups for rating the game and for saving a screenshot, each on a dark full-screen
 * layer with its buttons laid out on top. The callers pass in the callback that dismisses a popup,
 * and the close buttons call it directly. Saving runs through a chain of callbacks, from file to
 * album to message box, and dismisses the popup only at the end of it. Since the popup may close
 * during that chain, it is held weakly there.
 */
#include "kit/menu/Popups.h"

#include "base/Globals.h"
#include "kit/toolbox/Helper.h"

namespace kit::config_popup {
namespace {

/// The game is in no store; this address is reserved for examples.
constexpr const char* kReviewPage = "https://example.org/app/id%s?action=write-review";

// Where the two buttons stand on the panel. The values belong to one set of art and one
// orientation.
struct RateButtons {
    Vec2 close;
    Vec2 rate;
};

RateButtons rateButtons() {
    const bool isLandscape = G::isOrientationLandscape();
    using At = RateButtons;
    // A code with no line of its own here gets the last two layouts, and only there does portrait
    // differ between Android and the rest.
    if (studio() == "QEX") return isLandscape ? At{{0, 440}, {210, 29}} : At{{0, 590}, {135, 60}};
    if (studio() == "GUB") return isLandscape ? At{{-21, 455}, {335, 60}} : At{{-24, 612}, {158, 27}};
    if (studio() == "KVO") return isLandscape ? At{{3, 425}, {215, 9}} : At{{0, 649}, {197, 17}};
    if (isLandscape) return {{-20, 458}, {210, 29}};
    return G::isAndroid() ? At{{-20, 620}, {140, 30}} : At{{-4, 605}, {140, 40}};
}

LayoutItem button(LayoutItem placed, const std::string& sound, std::function<void(ButtonLayer&)> onClick) {
    placed.class_ = classOf<ButtonLayer>;
    // The layout makes the button after this function has returned, so the sound and the callback
    // are held by value.
    placed.attributes = [sound, onClick = std::move(onClick)](ButtonLayer& made) {
        made.touchSound = sound;
        made.clickHandler = onClick;
    };
    return placed;
}

void openStorePage() {
    if (G::isAndroid()) return Utils::rateUsGP();
    // An id of 123 puts "id123" into the address, and a missing id adds nothing after "id".
    Utils::sharedUtils().openURL(fmt::sprintf(kReviewPage, G::AppStoreID().value_or("")));
}

/// The capture, with the logo in its bottom-right corner.
std::shared_ptr<Layer> makePicture(const std::shared_ptr<Node>& texture, bool ignoreWatermark) {
    const Size size = G::canvasSize();
    auto picture = SpriteLayer::create(size);
    // The capture is as large as the canvas, so centring it fills the picture exactly.
    texture->setPosition(size.centre());
    picture->addChild(texture, 1);
    if (ignoreWatermark) return picture;

    const auto watermark = SpriteLayer::create(images().home.title[1].image);
    // Scaling leaves the content size alone, so this is half of the unscaled logo. On a canvas 640
    // wide, a logo 200 wide is centred at 640 + 5 - 100 = 545. At 0.9 it reaches 90 to the right
    // and ends at 635, 5 short of the edge.
    const Vec2 half = watermark->getContentSize().centre();
    watermark->setScale(0.9F);
    watermark->setPosition({size.width + 5 - half.x, half.y + 5});
    picture->addChild(watermark, 2);
    return picture;
}

void savePicture(Node& picture, const std::weak_ptr<Layer>& popup, const Dismiss& dismiss) {
    // The album takes a path, so the picture is written to a file first. A failure here or in the
    // album is only logged, and the popup stays open.
    const auto path = G::saveImageFile(picture, kScreenshotFile);
    if (!path) return cclog("the photo could not be written");

    Utils::sharedUtils().saveToPhotosAlbum(*path, [=](std::string_view event) {
        if (event != host::kSaveToPhotosAlbumSuccess)
            return cclog("the photo could not be added to the album");
        // The player may have closed the popup while the album was working. The message is then
        // left out.
        if (popup.expired()) return;
        Utils::sharedUtils().messageBox("Photo Saved!", "Your image was saved to your Camera Roll!", "Ok",
                                        [=] {
                                            // Checked again because the popup can also go while
                                            // the message is up. The delayed dismissal is an
                                            // action of the popup, so it ends with it.
                                            if (const auto open = popup.lock())
                                                open->runAction(actions::after(0.2, dismiss));
                                        });
    });
}

}  // namespace

// Returns a reference, so that the code can be changed through it. The local struct gives perRun a
// type of its own to keep the value under.
std::string& studio() {
    struct ArtSet {
        std::string code = "QEX";
    };
    return perRun<ArtSet>().code;
}

LayoutItem closeButton(LayoutItem placed, const Dismiss& closeCallback) {
    return button(std::move(placed), config_sound_effects().common_popup_close,
                  [=](ButtonLayer&) { closeCallback(); });
}

std::shared_ptr<Layer> addPanel(Layer& popup, const std::string& image, int z, int tag) {
    const Vec2 centre = G::canvasSize().centre();
    auto panel = popup.layOut({.x = centre.x,
                               .y = centre.y,
                               .z = z,
                               .tag = tag,
                               .touch = 0,
                               .image = image,
                               .ignore_half_size = true});
    // Some close buttons have a negative x and stick out over the panel's edge, so the touch area
    // has to take in the children.
    panel->touchContainsExtendChildren = true;
    return panel;
}

std::shared_ptr<Layer> createRateUs(const Dismiss& closeCallback) {
    // The art and the positions from rateButtons both depend on the studio code, so a new code
    // needs a folder here and fitting coordinates there.
    const std::string folder = "menu/rateus/" + studio() + "/";
    const auto [close, rate] = rateButtons();
    auto popup = Helper::createFullScreenDarkLayer();
    // The rate button does not dismiss the popup. Its delay runs on the button itself, so closing
    // the popup within those 0.2 seconds also drops the visit to the store.
    addPanel(*popup, folder + "bg.png", 2)
        ->layout({
            closeButton({.x = close.x, .y = close.y, .z = 2, .touch = 1, .image = folder + "close.png"},
                        closeCallback),
            button({.x = rate.x, .y = rate.y, .z = 3, .touch = 1, .image = folder + "rate.png"},
                   config_sound_effects().common_bottom_icon_click,
                   [](ButtonLayer& sender) { sender.runAction(actions::after(0.2, openStorePage)); }),
        });
    return popup;
}

std::shared_ptr<Layer> createSaveImage(const std::shared_ptr<engine::RenderTexture>& texture,
                                       const Dismiss& closeCallback, bool ignoreWatermark) {
    auto popup = Helper::createFullScreenDarkLayer();
    const Vec2 centre = G::canvasSize().centre();
    const auto picture = makePicture(texture, ignoreWatermark);
    picture->setPosition(centre);

    // The scale sits on this holder, so the picture inside keeps its full size and savePicture is
    // handed the unscaled node.
    const auto holder = SpriteLayer::create(G::canvasSize());
    holder->addChild(picture);
    holder->setScale(G::iOSValue(540, 477, 540) / 640);
    holder->setPosition(centre + Vec2(0, 20.5F));
    popup->addChild(holder, 10);

    using G::iOSValue;
    const std::string folder = "menu/share/";
    // The save button holds the picture strongly but the popup weakly: a strong pointer to the
    // popup from its own child would keep both alive for good.
    popup->layout({
        {.x = iOSValue(24, 53, 30),
         .y = iOSValue(23, 83, 23),
         .z = 1,
         .image = folder + iOSValue<std::string>("i4.png", "i5.png", "ipad.png")},
        button(
            {.x = iOSValue(457, 405, 544),
             .y = iOSValue(31, 100, 30),
             .z = 2,
             .touch = 1,
             .image = folder + "save.png"},
            config_sound_effects().common_bottom_icon_click,
            [=, weak = weakOf<Layer>(*popup)](ButtonLayer&) { savePicture(*picture, weak, closeCallback); }),
        closeButton({.x = iOSValue(5, 40, 16),
                     .y = iOSValue(897, 1014, 958),
                     .z = 2,
                     .touch = 1,
                     .image = folder + "close.png"},
                    closeCallback),
    });
    return popup;
}

}  // namespace kit::config_popup
