/*
 * Shows four buttons, a name plate and a portrait, and a button that goes on to the map. A touch
 * on a girl's button runs changeCharacter(), which swaps the images of the plate and the portrait.
 * The girl shown is held only in m_current and goes no further than this layer. SelectionScene
 * runs initGame() before it builds the layer.
 */
#include "extras/selection/PlateSelection.h"

#include "base/lib/Math.h"
#include "extras/selection/OlderSelection.h"
#include "kit/state/GlobalObj.h"
#include "screens/Screen.h"

namespace extras::selection {
namespace {

enum Tag { NameBrand = 128, Character = 129, NextButton = 130, kFifthPicture = 100 };

class LayerModel : public Layer {
public:
    LayerModel() {
        cclog("######LayerModel:ctor######");
        const ClassicSelectionImages& art = images().selection_classic;
        layOut({.tag = 0, .image = selectionBackground()});
        const auto next = addButton(screens::from(art.forward[3], {.z = 100, .tag = NextButton, .touch = 1}),
                                    [] { game_app().switchWithScene(scene_map, {AdType::FULLAD}); });
        layOut(screens::from(art.select[5], {.z = 10, .tag = kFifthPicture}));
        // The girl ids double as tags 1 to 4, between the background's 0 and the fifth picture's
        // 100.
        for (int girl = 1; girl <= kGirls; ++girl)
            addButton(screens::from(art.select[girl], {.z = 20, .tag = girl, .touch = 1}),
                      [this, girl] { changeCharacter(girl); });
        m_nameBrand = layOut(screens::from(art.name_brand[m_current], {.z = 30, .tag = NameBrand}));
        m_character =
            layOut(screens::from(images().selection.character[m_current], {.z = 25, .tag = Character}));
        SetAlignmentX({next}, 50);
        screens::takeInput(*this);
    }

private:
    std::shared_ptr<ButtonLayer> addButton(LayoutItem item, std::function<void()> act) {
        item.class_ = classOf<ButtonLayer>;
        auto button = std::static_pointer_cast<ButtonLayer>(layOut(item));
        button->touchThroughTransparentStrict = true;
        // The act runs as the finger goes down, without waiting for the release.
        button->touchBeganHandler = [act = std::move(act)](Layer&, Vec2) {
            act();
            return true;
        };
        return button;
    }

    void changeCharacter(int girl) {
        // Touching the girl already shown leaves everything as it is.
        if (girl == m_current) return;
        m_current = girl;
        // Only the image is taken from the new girl's record; the coordinates in it are not used.
        static_cast<SpriteLayer&>(*m_nameBrand).setSprite(images().selection_classic.name_brand[girl].image);
        static_cast<SpriteLayer&>(*m_character).setSprite(images().selection.character[girl].image);
    }

    std::shared_ptr<Layer> m_nameBrand;
    std::shared_ptr<Layer> m_character;
    int m_current = 1;
};

}  // namespace

SelectionScene::SelectionScene(const SceneData& data) : Scene(data) {
    cclog("===========SelectionScene:create--->");
    initDatas();
    addChild(std::make_shared<LayerModel>());
}

void SelectionScene::initDatas() {
    getGlobalInstance().initGame();
}

}  // namespace extras::selection
