/*
 * Starts the game, switches its scenes and answers the application's life cycle. A scene made from
 * a class is handed to the Director and then noted in m_current_scene, a weak pointer through
 * which notifyEvent finds its receiver. A switch without a transition takes two steps: a
 * LoadingScene goes on stage first, and the callback given to it puts the real scene in its place.
 */
#include "base/GameApplication.h"

#include "base/Modules.h"
#include "base/config/GameConfig.h"
#include "base/config/ScriptList.h"
#include "base/loading/LoadingScene.h"
#include "base/loading/ResumeOverlay.h"
#include "host/Analytics.h"

namespace base {

// configEnvironment comes first because the modules it loads publish the scenes that runWithScene
// looks up by alias.
void GameApplication::start() {
    configEnvironment();
    initDebugConfig();
    runWithScene(config_game().getEnterScene());
    configAdvertise();
}

void GameApplication::configEnvironment() {
    modules().require("base/Environment");
    for (const char* name : kScriptList) modules().require(name);
    G::soundMute(false);
}

void GameApplication::initDebugConfig() {
    config_game().configDebug();
}

void GameApplication::runWithScene(const std::string& next_scene, const SceneData& scene_data) {
    // An older module's ready scene goes to the engine as it is, and is nobody's current scene.
    if (scenes().has(next_scene) && !scenes().hasClass(next_scene))
        return Director::get().runWithScene(scenes().table(next_scene).create());
    // m_current_scene is weak, so this local pointer owns the scene until the Director has it.
    const auto scene = scenes().at(next_scene).create(scene_data);
    Director::get().runWithScene(scene);
    m_current_scene = scene;
}

void GameApplication::switchWithScene(const std::string& next_scene, const SceneData& scene_data,
                                      const std::optional<TransitionMaker>& config_scene_effects_func,
                                      double effect_duration) {
    // Throws for an unknown alias or a mere table before anything on the stage has changed.
    const SceneClass& next = scenes().at(next_scene);
    // No optional at all means the way through loading; an optional that holds an empty function
    // is an error.
    if (!config_scene_effects_func) return switchThroughLoading(next, scene_data);

    if (!*config_scene_effects_func)
        throw std::logic_error("ERROR: config_scene_effects_func must be a function!");
    const auto scene = next.create(scene_data);
    Director::get().replaceScene((*config_scene_effects_func)(effect_duration, scene));
    m_current_scene = scene;
}

void GameApplication::switchThroughLoading(const SceneClass& next_scene, const SceneData& scene_data) {
    // Copies the class and the data, since the callback may run after the caller's references have
    // gone. The next scene is constructed only when it runs.
    const auto realReplaceWithScene = [this, next_scene, scene_data] {
        replaceWith(next_scene.create(scene_data));
    };
    replaceWith(std::make_shared<LoadingScene>(config_preload(next_scene.res_flag.value_or("")),
                                               realReplaceWithScene, scene_data.adType));
}

void GameApplication::replaceWith(const std::shared_ptr<Scene>& scene) {
    Director::get().replaceScene(scene);
    m_current_scene = scene;
}

void GameApplication::createResumeLoading(AdType adType) {
    layResumeOverlay(adType);
}

void GameApplication::notifyEvent(int eventId, std::string_view eventData) {
    // An event is dropped when the current scene has died. Going through invoke lets a replacement
    // of handleEvent receive it.
    if (const auto scene = currentScene()) scene->invoke<&Scene::handleEvent>(eventId, eventData);
}

void GameApplication::applicationDidFinishLaunching() {
    if (G::isAndroid()) {
        applicationAppIndexingTest();
    } else if (!G::isDesktopPreview()) {
        host::Analytics::startSession(config_game().configCSV().string("analytics key").value_or(""));
    }
}

void GameApplication::applicationDidEnterBackground() {
    G::isBackground() = true;
}

void GameApplication::applicationWillEnterForeground() {
    G::isBackground() = false;
    // The exchange clears the flag as it reads it, so one advert suppresses the overlay for one
    // return only.
    if (applicationAppIndexingTest() || std::exchange(m_interstitialAdsShown, false)) return;
    cclog("============enter===============");
    createResumeLoading(AdType::FULLAD);
}

}  // namespace base
