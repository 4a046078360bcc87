/*
 * Carries the switch from one screen to the next. The constructor starts the checks of a Loading
 * that holds the function for the next screen, and the entry callbacks schedule its advert and run
 * the preload. Setting m_loadResourcesDone tells that Loading that the resources are in.
 */
#include "base/loading/LoadingScene.h"

#include "base/Globals.h"
#include "base/config/GameConfig.h"

namespace base {

LoadingScene::LoadingScene(PreloadList preload, std::function<void()> nextSceneCreateFunc,
                           std::optional<AdType> adType)
    : m_preload(std::move(preload)),
      m_loading(config_loadingUI().getStudioLoadingLayer(config_game().studio()), adType,
                std::move(nextSceneCreateFunc)) {
    alias = "scene_loading";
    addChild(m_loading.m_layerLoading, 0);
    adverts().hideBannerAd();
    m_loading.startChecking();
}

void LoadingScene::handleEvent(int event_id, std::string_view event_data) {
    m_loading.handleEvent(event_id, event_data);
}

void LoadingScene::onEnter() {
    m_loading.scheduleShowAd();
}

void LoadingScene::onEnterTransitionFinish() {
    adverts().hideBannerAd();

    // The picture gets a moment on screen before the work that may hold up a frame.
    LoadingLayer& layer = *m_loading.m_layerLoading;
    // The sweep comes before the load, since preloaded textures that no node uses yet could be
    // swept away after it.
    layer.runAction(actions::after(0.3, [this] {
        textures().removeUnusedTextures();
        G::loadResources(m_preload);
        m_loading.m_loadResourcesDone = true;
    }));
    if (const auto bar = layer.getProgressing()) bar->runAction(actions::progressTo(0.5, 100));
}

void LoadingScene::onExit() {
    G::CBCPOn() = false;
}

}  // namespace base
