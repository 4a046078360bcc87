/*
 * Puts the make-up screen together and passes the painted face on. The scene builds the figure
 * from the first model's outfit and gives it to the main layer, which hands it to its base class
 * with the bench, menu and sounds. A reset restores the outfit parts, the paint and the bench,
 * while moving on stores the face in the global object.
 */
#include "screens/makeup/MakeupScene.h"

#include "kit/bench/BenchBuilder.h"
#include "kit/menu/MenuSets.h"
#include "kit/state/GlobalObj.h"
#include "screens/makeup/LayerMain.h"

namespace screens::makeup {
namespace {

std::shared_ptr<Layer> addSidebarPanel(Layer& root) {
    // Runs while the sidebar member is being initialised; by then the base class is complete, so
    // the panel can be laid out on it.
    auto panel = root.layOut(
        from(images().makeup.sidebar, {.z = 1, .tag = MakeupTag::SidebarBg}, {0, G::iOSValue2(0, -50)}));
    panel->setScale({1, G::iOSValue2(1, 0.9F)});
    return panel;
}

}  // namespace

MakeupScene::MakeupScene(const SceneData& data) : Scene(data) {
    GlobalObj& game = getGlobalInstance();
    game.getLayoutData("LAYOUT_MAKEUP");
    const GameDatas& datas = game.m_objGameData;
    addChild(std::make_shared<LayerMain>(
        std::make_shared<LayerModel>(datas.getModelID1(), datas.getModelData1())));
}

LayerMain::LayerMain(const std::shared_ptr<LayerModel>& figure)
    : BenchScreen({
          .benchBackground = "images/makeup/background/ipad/1_ipad.png",
          .room = forDevice("images/background/2_%s.png"),
          .figure = figure,
          .bench = config_bench::createMakeupBench(),
          .createMenu = config_menu::createMakeupMenu,
          .sounds = sounds().tblMakeup,
          .transitionToMap = config_scene_effects().kTransitionProgressRadialCCW,
          .nextActivity = scene_dress,
          .captureOffset = G::iOSValue(20, 58, 50),
      }),
      m_layerModel(*figure),
      m_layerSidebar(*this, addSidebarPanel(*this), {.centerXOffset = 5, .buttonYPadding = 40}, 20, 1001) {
    m_layerSidebar.toggle(false, true);
}

void LayerMain::onPagingDone(int) {
    m_layerSidebar.toggle(false);
    textures().removeUnusedTextures();
}

void LayerMain::reset() {
    resetToolSounds();
    m_layerModel.layerMakeupInitEx(true, true);
    m_workingBenchTool = nullptr;
    m_selectedItem.reset();
    m_layerModel.resetScratchMakeupLayer();
    m_layerBench->reInitOffset();
}

void LayerMain::onMovingOn() {
    // The pointer is shared, not copied: the next figure built for this screen finds it and takes
    // this same face back, paint included.
    getGlobalInstance().m_layerMakeup = m_layerModel.m_layerMakeup;
}

}  // namespace screens::makeup
