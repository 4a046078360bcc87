/*
 * Puts up the town map with its home and more-games buttons, and decides on entry what moves on
 * it. The choice hangs on m_homeToMap in the global state: when it is set the map guides the
 * player to the spa, otherwise the buildings pulse in turn. Leaving clears the flag, so the guide
 * shows again only if the flag is set afresh before the next entry.
 */
#include "screens/map/MapScene.h"

#include "kit/menu/MenuSets.h"
#include "kit/state/GlobalObj.h"
#include "kit/toolbox/Helper.h"
#include "screens/map/Town.h"

namespace screens::map {
namespace {

class LayerMain : public Layer {
public:
    LayerMain() {
        addCornerButtons();
        addBackground(*this, m_layerBackground);
        Helper::reset_debug_func_SpriteLayer_setSprite();
        takeInput(*this);
    }

    void onEnter() override {
        adverts().hideBannerAd();
        setTipAction();
        audio().stopAllEffects();
        audio().playMusic(sounds().tblMap.bkgndMusic);
        audio().playEffect(sounds().tblMap.onEnterEffect);
    }

    void onExit() override { getGlobalInstance().m_homeToMap = false; }

private:
    void addCornerButtons() {
        const ButtonLayer::DefaultTouchSound click(config_sound_effects().common_menu_item_click);
        const layoutData& home = G::menu().common.home;
        const float scale = G::iOSValue2(0.9F, 0.85F);
        const float y = G::visibleSize().height - 140;
        addHomeButton(*this, config_menu::createNoBannerMenu(),
                      {.x = 9, .y = y, .z = 11, .tag = 27, .touch = 200, .image = home.image, .scale = scale},
                      -1000);
        // The x follows the scale of the home button: at 0.9, a picture 100 wide would give 117 -
        // 5 = 112.
        addMoreGamesButton(*this, {.x = 117 - (1 - scale) * home.width / 2,
                                   .y = y,
                                   .z = 11,
                                   .tag = 12,
                                   .touch = 2000,
                                   .scale = scale});
    }

    void setTipAction() {
        getGlobalInstance().m_homeToMap ? m_layerBackground->guideAction()
                                        : m_layerBackground->setBrandActions();
    }

    // Made by its initialiser before the constructor body runs, which hands it to addBackground.
    std::shared_ptr<LayerBackGround> m_layerBackground = std::make_shared<LayerBackGround>();
};

}  // namespace

MapScene::MapScene(const SceneData& data) : Scene(data) {
    cclog("===========MapScene:create--->");
    addChild(std::make_shared<LayerMain>());
}

}  // namespace screens::map
