/*
 * Works out, when its module loads, what kind of device this is and which part of the view the
 * game draws on. `setUp` reads the sizes from the director, derives the device class, picks the
 * design size by that class and builds the canvas from all of these. The steps share
 * `environment()` and read what earlier ones stored there, so their order matters.
 */
#include "base/Environment.h"

#include "base/Modules.h"
#include "base/config/GameConfig.h"
#include "base/config/SoundEffects.h"

namespace base {
namespace {

void printReport() {
    const std::string rule(30, '-');
    cclog("\n%s", rule);
    cclog("frame size: %.2f, %.2f", G::frameSize().width, G::frameSize().height);
    cclog("visible size: %.2f, %.2f", G::visibleSize().width, G::visibleSize().height);
    cclog("canvas origin: %.2f, %.2f", G::canvasOrigin().x, G::canvasOrigin().y);
    cclog("canvas size: %.2f, %.2f", G::canvasSize().width, G::canvasSize().height);
    cclog("canvas scale factor: %.2f", G::canvasScaleFactor());
    cclog(rule);
    cclog(G::isAndroid() ? "Android device, using %s size graphics" : "iOS device: %s",
          G::iOSValue<const char*>("iphone4", "iphone5", "ipad"));
    cclog("is orientation landscape: %s\n", G::isOrientationLandscape());
}

}  // namespace

DeviceClass::DeviceClass(engine::Platform platform, Size frameSize)
    : isOrientationLandscape(frameSize.width > frameSize.height),
      isDesktopPreview(platform == engine::Platform::Desktop),
      isAndroid(platform == engine::Platform::Android) {
    // The longer side is tested, so this holds in both orientations. On the desktop the exact
    // frame size decides: 1536 by 2048 is an iPad, 640 by 1136 sets both iPhone flags, and 800 by
    // 600 leaves all three false.
    const bool isTall = std::max(frameSize.width, frameSize.height) == 1136;
    if (isDesktopPreview) {
        isIPAD = frameSize.width == (isOrientationLandscape ? 2048 : 1536);
        isIPHONE = frameSize.width == (isOrientationLandscape ? 960 : 640);
        isIPHONE5 = isTall && std::min(frameSize.width, frameSize.height) == 640;
    } else {
        isIPAD = platform == engine::Platform::IPad;
        isIPHONE = platform == engine::Platform::IPhone;
        isIPHONE5 = isIPHONE && isTall;
    }
}

// The canvas takes the full visible width but is no taller than the design, and is centred when
// there is height to spare: 1136 visible against 960 gives an origin of 88. `scaleFactor` reads
// `size`, which must therefore be initialised before it.
Canvas::Canvas(Size designSize, Size visibleSize, Size frameSize)
    : designResolutionSize(designSize),
      origin(0, std::max(0.0F, (visibleSize.height - designSize.height) / 2)),
      size{visibleSize.width, std::min(visibleSize.height, designSize.height)},
      scaleFactor(std::max(size.width / frameSize.width, size.height / frameSize.height)) {}

std::string Environment::assetSearchPath(bool isAndroid, bool hasPack) {
    return isAndroid ? "assets/assets/iPhone" : hasPack ? "iPhone" : "assets/iPhone";
}

void Environment::setUp() {
    config_game();
    config_sound_effects();

    Director& director = Director::get();
    Environment& self = environment();
    self.visibleSize = director.getVisibleSize();
    self.visibleOrigin = director.getVisibleOrigin();
    self.frameSize = director.getFrameSize();
    self.device = DeviceClass(director.getTargetPlatform(), self.frameSize);

    modules().require("lib/MoreGamesData");

    // In the order phone, tall phone, tablet. Landscape turns 768 by 1024 into 1024 by 768.
    Size design = G::iOSValue<Size>({640, 960}, {640, 1136}, {768, 1024});
    if (G::isOrientationLandscape()) std::swap(design.width, design.height);
    G::setDesignResolutionSize(design);

    director.files().addSearchPath(assetSearchPath(G::isAndroid(), Utils::isFileExist("assets.pak")));
    printReport();
    if (!G::isAndroid()) self.AppStoreID = config_game().configCSV().string("appstore id");
}

}  // namespace base

void G::setDesignResolutionSize(base::Size size) {
    base::environment().canvas = base::Canvas(size, visibleSize(), frameSize());
}

// Unmuting goes back to the volumes in the game's settings, not to whatever was set before the
// mute.
void G::soundMute(bool mute) {
    base::audio().setMusicVolume(mute ? 0 : base::config_game().musicVolume());
    base::audio().setEffectsVolume(mute ? 0 : base::config_game().effectsVolume());
    base::environment().isSoundMute = mute;
}
