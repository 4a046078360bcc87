#pragma once

#include "support/Playing.h"

namespace support {

/// Notes when it is asked for what, and reports only what the test tells it to.
struct ScriptedAdverts : host::AdsPopupManager {
    explicit ScriptedAdverts(drive::Player& player) : m_player(player) {}
    void showBannerAd() override { hasBanner = true; }
    void hideBannerAd() override { hasBanner = false; }
    bool bannerIsShowing() const override { return hasBanner; }
    void showInterstitial() override { note("full"); }
    void showInterstitialCrossPromote() override { note("cross"); }
    using AdsPopupManager::report;

    Words requests;
    bool hasBanner = true;

private:
    void note(const char* kind) {
        requests.push_back(fmt::format("{} {:.1f}", kind, engine::toSeconds(m_player.time())));
    }
    drive::Player& m_player;
};

}  // namespace support
