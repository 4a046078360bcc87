/*
 * Holds what the older selection screens share: the choice they write, with the layers kept beside
 * it, and the way out to the map through a loading scene.
 */
#include "extras/selection/OlderSelection.h"

#include "base/Modules.h"
#include "base/SceneRegistry.h"
#include "base/loading/LoadingTable.h"

namespace extras::selection {

void OlderChoice::releaseRetained(bool all) {
    for (auto* kept : {&ModelLayer, &MakeupLayer, &MakeupLayerForDressup, &ManModelLayer}) {
        // The test goes by which member it is, not by what it holds, so two members with the same
        // layer are still told apart.
        if (!all && (kept == &MakeupLayerForDressup || kept == &ManModelLayer)) continue;
        if (*kept) kept->reset();
    }
}

OlderChoice& olderChoice() {
    return perRun<OlderChoice>();
}

PreloadList mapPreload() {
    return {.images = {forDevice("images/map/background/1_%s.png")}, .musics = {sounds().tblMap.bkgndMusic}};
}

void leaveForMap() {
    // The loading scene must be there before the last line calls create() on it.
    if (!G::scene_loading()) modules().require("lib/loadings/QEX/scene_loading");
    // The map is looked up and made only when this is called, not here.
    const LoadingTable::NextScene map = [] { return scenes().at(scene_map).create({}); };
    Director::get().replaceScene(G::scene_loading()->create(mapPreload(), map, std::nullopt));
}

std::shared_ptr<MenuLayer> createMapMenu(const std::string& homeSceneCreateFunc) {
    const auto& art = G::menu().common;
    auto menu = MenuLayer::create();
    const float scale = G::iOSValue(0.7F, 0.97F, 0.8F);
    menu->addMetaButton({MenuLayer::typeMenu, art.menu.image, art.close.image,
                         config_sound_effects().common_menu_toggle, false},
                        scale);
    menu->addHButton({MenuLayer::typeHome, art.home.image}, scale);
    menu->homeSceneCreateFunc = homeSceneCreateFunc;
    return menu;
}

std::string selectionBackground() {
    return forDevice("images/selection/background/1_%s.png");
}

}  // namespace extras::selection
