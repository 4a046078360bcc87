#pragma once

#include "engine/scene/Node.h"
#include "host/adverts/AdsPopupManager.h"

namespace host {

class Host;
struct AdvertCard;

/// The game's own banner and cards, shown with all the events that an advert network would send.
class HouseAdverts : public AdsPopupManager {
public:
    explicit HouseAdverts(Host& host) : m_host(host) {}

    void preloadAllAds() override;
    void setBannerAdPosition(BannerPosition position) override;
    void showBannerAd() override;
    void hideBannerAd() override;
    bool bannerIsShowing() const override;
    void showInterstitial() override;
    void showInterstitialCrossPromote() override;
    void showVantro() override;

private:
    bool loadBanner();
    void request(const AdvertCard& card);
    void open(const AdvertCard& card);

    Host& m_host;
    std::shared_ptr<engine::Node> m_banner;
    BannerPosition m_bannerPosition = BannerPosition::Top;
    /// From a card's request to its closing; further requests are dropped meanwhile.
    bool m_isBusy = false;
};

}  // namespace host
