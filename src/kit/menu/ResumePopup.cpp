/*
 * Covers the running scene with a picture while an interstitial advert is requested, and takes the
 * picture down once the advert is dismissed or the waiting has run out. A timer on the picture
 * polls an AdvertWait, which hears of the advert through the scene's event handler. The picture
 * and the function that removes it live in one ResumeGlobals, which the two accessors in G expose.
 */
#include "base/config/GameConfig.h"
#include "base/loading/LoadingLayerUI.h"
#include "kit/menu/Popups.h"

namespace kit {
namespace {

constexpr int kZOrderAndTag = 5000;

struct ResumeGlobals {
    std::shared_ptr<Layer> popBG;
    std::function<void()> finish;
};

/// The wait for the advert. Its timers run on the picture, so taking that down ends it.
class AdvertWait {
public:
    explicit AdvertWait(std::optional<AdType> adType) : m_adType(adType) {}

    void request() const {
        m_adType == AdType::CBCP ? adverts().showInterstitialCrossPromote() : adverts().showInterstitial();
    }

    void hear(std::string_view event) {
        if (event == host::advert_event::kInterstitialDidShow) m_hasShown = true;
        if (event != host::advert_event::kInterstitialDidDismiss) return;
        bringBannerBack();
        // A dismissal counts as a showing too, so the wait ends even if no show event came before
        // it.
        m_hasShown = m_wasDismissed = true;
    }

    /// Asked every tenth of a second.
    bool isOver() {
        if (m_hasShown) return m_wasDismissed;
        // With an advert type, checks 1 to 29 return false here and the 30th goes on to ask again.
        // Checks 31 to 59 wait likewise, and the 60th ends the wait. Without a type the first
        // check already ends it.
        if (m_adType && --m_checksLeft > 0) return false;
        if (m_adType && !std::exchange(m_retried, true)) {
            m_checksLeft = kPatience;
            request();
            return false;
        }
        bringBannerBack();
        return true;
    }

private:
    static constexpr int kPatience = 30;

    void bringBannerBack() {
        if (std::exchange(m_hidBanner, false)) adverts().showBannerAd();
    }

    std::optional<AdType> m_adType;
    int m_checksLeft = kPatience;
    // Read on construction, so the wait must be made before the banner is hidden; otherwise the
    // banner would not be brought back.
    bool m_hidBanner = adverts().bannerIsShowing();
    bool m_retried = false;
    bool m_hasShown = false;
    bool m_wasDismissed = false;
};

}  // namespace

void config_popup::createResumeLoading(std::optional<AdType> adType) {
    const auto scene = std::dynamic_pointer_cast<Scene>(Director::get().getRunningScene());
    const std::shared_ptr<Layer> picture = G::popBG();
    // Its timers are there from the moment it is asked for, a little before it shows on Android.
    if (!scene || picture->getNumberOfRunningActions() > 0) return;

    picture->setPosition(G::canvasCenter());
    const auto lay = [picture, screen = scene.get()] {
        screen->addChild(picture, kZOrderAndTag, kZOrderAndTag);
    };
    G::isAndroid() ? static_cast<void>(scene->runAction(actions::after(0.1, lay))) : lay();

    const auto wait = std::make_shared<AdvertWait>(adType);
    adverts().hideBannerAd();
    if (adType) {
        picture->runAction(actions::after(0.5, [wait] { wait->request(); }));
    } else {
        cclog("ERROR adType!");
    }

    // The picture's own timer holds a copy of this function, so a strong pointer here would keep
    // the picture alive in a circle.
    const auto finish = G::ADLoadingCallFunc() = [weak = std::weak_ptr(picture)] {
        if (const auto shown = weak.lock()) shown->removeFromParent();
    };
    picture->runAction(actions::every(0.1, [wait, finish] {
        if (wait->isOver()) finish();
    }));
    scene->AD_EVENT_HANDER = [wait](std::string_view event) { wait->hear(event); };
}

}  // namespace kit

std::shared_ptr<base::Layer>& G::popBG() {
    auto& picture = base::perRun<kit::ResumeGlobals>().popBG;
    if (!picture) {
        picture = base::config_loadingUI().getStudioLoadingLayer(base::config_game().studio());
        picture->ignoreAnchorForPosition(false);
    }
    return picture;
}

std::function<void()>& G::ADLoadingCallFunc() {
    return base::perRun<kit::ResumeGlobals>().finish;
}
