/*
 * Shows the ring of partners and takes the chosen one to the dressing scene. The ring is given
 * onChosen as its callback and makes one full turn on entry, during which it takes no touches. The
 * map button leaves without storing a partner.
 */
#include "screens/partner/CharactersScene.h"

#include "kit/state/GlobalObj.h"
#include "screens/partner/Revolver.h"

namespace screens::partner {
namespace {

// Relies on the ring tagging each picture with the partner's id. The id is stored before the
// switch, so that the next scene can find it.
void onChosen(Layer& character) {
    cclog("character %d chosen", character.getTag());
    getGlobalInstance().m_objGameData.setModelID2(character.getTag());
    game_app().switchWithScene(scene_dress_sec);
}

class LayerMain : public Layer {
public:
    LayerMain() {
        layOut({.image = "characters/" + G::iOSValue<std::string>("i4", "i5", "ipad") + ".png"});
        addButtons();
        m_ring->setPosition(G::canvasCenter() + Vec2(0, G::iOSValue(50, 100, 80)));
        addResponder(m_ring, 10, 0);
        takeInput(*this);
    }

    void onEnter() override {
        // Music starts here only when the player has not come by way of the map, as told by
        // m_fromMap.
        if (!getGlobalInstance().m_fromMap) audio().playMusic(sounds().tblCharacter.bkgndMusic);
        adverts().hideBannerAd();
        m_ring->revolve360(2);
    }

    void onExit() override { textures().removeAllTextures(); }

private:
    void addButtons() {
        const ButtonLayer::DefaultTouchSound click(config_sound_effects().common_menu_item_click);
        const float y = G::visibleSize().height - (G::isAndroid() ? 140.0F : 120.0F);
        // Given to the record as its attributes, so the click handler is attached when the button
        // is laid out.
        const auto wire = [this](ButtonLayer& button) {
            button.clickHandler = [this](ButtonLayer&) {
                leaveForMap(*this, config_scene_effects().kTransitionFade, 0.75);
            };
        };
        layOut({.class_ = classOf<ButtonLayer>,
                .x = 29,
                .y = y,
                .z = 110,
                .tag = 10,
                .touch = 100,
                .image = G::menu().common.map.image,
                .attributes = wire});
        addMoreGamesButton(*this, {.x = G::iOSValue2(135, 145), .y = y, .z = 110, .tag = 12, .touch = 100},
                           std::nullopt);
    }

    std::shared_ptr<CharactersRevolver> m_ring =
        config_charactersrevolver::createCharactersRevolver(onChosen);
};

}  // namespace

CharactersScene::CharactersScene(const SceneData& data) : Scene(data) {
    addChild(std::make_shared<LayerMain>());
}

}  // namespace screens::partner
