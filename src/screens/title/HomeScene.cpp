/*
 * Puts the title screen together: the scene calls initGame() and then builds one layer, whose
 * constructor lays out the background, the buttons and the flying art. G::isHomeInit() is shared
 * between two steps: the constructor reads it to decide on the launch picture, and onEnter()
 * clears it, so the layer has to be built before it is entered. Music starts on entry, and leaving
 * drops the textures and stops the effects.
 */
#include "screens/title/HomeScene.h"

#include "base/config/GameConfig.h"
#include "catalogue/ScreenTables.h"
#include "kit/state/GlobalObj.h"
#include "screens/title/TitleArt.h"

namespace screens::title {
namespace {

constexpr int kLaunchOverlay = 999'999;

const layoutData& soundPicture() {
    return G::isSoundMute() ? images().home.sound_off : images().home.sound_on;
}

void addSoundButton(Layer& background) {
    const auto wire = [](ButtonLayer& button) {
        button.touchSound = config_sound_effects().common_menu_item_click;
        button.minClickInterval = 0.5;
        button.clickHandler = [](ButtonLayer& sender) {
            // The flag is flipped first, because soundPicture() reads it: going from muted to
            // unmuted, the button gets sound_on.
            G::soundMute(!G::isSoundMute());
            sender.setStateSprite(soundPicture().image, ButtonLayer::kNormal);
        };
    };
    background.layOut(
        from(soundPicture(),
             {.class_ = classOf<ButtonLayer>, .z = 1001, .tag = 66, .touch = 1, .attributes = wire},
             {G::iOSValue2(images().home.phone_margin.width, 0), 0}));
}

void addLaunchOverlay(Layer& background) {
    const std::string image = fmt::sprintf("images/loadings/%s/lunching/i5.png", config_game().studio());
    // One large number serves as both depth and tag. The picture removes itself after two seconds,
    // the same time for which LayerModel holds back its fly-in on Android.
    background.layOut({.z = kLaunchOverlay, .tag = kLaunchOverlay, .image = image})
        ->runAction(actions::sequence({actions::delay(2), actions::removeSelf()}));
}

class LayerMain : public Layer {
public:
    LayerMain() {
        const auto background = Layer::create();
        background->layOut({.z = -999, .image = forDevice("images/home/background/1_%s.png")});
        addSoundButton(*background);
        if (G::isAndroid() && G::isHomeInit()) addLaunchOverlay(*background);

        const auto moreGames = addMoreGamesButton(
            *background,
            {.x = G::iOSValue(514, 515, 643), .y = G::iOSValue(4, 0, 0), .z = 1001, .tag = 3, .touch = 10});
        moreGames->setStateSprite(G::home().front.at(1).image, ButtonLayer::kNormal);

        background->addResponder(std::make_shared<LayerModel>(), 10, 0);
        addBackground(*this, background);
        takeInput(*this);
    }

    void onEnter() override {
        audio().playMusic(sounds().tblHome.bkgndMusic);
        runAction(actions::after(1.7, [] { audio().playEffect(sounds().tblHome.onEnterEffect); }));
        adverts().hideBannerAd();
        // The exchange hands back the old value and leaves false, so a later entry skips this
        // advert unless something sets the flag again.
        if (std::exchange(G::isHomeInit(), false))
            runAction(actions::after(1.5, [] { adverts().showVantro(); }));
    }

    void onExit() override {
        textures().removeAllTextures();
        stopOwnMusic();
        audio().stopAllEffects();
    }
};

}  // namespace

HomeScene::HomeScene(const SceneData& data) : Scene(data) {
    getGlobalInstance().initGame();
    addChild(std::make_shared<LayerMain>());
}

}  // namespace screens::title
