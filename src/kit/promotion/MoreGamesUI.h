#pragma once

#include "kit/Prelude.h"
#include "kit/promotion/MoreGamesData.h"

namespace kit::MoreGamesUI {

/// A button that waits for the feed, retrying it if need be, then shows the games' icons in turn and opens
/// their list. The feed must outlive it.
std::shared_ptr<ButtonLayer> createButton(MoreGamesData& moreGamesData,
                                          std::optional<bool> hideBannerAdOnPopup = std::nullopt,
                                          double checkInterval = 3, double revolveInterval = 5);

}  // namespace kit::MoreGamesUI
