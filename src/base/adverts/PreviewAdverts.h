#pragma once

#include "base/Environment.h"

namespace base {

inline float bannerHeight() {
    return G::iOSValue2(100, 90);
}

/// The desktop preview's advert bridge. It marks where the banner would be, and shows nothing else.
class PreviewAdverts : public host::AdsPopupManager {
public:
    void showBannerAd() override;
    void hideBannerAd() override;
    bool bannerIsShowing() const override;
};

}  // namespace base
