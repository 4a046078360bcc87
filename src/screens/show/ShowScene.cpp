/*
 * Puts the couple on a stage with a column of three buttons: one steps the background, one brings
 * the partner in or sends him off, and one leads to his dressing screen. Each tap plays a click
 * and then calls the member function given to addButton. The stage in m_layerBackground holds the
 * figures, and its partner's visibility is what the toggle reads. The scene id and the partner's
 * first visibility come from the global state, and onEnter applies them once the buttons exist.
 */
#include "screens/show/ShowScene.h"

#include "kit/menu/MenuSets.h"
#include "kit/state/GlobalObj.h"
#include "screens/show/Stage.h"

namespace screens::show {
namespace {

/// From one button of the column to the next.
float buttonStep() {
    return G::iOSValue2(110, 120);
}

class LayerMain : public Layer {
public:
    LayerMain() {
        addBackground(*this, m_layerBackground);
        const auto menu = config_menu::createShowMenu({m_layerBackground, scene_home});
        menu->replace<&MenuLayer::onForward>(
            [this] { leaveForMap(*this, config_scene_effects().kTransitionPageTurn); });
        addResponder(menu, 1000, 20);
        takeInput(*this);

        const auto& art = G::menu().common;
        addButton(ChnBgBtn, 0, art.showback, &LayerMain::changeBackground).minClickInterval = 1;
        addButton(ShowSecondMod, 1, art.manback, &LayerMain::togglePartner).minClickInterval = 1;
        // When it slides down, it goes under the button below.
        addButton(SecondModDress, 2, art.mandress, &LayerMain::dressPartner).setZOrder(10);
    }

    void onEnter() override {
        adverts().showBannerAd();
        playSceneMusic();
        // Without animation, so the dress button is already in its place when the scene appears.
        showSecondModBtn(getGlobalInstance().m_enterDressSecScene, false);
    }

    void onExit() override {
        stopOwnMusic();
        textures().removeAllTextures();
    }

private:
    // The values follow on from 140, and serve as child tags by which the buttons are found again.
    enum Tag { SecondModDress = 140, ShowSecondMod, ChnBgBtn };

    // Only for a tag that addButton has already laid out.
    ButtonLayer& button(Tag tag) const { return *getChildByTag<ButtonLayer>(tag); }

    ButtonLayer& addButton(Tag tag, float stepsUp, const layoutData& art, void (LayerMain::*onTap)()) {
        // With the first pair of values, the buttons stand at y 106, 216 and 326.
        layOut({.class_ = classOf<ButtonLayer>,
                .x = G::iOSValue2(507, 639),
                .y = G::iOSValue2(106, 130) + stepsUp * buttonStep(),
                .z = 11,
                .tag = tag,
                .touch = 11,
                .image = art.image});
        button(tag).tapHandler = [this, onTap](Layer&) {
            audio().playEffect(config_sound_effects().common_menu_item_click);
            (this->*onTap)();
        };
        return button(tag);
    }

    // Called on entry only, so stepping through the backgrounds leaves the music as it is.
    static void playSceneMusic() {
        const auto& sceneSounds = sounds().tblShow[getGlobalInstance().m_showSceneID];
        audio().stopAllEffects();
        audio().playMusic(sceneSounds.music);
        audio().playEffect(sceneSounds.effect);
    }

    // The stage ignores touches for one second, which covers the 0.3 s slide of the dress button
    // and equals the click interval of both buttons that call this.
    void holdFiguresStill() {
        m_layerBackground->isTouchEnabled = false;
        runAction(actions::after(1, [this] { m_layerBackground->isTouchEnabled = true; }));
    }

    void changeBackground() {
        holdFiguresStill();
        m_layerBackground->sceneStep();
    }

    void togglePartner() {
        holdFiguresStill();
        // Toggles from what is on the stage now, so there is no second flag to keep in step.
        showSecondModBtn(!m_layerBackground->m_layerModelSec->isVisible(), true);
    }

    void dressPartner() {
        getGlobalInstance().m_fromMap = false;
        game_app().switchWithScene(scene_dress_sec, {AdType::FULLAD});
    }

    /// The button for dressing him comes and goes with the partner.
    void showSecondModBtn(bool show, bool animated) {
        m_layerBackground->m_layerModelSec->setVisible(show);
        button(ShowSecondMod)
            .setStateSprite((show ? G::menu().common.manback : G::menu().common.manadd).image,
                            ButtonLayer::kNormal);

        ButtonLayer& dress = button(SecondModDress);
        // One step above the partner button when he is there, and right behind that button when he
        // is not: y 326 or 216 in the example above.
        const Vec2 place = button(ShowSecondMod).getPosition() + Vec2(0, show ? buttonStep() : 0);
        // While it slides the button takes no touch. The call at the end of the sequence enables
        // it if he is shown, and leaves it off otherwise.
        dress.isTouchEnabled = show && !animated;
        if (!animated) return dress.setPosition(place);
        dress.runAction(actions::sequence(
            {actions::moveTo(0.3, place), actions::call([&dress, show] { dress.isTouchEnabled = show; })}));
    }

    // Made by this initialiser, ahead of the constructor body that hands it to the menu.
    std::shared_ptr<LayerBackGround> m_layerBackground = std::make_shared<LayerBackGround>();
};

}  // namespace

ShowScene::ShowScene(const SceneData& data) : Scene(data) {
    addChild(std::make_shared<LayerMain>());
}

}  // namespace screens::show
