#pragma once

#include "base/Scene.h"
#include "engine/nodes/RenderTexture.h"
#include "kit/Prelude.h"

namespace kit {

class MoreGamesData;

/// The photo is written to this file in the writable folder, on its way to the album.
inline constexpr const char* kScreenshotFile = "screenshot.jpg";

/// Popups to open with G::showPopup. Each darkens the screen and takes every touch.
namespace config_popup {

using Dismiss = std::function<void()>;

/// The code of the art set.
std::string& studio();

std::shared_ptr<Layer> createRateUs(const Dismiss& closeCallback);
/// `texture` is the captured screen, of the canvas's size.
std::shared_ptr<Layer> createSaveImage(const std::shared_ptr<engine::RenderTexture>& texture,
                                       const Dismiss& closeCallback, bool ignoreWatermark = false);
std::shared_ptr<Layer> createMoreGames(const Dismiss& closeCallback, const MoreGamesData& moreGamesData);

/// A more patient resume overlay than the application's own: it covers the running screen with G::popBG and
/// gives an advert three seconds to show, twice.
void createResumeLoading(std::optional<AdType> adType);

/// The record of a popup's close button.
LayoutItem closeButton(LayoutItem placed, const Dismiss& closeCallback);
/// Puts a popup's panel in the middle of it. Its buttons may reach over its edge.
std::shared_ptr<Layer> addPanel(Layer& popup, const std::string& image, int z, int tag = 0);

}  // namespace config_popup
}  // namespace kit

namespace G {

/// The picture of config_popup::createResumeLoading: the studio's loading picture, unless set.
std::shared_ptr<base::Layer>& popBG();
/// Takes that overlay down.
std::function<void()>& ADLoadingCallFunc();

}  // namespace G
