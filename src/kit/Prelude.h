#pragma once

#include "base/config/SoundEffects.h"
#include "base/layers/ButtonLayer.h"
#include "catalogue/Catalogue.h"

/// What the screens share. It speaks the framework's and the catalogue's words as its own.
namespace kit {

using namespace base;
using namespace catalogue;

/// The screens' aliases.
inline constexpr const char* scene_home = "scene_home";
inline constexpr const char* scene_selection_One = "scene_selection_One";
inline constexpr const char* scene_map = "scene_map";
inline constexpr const char* scene_spa = "scene_spa";
inline constexpr const char* scene_makeup = "scene_makeup";
inline constexpr const char* scene_dress = "scene_dress";
inline constexpr const char* scene_dress_sec = "scene_dress_sec";
inline constexpr const char* scene_show = "scene_show";

/// For what is drawn as wide as the tablet's screen.
inline float tabletArtScale() {
    return G::iOSValue2(640.0F / 768, 1);
}

/// One of a background's three cuts, from a pattern with "%s" for the device.
inline std::string forDevice(const std::string& pattern) {
    return fmt::sprintf(pattern, G::iOSValue<const char*>("iphone4", "iphone5", "ipad"));
}

}  // namespace kit
