#pragma once

#include "base/config/Preload.h"
#include "base/layers/Layer.h"

namespace base {

/// Makes a popup, given the function that closes it.
using PopupCreateFunc = std::function<std::shared_ptr<Layer>(std::function<void()> dismiss)>;

}  // namespace base

/// The program-wide helpers.
namespace G {

/// Opens a popup above all else in `parent`. Unless told, it hides the banner meanwhile if that shows.
void showPopup(const base::PopupCreateFunc& popupCreateFunc, base::Layer& parent,
               std::optional<bool> needHideBannerAd = std::nullopt);

/// Saves a canvas-sized node that is placed by its centre as a JPEG of the device's own resolution, in the
/// writable folder. Gives the full path.
std::optional<std::string> saveImageFile(base::Node& node, const std::string& fileName);

void loadResources(const base::PreloadList& list);

/// The unscaled content box, centred on the node's position.
base::Rect nodeRect(const base::Node& node);
base::Rect nodeWorldRect(const base::Node& node);

}  // namespace G
