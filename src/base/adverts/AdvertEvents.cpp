// The application's dealings with the advert bridge.

#include <algorithm>

#include "base/GameApplication.h"
#include "base/adverts/PreviewAdverts.h"
#include "base/config/Event.h"
#include "base/config/GameConfig.h"
#include "base/layers/Layer.h"
#include "host/Host.h"

namespace base {
using namespace host::advert_event;
namespace {

constexpr std::array kShowEvents{kInterstitialDidShow, kVantroDidShow, kWillPresentModalViewForBanner};
constexpr std::array kDismissEvents{kInterstitialDidDismiss, kVantroDidClickOK, kVantroDidClickCancel,
                                    kDidDismissModalViewForBanner};

void logFramed(std::string_view line, size_t ruleLength) {
    const std::string rule(ruleLength, '=');
    cclog("%s\n%s\n%s", rule, line, rule);
}

/// An advert may have covered the screen under a finger whose lifting the game never heard of.
void repairTouch() {
    const auto root = G::isAndroid() ? nullptr : runningRootLayer();
    if (root && root->touchHasBegan) {
        cclog("ending the touch that the advert interrupted");
        root->sendTouch(TouchPhase::Ended, G::canvasSize().centre());
    } else {
        Layer::setGlobalTouchIntercepted(true);
    }
}

}  // namespace

void GameApplication::configAdvertise() {
    isTopBanner = true;
    if (G::isDesktopPreview()) return host::Host::get().replaceAdverts(std::make_unique<PreviewAdverts>());

    host::AdsPopupManager& bridge = adverts();
    // On Android the host has the ids already.
    if (!G::isAndroid()) {
        const auto id = [](const char* key) { return config_game().configCSV().string(key).value_or(""); };
        bridge.configNormalAds(id("banner ad"), id("interstitial ad"));
        bridge.configCrossPromote(id("interstitial cp"));
        bridge.configAdNetwork(id("cb id"), id("cb signature"));
    }
    bridge.setBannerAdPosition(host::BannerPosition::Top);
    bridge.registerScriptCallback([this](std::string_view event) { onAdvertEvent(event); });
    bridge.preloadAllAds();
}

void GameApplication::onAdvertEvent(std::string_view event) {
    notifyEvent(Event::AdEvent, event);
    if (const auto running = std::dynamic_pointer_cast<PlainScene>(Director::get().getRunningScene())) {
        notify(running->AD_EVENT_HANDER, event);
    }
    cclog(">>>>>>>> event:%s", event);

    if (std::ranges::count(kShowEvents, event) != 0) {
        m_interstitialAdsShown = G::isAndroid();
        if (!G::isAndroid()) Utils::pauseGame();
    } else if (std::ranges::count(kDismissEvents, event) != 0) {
        cclog(">>>>>>>> event:%s", event);
        m_interstitialAdsShown = false;
        if (!G::isAndroid()) Utils::resumeGame();
        repairTouch();
    } else if (event == kLoadBannerFailed) {
        logFramed("====== banner loaded failed =====", 33);
    } else if (event == kLoadBannerSuccess) {
        logFramed("====== banner loaded success =====", 34);
    }
}

void GameApplication::bannerCallbackHandler(bool isLoaded) {
    float shift = isTopBanner ? -bannerHeight() : bannerHeight();
    if (isLoaded && !G::isBannerShow()) {
        G::isBannerShow() = true;
    } else if (G::isBannerShow() && !adverts().bannerIsShowing()) {
        G::isBannerShow() = isLoaded;
        shift = -shift;
    } else {
        return;
    }
    for (const auto& weak : G::tMenuLayer()) {
        if (const auto node = weak.lock()) node->setPositionY(node->getPosition().y + shift);
    }
}

}  // namespace base
