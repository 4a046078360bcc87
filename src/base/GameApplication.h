#pragma once

#include "base/Run.h"
#include "base/SceneRegistry.h"
#include "base/config/SceneEffects.h"

namespace base {

/// Starts the game, switches its screens, and passes on what the adverts and the device have to say.
class GameApplication : public Singleton<GameApplication> {
public:
    GameApplication() : Singleton(accessError("GameApplication")) {}

    void start();

    // Screens are named by their aliases in the SceneRegistry.

    void runWithScene(const std::string& next_scene, const SceneData& scene_data = {});
    /// Through the loading scene and its advert, or, given a transition, straight to the next screen.
    void switchWithScene(const std::string& next_scene, const SceneData& scene_data = {},
                         const std::optional<TransitionMaker>& config_scene_effects_func = std::nullopt,
                         double effect_duration = 0.75);
    /// Through the loading scene, to a screen that need not be published.
    void switchThroughLoading(const SceneClass& next_scene, const SceneData& scene_data = {});
    /// Lays the loading picture over the running screen while an advert is requested.
    void createResumeLoading(AdType adType);

    /// The scene that receives events. During a switch it is already the one to come.
    std::shared_ptr<Scene> currentScene() const { return m_current_scene.lock(); }
    void notifyEvent(int eventId, std::string_view eventData);

    void applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    bool applicationAppIndexingTest() const { return false; }

    /// Moves the nodes in G::tMenuLayer out of the banner's way, or back.
    void bannerCallbackHandler(bool isLoaded);

    bool isTopBanner = false;

private:
    void configEnvironment();
    void initDebugConfig();
    void configAdvertise();
    void onAdvertEvent(std::string_view event);
    void replaceWith(const std::shared_ptr<Scene>& scene);

    std::weak_ptr<Scene> m_current_scene;
    /// Android only: a full-screen advert is up, so the next return to the foreground is its closing.
    bool m_interstitialAdsShown = false;
};

inline GameApplication& game_app() {
    return GameApplication::getInstance();
}

}  // namespace base
