#pragma once

#include "base/Prelude.h"
#include "base/Run.h"

namespace base {

/// What kind of device this is, as the layouts tell devices apart.
struct DeviceClass {
    DeviceClass() = default;
    DeviceClass(engine::Platform platform, Size frameSize);

    template <typename Value>
    Value choose(Value iphone4, Value iphone5, Value ipad) const {
        return isIPAD ? ipad : (isIPHONE5 || isAndroid) ? iphone5 : iphone4;
    }

    bool isOrientationLandscape = false;
    bool isDesktopPreview = false;
    bool isAndroid = false;
    bool isIPAD = false;
    bool isIPHONE = false;
    bool isIPHONE5 = false;
};

/// The band of the screen on which the game is laid out: the whole width, and the design height centred.
struct Canvas {
    Canvas() = default;
    Canvas(Size designSize, Size visibleSize, Size frameSize);

    Size designResolutionSize;
    Vec2 origin{0};
    Size size;
    /// Points to a pixel.
    float scaleFactor = 1;
};

/// The state behind the names in G, below.
struct Environment {
    /// The loader of its module.
    static void setUp();
    static std::string assetSearchPath(bool isAndroid, bool hasPack);

    Size visibleSize;
    Vec2 visibleOrigin{0};
    Size frameSize;
    DeviceClass device;
    Canvas canvas;

    std::optional<std::string> AppStoreID = "";
    bool isSoundMute = false;
    bool isBackground = false;
    bool isHomeInit = true;
    bool CBCPOn = false;
    bool isBannerShow = false;
    std::vector<std::weak_ptr<Node>> tMenuLayer;
};

inline Environment& environment() {
    return perRun<Environment>();
}

}  // namespace base

/// The game's program-wide names.
namespace G {

// clang-format off
inline base::Size visibleSize() { return base::environment().visibleSize; }
inline base::Vec2 visibleOrigin() { return base::environment().visibleOrigin; }
inline base::Vec2 visibleCenter() { return visibleOrigin() + visibleSize().centre(); }
inline base::Size frameSize() { return base::environment().frameSize; }

inline bool isOrientationLandscape() { return base::environment().device.isOrientationLandscape; }
inline bool isDesktopPreview() { return base::environment().device.isDesktopPreview; }
inline bool isAndroid() { return base::environment().device.isAndroid; }
inline bool isIPAD() { return base::environment().device.isIPAD; }
inline bool isIPHONE() { return base::environment().device.isIPHONE; }
inline bool isIPHONE5() { return base::environment().device.isIPHONE5; }

inline base::Size designResolutionSize() { return base::environment().canvas.designResolutionSize; }
inline base::Vec2 canvasOrigin() { return base::environment().canvas.origin; }
inline base::Size canvasSize() { return base::environment().canvas.size; }
inline base::Vec2 canvasCenter() { return canvasOrigin() + canvasSize().centre(); }
inline float canvasScaleFactor() { return base::environment().canvas.scaleFactor; }

inline const std::optional<std::string>& AppStoreID() { return base::environment().AppStoreID; }
inline bool isSoundMute() { return base::environment().isSoundMute; }
inline bool& isBackground() { return base::environment().isBackground; }
/// True until the title screen has been entered once.
inline bool& isHomeInit() { return base::environment().isHomeInit; }
/// Set by every advert request of a loading, and cleared when a loading scene leaves the stage.
inline bool& CBCPOn() { return base::environment().CBCPOn; }
inline bool& isBannerShow() { return base::environment().isBannerShow; }
/// Nodes that make way for the banner.
inline auto& tMenuLayer() { return base::environment().tMenuLayer; }
// clang-format on

/// The value for the 3.5-inch phone, the 4-inch phone or the tablet. Android counts as a 4-inch phone. The
/// values are floats unless another type is named.
template <typename Value = float>
Value iOSValue(std::type_identity_t<Value> iphone4, std::type_identity_t<Value> iphone5,
               std::type_identity_t<Value> ipad) {
    return base::environment().device.choose<Value>(iphone4, iphone5, ipad);
}

template <typename Value = float>
Value iOSValue2(std::type_identity_t<Value> iphone, std::type_identity_t<Value> ipad) {
    return iOSValue<Value>(iphone, iphone, ipad);
}

void setDesignResolutionSize(base::Size size);
void soundMute(bool mute);

}  // namespace G
