#pragma once

#include <functional>
#include <string>

namespace host {

namespace advert_event {

inline constexpr std::string_view kInterstitialDidShow = "interstitialDidShow";
inline constexpr std::string_view kInterstitialDidDismiss = "interstitialDidDismiss";
inline constexpr std::string_view kVantroDidShow = "vantroDidShow";
inline constexpr std::string_view kVantroDidClickOK = "vantroDidClickOK";
inline constexpr std::string_view kVantroDidClickCancel = "vantroDidClickCancel";
inline constexpr std::string_view kWillPresentModalViewForBanner = "willPresentModalViewForBanner";
inline constexpr std::string_view kDidDismissModalViewForBanner = "didDismissModalViewForBanner";
inline constexpr std::string_view kLoadBannerFailed = "loadBannerFailed";
inline constexpr std::string_view kLoadBannerSuccess = "loadBannerSuccess";

}  // namespace advert_event

enum class BannerPosition { Top = 0, Bottom = 1 };

/// The advert bridge. This class itself has no adverts: it takes every request and answers none.
class AdsPopupManager {
public:
    using Callback = std::function<void(std::string_view event)>;

    static AdsPopupManager& sharedManager();
    virtual ~AdsPopupManager() = default;

    // There is no advert network to give the ids to, so they are neither kept nor logged.
    void configNormalAds(const std::string& /*bannerId*/, const std::string& /*interstitialId*/) {}
    void configCrossPromote(const std::string& /*id*/) {}
    void configAdNetwork(const std::string& /*id*/, const std::string& /*signature*/) {}

    void registerScriptCallback(Callback callback) { m_callback = std::move(callback); }

    virtual void preloadAllAds() {}
    virtual void setBannerAdPosition(BannerPosition) {}
    virtual void showBannerAd() {}
    virtual void hideBannerAd() {}
    virtual bool bannerIsShowing() const { return false; }
    virtual void showInterstitial() {}
    virtual void showInterstitialCrossPromote() {}
    /// The news card.
    virtual void showVantro() {}

protected:
    void report(std::string_view event) const;

private:
    Callback m_callback;
};

}  // namespace host
