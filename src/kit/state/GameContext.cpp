/*
 * Gives the shared context its starting hooks, before a dress-up screen writes its own over them.
 * The menu handlers switch scenes, or confirm and then reset the room.
 */
#include "kit/state/GameContext.h"

#include "base/GameApplication.h"
#include "kit/bench/Shelves.h"
#include "kit/menu/MenuLayer.h"
#include "kit/state/GlobalObj.h"

namespace kit {

GameContext::GameContext() : Singleton(globalSingletonError("GameContext")) {
    initGameContext();
}

void GameContext::initGameContext() {
    m_onForward = [](MenuLayer& menu) {
        getGlobalInstance().resetSceneID();
        menu.runAction(actions::after(0.25, [] { game_app().switchWithScene(scene_show); }));
    };
    m_onBackward = [](MenuLayer&) {
        getGlobalInstance().resetSceneID();
        game_app().switchWithScene(scene_dress);
    };
    m_onReset = [this](MenuLayer& menu) {
        // The room is looked up only when the confirmation calls back, so if it has gone by then
        // nothing happens.
        menu.confirmReset([this] {
            if (const auto room = m_layerMain.lock()) room->reset();
        });
    };
    // Does nothing, but is set because only the f_ hooks are skipped while empty.
    m_scratchMakeupLayer = [](GameContext&, DressFigure&) {};
    m_createBench = config_bench::createDressBench;
}

}  // namespace kit
