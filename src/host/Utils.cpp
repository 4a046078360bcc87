/*
 * Gives the game one place to reach files, dialogs, the browser and the photo album, mostly by
 * passing calls on to the current Director or Host. The dialog methods build a Popup, wrap the
 * caller's callback as its answer and open it on the overlay. Saving a photo answers through
 * Host::post() instead, in a later step.
 */
#include "host/Utils.h"

#include "engine/core/Log.h"
#include "host/Host.h"
#include "host/net/Address.h"
#include "host/paint/Pixels.h"
#include "host/storage/Album.h"

namespace host {
using engine::Director;
namespace {

/// The game is in no store; this address is reserved for examples.
constexpr const char* kStorePage = "https://example.org/primrose-parlour";
constexpr float kDimmed = 0.7F;

}  // namespace

const Utils& Utils::sharedUtils() {
    static constexpr Utils kUtils;
    return kUtils;
}

std::string Utils::moreGamesURL() {
    const std::string& named = Host::get().options().feedUrl;
    // A fragment has to go, since a query added after it would belong to the fragment. So list#top
    // becomes list and gains the app query, while list?page=2 stays as it is.
    const std::string address = named.empty() ? std::string(kBundledFeed) : named.substr(0, named.find('#'));
    return address.find('?') == std::string::npos ? address + "?app=primrose-parlour" : address;
}

bool Utils::isFileExist(const std::string& path) {
    return Director::get().files().find(path).has_value();
}

FileData Utils::getFileData(const std::string& path) {
    // A file that cannot be read gives empty data, the same as an empty file does.
    return FileData(Director::get().files().read(path).value_or(""));
}

bool Utils::transparentHitTest(engine::Node& node, engine::Vec2 point) {
    return !isVisible(pixelOf(node, point));
}

unsigned Utils::getBindingFramebuffer() {
    return Director::get().renderer().boundFramebuffer();
}

void Utils::pauseGame() {
    Director::get().pause();
}

void Utils::resumeGame() {
    Director::get().resume();
}

void Utils::rateUsGP() {
    sharedUtils().openURL(kStorePage);
}

void Utils::setColorDim(engine::Node& node, bool on) const {
    node.setBrightness(on ? kDimmed : 1);
}

void Utils::startAlertView(std::string title, std::string message, std::string yesText,
                           std::string cancelText, EventCallback callback) const {
    Popup alert =
        makeDialog({std::move(title), std::move(message), {std::move(yesText), std::move(cancelText)}});
    // Buttons count from 0 in the order given above, so 0 is yes and any other is cancel. Cancel
    // must stay last, because a dialog that closes with its screen answers as its last button.
    alert.onAnswer = [callback = std::move(callback)](size_t button) {
        if (callback) callback(button == 0 ? kAlertViewYes : kAlertViewCancel);
    };
    Host::get().overlay().open(std::move(alert));
}

void Utils::messageBox(std::string title, std::string message, std::string buttonText,
                       std::function<void()> callback) const {
    Popup box = makeDialog({std::move(title), std::move(message), {std::move(buttonText)}});
    box.onAnswer = [callback = std::move(callback)](size_t) {
        if (callback) callback();
    };
    Host::get().overlay().open(std::move(box));
}

void Utils::openURL(const std::string& url) const {
    // The check comes before the headless test, so a refused address is logged as such in a
    // headless run too.
    if (!isWebAddress(url)) return engine::log("not opening an address that is neither http nor https");
    engine::log("opening {}", url);
    if (!Host::get().window().isHeadless()) openInBrowser(url);
}

void Utils::saveToPhotosAlbum(const std::string& fullPath, EventCallback callback) const {
    // The photo is saved at once, with or without a callback; only the answer waits for the next
    // step.
    const bool saved = addToAlbum(Host::get().options().albumFolder, fullPath);
    if (!callback) return;
    Host::get().post([saved, callback = std::move(callback)] {
        callback(saved ? kSaveToPhotosAlbumSuccess : kSaveToPhotosAlbumFailed);
    });
}

}  // namespace host
