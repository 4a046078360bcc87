/*
 * Lays the shared resume layer over the running screen and puts a Loading in front of the screen's
 * event handler. The handler owns that Loading, which keeps it alive after layResumeOverlay
 * returns. The callback given to the Loading takes the layer off and brings back the banner and
 * the music.
 */
#include "base/loading/ResumeOverlay.h"

#include "base/loading/LoadingScene.h"
#include "engine/scene/Transition.h"

namespace base {
namespace {

constexpr int kOverlayZOrderAndTag = 5000;

/// Stands in a screen's handleEvent, and so lives as long as the screen or until the next overlay.
struct OverlayInFront {
    void operator()(int event_id, std::string_view event_data) const {
        overlay->handleEvent(event_id, event_data);
        handleEventOld(event_id, event_data);
    }

    std::shared_ptr<Loading> overlay;
    Replaceable::Replacement<&Scene::handleEvent> handleEventOld;
};

void putInFront(Scene& screen, std::shared_ptr<Loading> overlay) {
    const auto handler = screen.current<&Scene::handleEvent>();
    // A handler left by an earlier overlay is unwrapped, so wrappers never nest: over a screen
    // handler H, the second overlay stores H and not the first wrapper.
    const auto* earlier = handler.target<OverlayInFront>();
    screen.replace<&Scene::handleEvent>(
        OverlayInFront{std::move(overlay), earlier ? earlier->handleEventOld : handler});
}

}  // namespace

void layResumeOverlay(AdType adType) {
    engine::SceneNode* running = Director::get().getRunningScene().get();
    if (dynamic_cast<LoadingScene*>(running) || dynamic_cast<engine::Transition*>(running)) {
        return cclog("================LoadingScene is Showing================");
    }
    auto* screen = dynamic_cast<Scene*>(running);
    if (!screen || Loading::s_isShowing()) return;

    const auto layer = config_loadingUI().m_layerResume;
    // The banner's state is captured before hideBannerAd runs below; read later, it would be lost.
    const auto overlay =
        std::make_shared<Loading>(layer, adType, [layer, needShowBanner = adverts().bannerIsShowing()] {
            layer->removeFromParent(engine::Cleanup::No);
            if (needShowBanner) adverts().showBannerAd();
            audio().resumeMusic();
        });

    audio().pauseMusic();
    screen->addChild(layer, kOverlayZOrderAndTag, kOverlayZOrderAndTag);
    if (const auto bar = layer->getProgressBg()) bar->setVisible(false);
    putInFront(*screen, overlay);
    overlay->scheduleShowAd();
    adverts().hideBannerAd();
    overlay->m_loadResourcesDone = true;
    overlay->startChecking();
}

}  // namespace base
