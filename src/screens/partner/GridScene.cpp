/*
 * Offers the partners as cards and takes the tapped one to the dressing scene. The load step must
 * come first: it fills the selection records that the layer reads while it is built, and publishes
 * the scene under its name. A tap changes the card's picture, then setModele stores the id, plays
 * the sounds and switches a second later.
 */
#include "screens/partner/GridScene.h"

#include "base/Modules.h"
#include "catalogue/ScreenTables.h"
#include "kit/menu/MenuSets.h"
#include "kit/state/GlobalObj.h"
#include "screens/Screen.h"

namespace screens::partner {
namespace {

constexpr const char* kClick = "sfx/common/click.mp3";
/// The number of a card's picture once it has been chosen.
constexpr int kChosenLook = 2;

// The id goes both into the record's name and into the path of its first picture, so the two
// belong to the same partner.
layoutData card(int id, float x, float y) {
    return screenRecord(fmt::format("images.selection_partner.character._{}[1]", id), x, y, 292, 417,
                        numbered("images/selection_partner/character/%d/1.png", id));
}

class LayerMain : public Layer {
public:
    LayerMain() {
        layOut({.image = forDevice("images/selection_partner/background/1_%s.png")});
        addSparkles(*this);

        const ButtonLayer::DefaultTouchSound click("sfx/common/menu-item-click.mp3");
        const auto clickOnRelease = [](ButtonLayer& button) { button.touchEndSound = kClick; };
        addHomeButton(
            *this, config_menu::createCharactersMenu(),
            from(G::map().home, {.z = 40, .tag = 101, .touch = 1, .attributes = clickOnRelease}, {0, -50}));
        addMoreGamesButton(*this, from(G::map().more, {.z = 40, .tag = 102, .touch = 20}, {0, -50}));
        for (int id = 1; id <= kPartners; ++id) addPartner(id);
        takeInput(*this);
    }

    void onEnter() override {
        audio().playMusic(sounds().tblPartner.bkgndMusic);
        // Held back half a second, so that it comes in after the music has started.
        runAction(actions::after(0.5, [] { audio().playEffect(sounds().tblPartner.effect); }));
        adverts().hideBannerAd();
    }

    void onExit() override { textures().removeUnusedTextures(); }

private:
    void addPartner(int id) {
        const float scale = G::iOSValue(0.55F, 0.75F, 0.8F);
        const float lift = G::iOSValue(0, 50, -30);
        const layoutData& record = G::selection().partners[id];
        // The path of the chosen look is worked out once here, from the record's numbered format,
        // and copied into the tap handler.
        const auto wire = [this, id, chosenLook = numbered(record.format, kChosenLook)](ButtonLayer& button) {
            // As long as the wait before setModele switches the scene.
            button.minClickInterval = 1;
            button.tapHandler = [=, this, &button](Layer&) {
                button.setStateSprite(chosenLook, ButtonLayer::kNormal);
                setModele(id);
            };
        };
        // Cards take the tags from 21 and names those from 25. With four partners the last card
        // has 24, so the two ranges just fit; a fifth card would share 25 with the first name.
        layout({
            from(record,
                 {.class_ = classOf<ButtonLayer>,
                  .z = 10,
                  .tag = 20 + id,
                  .touch = 1,
                  .scale = scale,
                  .attributes = wire},
                 {G::iOSValue2(40, 25), lift}),
            from(images().selection_partner.name[id], {.z = 10, .tag = 24 + id, .scale = scale},
                 {G::iOSValue2(15, 8), lift}),
        });
    }

    // The id is stored at once, while the voice follows after 0.1 seconds and the switch after 1,
    // which leaves the voice time to be heard.
    void setModele(int id) {
        audio().playEffect(kClick);
        runAction(actions::after(0.1, [id] { audio().playEffect(sounds().tblPartner[id]); }));
        getGlobalInstance().m_objGameData.setModelID2(id);
        runAction(actions::after(1, [] { game_app().switchWithScene(scene_dress_sec); }));
    }
};

}  // namespace

void GridScene::load() {
    // The dress effects come again under their other name, so that this screen could fire them.
    modules().require("dressConfig.dressAPI");
    // Must be filled before a GridScene is made, since addPartner looks up its record here by id.
    G::selection() = {.partners =
                          Records({card(1, 73, 553), card(2, 401, 554), card(3, 74, 87), card(4, 401, 88)})};
    scenes().publish<GridScene>("scene_selection_Sec");
}

GridScene::GridScene(const SceneData& data) : Scene(data) {
    cclog("===========scene_selection_Sec:create--->");
    addChild(std::make_shared<LayerMain>());
}

}  // namespace screens::partner
