/*
 * Maps each device to its platform, its screen in pixels and its view in design points.
 */
#pragma once

#include "engine/Director.h"

namespace host {

enum class Device { IPhone4, IPhone5, IPad, Android };

struct DeviceProfile {
    engine::Platform platform;
    /// The screen in pixels, and in design points.
    engine::Size frameSize;
    engine::Size visibleSize;
};

constexpr DeviceProfile profileOf(Device device) {
    using engine::Platform;
    switch (device) {
        case Device::IPhone4: return {Platform::IPhone, {640, 960}, {640, 960}};
        case Device::IPhone5: return {Platform::IPhone, {640, 1136}, {640, 1136}};
        // Both sides have the ratio 1.125 (720 / 640 and 1278 / 1136), so the picture is not
        // distorted.
        case Device::Android: return {Platform::Android, {720, 1278}, {640, 1136}};
        // Leaves the switch for the return below, which also covers a value outside the enum.
        case Device::IPad: break;
    }
    return {Platform::IPad, {1536, 2048}, {768, 1024}};
}

}  // namespace host
