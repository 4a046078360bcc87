/*
 * Opens the spa for the girl chosen earlier and looks after the state between pages. The scene
 * loads the layout, builds the face from the stored model id and hands it to the bench screen.
 * Turning a page or resetting puts the face and tools back in order.
 */
#include "screens/spa/SpaScene.h"

#include "kit/bench/BenchBuilder.h"
#include "kit/menu/MenuSets.h"
#include "kit/state/GlobalObj.h"
#include "screens/spa/LayerMain.h"

namespace screens::spa {

SpaScene::SpaScene(const SceneData& data) : Scene(data) {
    GlobalObj& game = getGlobalInstance();
    game.getLayoutData("LAYOUT_SPA");
    addChild(std::make_shared<LayerMain>(std::make_shared<LayerModel>(game.m_objGameData.getModelID1())));
}

LayerMain::LayerMain(const std::shared_ptr<LayerModel>& face)
    : BenchScreen({
          .benchBackground = images().spa.background.image,
          .room = forDevice("images/background/1_%s.png"),
          .figure = face,
          .bench = config_bench::createSpaBench(),
          .createMenu = config_menu::createSpaMenu,
          .sounds = sounds().tblSpa,
          .transitionToMap = config_scene_effects().kTransitionFade,
          .nextActivity = scene_makeup,
          .captureOffset = G::iOSValue(30, 58, 50),
      }),
      m_face(*face) {
    showJarOpen(false);
    m_face.winkEyes(true);
}

void LayerMain::onExit() {
    BenchScreen::onExit();
    textures().removeAllTextures();
}

// Whatever belongs to a page goes back to rest when the page is left.
void LayerMain::onPagingDone(int currentPage) {
    // Cleared before the slices come off, since takeOff does not do it. With currentPage 5, the
    // slices come off and the jar shuts, while the cream is left alone.
    m_face.s_isMasking = false;
    m_face.prepareFoamFor(currentPage);
    if (currentPage != 4) m_eyeMasks->takeOff();
    if (currentPage != 5) m_foundation->putAway();
    if (currentPage != 6) showJarOpen(false);
}

void LayerMain::reset() {
    m_face.winkEyes(true);
    resetToolSounds();
    m_face.resetScratchMakeupLayer();
    m_tweezers->rearm();
    m_layerBench->reInitOffset();
}

// The jar is two tools, closed and open, and just one of them is visible.
void LayerMain::showJarOpen(bool open) {
    tool(6, 1).setVisible(!open);
    tool(6, 2).setVisible(open);
}

}  // namespace screens::spa
