/*
 * Shows the game's own pictures as a banner and as cards, and reports the matching events. A card
 * goes from request(), which posts open() to the Host, to a popup on the overlay whose answer
 * reports how it closed. m_isBusy spans that whole path, so at most one card is waiting or open.
 * The banner bypasses the flag until it is tapped, which requests a card like any other.
 */
#include "host/adverts/HouseAdverts.h"

#include "engine/nodes/Sprite.h"
#include "host/Host.h"

namespace host {
using namespace advert_event;

struct AdvertCard {
    const char* kind;
    const char* image;
    std::string_view shown;
    std::string_view closed;
    /// The event of its OK button, if it has one.
    std::string_view accepted;
};

namespace {

constexpr AdvertCard kInterstitial{"interstitial", "host/advert/interstitial.png", kInterstitialDidShow,
                                   kInterstitialDidDismiss};
constexpr AdvertCard kCrossPromotion{"crossPromotion", "host/advert/cross-promotion.png",
                                     kInterstitialDidShow, kInterstitialDidDismiss};
constexpr AdvertCard kNews{"news", "host/advert/news.png", kVantroDidShow, kVantroDidClickCancel,
                           kVantroDidClickOK};
constexpr AdvertCard kBannerPage{"bannerPage", "host/advert/cross-promotion.png",
                                 kWillPresentModalViewForBanner, kDidDismissModalViewForBanner};

}  // namespace

void HouseAdverts::preloadAllAds() {
    m_host.post([this] { report(loadBanner() ? kLoadBannerSuccess : kLoadBannerFailed); });
}

bool HouseAdverts::loadBanner() {
    const bool isTablet = m_host.options().device == Device::IPad;
    // A failed load leaves this null, so the next call tries again.
    if (!m_banner)
        m_banner =
            engine::Sprite::create(isTablet ? "host/advert/banner-wide.png" : "host/advert/banner.png");
    return m_banner != nullptr;
}

void HouseAdverts::setBannerAdPosition(BannerPosition position) {
    m_bannerPosition = position;
    // Showing it again is what moves a visible banner; a hidden one takes up the new edge when it
    // is next shown.
    if (bannerIsShowing()) showBannerAd();
}

void HouseAdverts::showBannerAd() {
    if (!loadBanner()) return;
    // The same point serves as anchor and place: for Top in a 640 x 1136 view, (0.5, 1) puts the
    // banner's top centre at (320, 1136).
    const engine::Vec2 edge(0.5F, m_bannerPosition == BannerPosition::Top ? 1 : 0);
    m_banner->setAnchorPoint(edge);
    m_banner->setPosition(edge * m_host.director().getVisibleSize().extent());
    m_host.overlay().setBanner(Overlay::Banner{m_banner, [this] { request(kBannerPage); }});
}

void HouseAdverts::hideBannerAd() {
    m_host.overlay().setBanner(std::nullopt);
}

bool HouseAdverts::bannerIsShowing() const {
    return m_host.overlay().hasBanner();
}

void HouseAdverts::showInterstitial() {
    request(kInterstitial);
}

void HouseAdverts::showInterstitialCrossPromote() {
    request(kCrossPromotion);
}

void HouseAdverts::showVantro() {
    request(kNews);
}

void HouseAdverts::request(const AdvertCard& card) {
    if (m_isBusy) return;
    m_isBusy = true;
    // Holding the card by reference works because all the cards are constants that live as long as
    // the program.
    m_host.post([this, &card] { open(card); });
}

// The game goes to the background after it has heard of the advert and returns before it hears of the
// closing: that is how it tells this return from the player's own.
void HouseAdverts::open(const AdvertCard& card) {
    Popup popup = makeCard(card.image, card.accepted.empty() ? "" : "OK");
    popup.advert = card.kind;
    popup.onAnswer = [this, &card](size_t button) {
        // Cleared before the report, so that the callback can request the next card at once.
        m_isBusy = false;
        m_host.setCoveredByAdvert(false);
        // On a card without an accepted event, button 0 reports the closing too.
        report(button == 0 && !card.accepted.empty() ? card.accepted : card.closed);
    };
    m_host.overlay().open(std::move(popup));
    report(card.shown);
    m_host.setCoveredByAdvert(true);
}

}  // namespace host
