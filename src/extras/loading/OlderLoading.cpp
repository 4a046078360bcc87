/*
 * Makes loading scenes that preload resources, optionally show an advert and then replace
 * themselves with the next scene. A table's function builds a plain scene around one layer and
 * forwards advert events to it. On entering, the layer schedules the advert request; once the
 * transition has finished, it starts the load and a repeating check. That check watches the flags
 * set by the load and by the advert event, and calls finish when both are settled or the waiting
 * time has run out.
 */
#include "extras/loading/OlderLoading.h"

#include "base/Environment.h"
#include "base/Globals.h"
#include "base/layers/SkeletonLayer.h"
#include "base/layers/SpriteLayer.h"
#include "catalogue/Catalogue.h"

namespace extras::loading {
using namespace base;
using namespace actions;
namespace {

enum Tag { kBackground = 10, kProgressBackground = 11, kAnimation = 99 };

constexpr double kCheckInterval = 0.1;
constexpr double kAdDelay = 1.5;
constexpr double kFinishSeconds = 0.5;

// Animated plays a skeleton and fades out at the end; Picture shows a still background, logs the
// advert type and holds for the same time without fading.
enum class Kind { Animated, Picture };

/// The one layer of a loading scene, which does all its work.
class OlderLoadingLayer : public Layer {
public:
    OlderLoadingLayer(Kind kind, std::optional<PreloadList> lists, LoadingTable::NextScene next,
                      std::optional<std::string> adType)
        : m_kind(kind), m_lists(std::move(lists)), m_next(std::move(next)), m_adType(std::move(adType)) {
        if (m_kind == Kind::Picture) {
            m_background = layOut({.tag = kBackground,
                                   .image = G::iOSValue<std::string>("loadings/ROZ/portrait/640x960.png",
                                                                     "loadings/ROZ/portrait/640x1136.png",
                                                                     "loadings/ROZ/portrait/768x1024.png")});
            layOut({.z = 1, .tag = kProgressBackground, .image = G::nilPic()});
        }
    }

    void onEnter() override {
        adverts().hideBannerAd();
        if (m_kind == Kind::Animated) addAnimation();
        // An empty request leaves m_showAdFunc empty, which checkFinishLogic takes to mean that
        // there is no advert to wait for.
        if (const auto request = advertRequest()) {
            m_showAdFunc = request;
            runAction(after(kAdDelay, [this] { m_showAdFunc(); }));
        }
    }

    void onEnterTransitionFinish() override {
        // May start ahead of the load, because the check does nothing until loadResourcesDone is
        // set.
        m_checkActionHandle = runAction(every(kCheckInterval, [this] { checkFinishLogic(); }));
        runAction(after(m_kind == Kind::Animated ? 0.3 : 0, [this] {
            // Comes before the load: afterwards, textures just loaded but not yet on any node
            // would count as unused too.
            textures().removeUnusedTextures();
            if (m_lists) G::loadResources(*m_lists);
            // Set even without lists, since the check would otherwise never get past its first
            // line.
            loadResourcesDone = true;
        }));
    }

    /// Only the appearance of the advert matters; it need not have been closed.
    void hear(std::string_view event) {
        if (event == host::advert_event::kInterstitialDidShow) m_ad_has_shown = true;
    }

    // What is left of the current wait for the advert. It starts to fall only when the load is
    // done, so a slow load does not use it up.
    double m_seconds = constSeconds();
    bool m_ad_has_shown = false;
    bool m_retried = false;
    bool loadResourcesDone = false;

private:
    static double constSeconds() { return G::isDesktopPreview() ? 1 : 3; }

    // Gives an empty function when there is no advert type or it is neither of the two below.
    std::function<void()> advertRequest() const {
        const bool logs = m_kind == Kind::Picture;
        if (m_adType == "CBCP") {
            if (logs) cclog("==========CBCP");
            return [] { adverts().showInterstitialCrossPromote(); };
        }
        if (m_adType == "TP") {
            if (logs) cclog("==========TP");
            return [logs] {
                // Read when the request runs, just before the advert is shown, so a repeated
                // request stores the binding afresh.
                if (logs) backupedFramebuffer() = Utils::getBindingFramebuffer();
                adverts().showInterstitial();
            };
        }
        return {};
    }

    void addAnimation() {
        if (getChildByTag(kAnimation)) return;
        try {
            auto animation = std::make_shared<SkeletonLayer>("loadings/ROZ/loading/loading_mod2.json",
                                                             "loadings/ROZ/loading/loading_mod2.atlas", 1);
            animation->setPosition(G::canvasCenter());
            animation->getSkeleton()->setAnimation("animation", true);
            addChild(animation, 200, kAnimation);
        } catch (const std::exception& error) {
            cclog("%s", error.what());
        }
    }

    // The countdown repeats its request once, then gives up.
    void checkFinishLogic() {
        if (!loadResourcesDone) return;
        // With no advert wanted, the first check after the load finishes the scene.
        if (!m_showAdFunc) {
            if (m_kind == Kind::Animated || !std::exchange(m_finishLoading, true)) finish();
            return;
        }
        if (m_ad_has_shown) return finish();
        // At 0.1 a check, 3 s last for about thirty checks. If no advert has appeared by then, the
        // request is sent again and another 3 s begin, so the scene waits about 6 s after the load
        // at most.
        if (m_seconds > 0) m_seconds -= kCheckInterval;
        if (m_seconds >= 0) return;
        if (!std::exchange(m_retried, true)) {
            m_seconds = constSeconds();
            m_showAdFunc();
            return;
        }
        m_seconds = 0;
        finish();
    }

    void finish() {
        // Stopped first, or further checks during the closing half second would call finish again.
        m_checkActionHandle.stop();
        // The next scene is made only when this step runs, after the resources are loaded and the
        // closing time has passed.
        const auto replace = call([next = m_next] { Director::get().replaceScene(next()); });
        if (m_kind == Kind::Animated) {
            runAction(sequence({fadeOut(kFinishSeconds), replace}));
        } else if (const auto background =
                       m_background ? m_background->getChildByTag(SpriteLayer::kSpriteTag) : nullptr) {
            // The closing action runs on the picture's sprite if it has one and otherwise on the
            // layer; the delay is the same.
            background->runAction(sequence({delay(kFinishSeconds), replace}));
        } else {
            runAction(sequence({delay(kFinishSeconds), replace}));
        }
    }

    const Kind m_kind;
    const std::optional<PreloadList> m_lists;
    const LoadingTable::NextScene m_next;
    const std::optional<std::string> m_adType;
    std::shared_ptr<Layer> m_background;
    std::function<void()> m_showAdFunc;
    ActionHandle m_checkActionHandle;
    bool m_finishLoading = false;
};

LoadingTable tableOf(Kind kind) {
    return {[kind](std::optional<PreloadList> lists, LoadingTable::NextScene next,
                   std::optional<std::string> adType) {
        // Refused here, while the caller is still on the stack, because the function is not called
        // until the very end of the loading.
        if (!next)
            throw std::invalid_argument("A loading scene needs the function that makes the next scene.");
        auto scene = std::make_shared<PlainScene>();
        scene->alias = "scene_loading";
        const auto layer =
            std::make_shared<OlderLoadingLayer>(kind, std::move(lists), std::move(next), std::move(adType));
        scene->addChild(layer);
        // The layer is held weakly, so an event that arrives after it has gone is ignored.
        scene->AD_EVENT_HANDER = [weak = std::weak_ptr(layer)](std::string_view event) {
            if (const auto held = weak.lock()) held->hear(event);
        };
        return scene;
    }};
}

}  // namespace

LoadingTable animatedLoading() {
    return tableOf(Kind::Animated);
}

LoadingTable pictureLoading() {
    return tableOf(Kind::Picture);
}

// Returns a reference to one value per run, so callers can write it as well as read it; each
// request that stores a binding overwrites the last.
unsigned& backupedFramebuffer() {
    return perRun<unsigned>();
}

}  // namespace extras::loading
