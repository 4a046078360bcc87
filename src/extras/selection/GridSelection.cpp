/*
 * Builds a screen with four cameos, a picture of the chosen girl, lights and snow, and a button to
 * the map. Touching a cameo runs choose(), which plays her voice, writes her into the shared
 * OlderChoice and shows her picture in place of the last one. The pictures are all laid out at the
 * start and found again by tag, so choosing only switches their visibility. The map button drops
 * the retained layers before it leaves through the older loading scene.
 */
#include "base/config/GameConfig.h"
#include "engine/particles/ParticleSystem.h"
#include "extras/selection/OlderSelection.h"
#include "extras/selection/SceneTables.h"
#include "screens/Screen.h"

namespace extras::selection {
namespace {

enum Tag { kMapButton = 13, kFirstLight = 14, kMapMenu = 1000 };

constexpr const char* kEntrySound = "sfx/home/01.mp3";

// The cameos take 2, 5, 8 and 11 and the pictures 3, 6, 9 and 12, so with four girls no tag meets
// kMapButton at 13 or the lights at 14 and 15.
int iconTag(int girl) {
    return 3 * girl - 1;
}

int pictureTag(int girl) {
    return 3 * girl;
}

std::string voiceOf(int girl) {
    return fmt::format("sfx/home/{}.mp3", kNames.at(static_cast<size_t>(girl - 1)));
}

class LayerMain : public Layer {
public:
    LayerMain() {
        const GridSelectionImages& art = images().selection_grid;
        const float scale = G::iOSValue(0.8F, 1.0F, 1.0F);
        layOut({.image = selectionBackground()});
        for (int girl = 1; girl <= kGirls; ++girl) {
            auto& icon = static_cast<ButtonLayer&>(
                *layOut(screens::from(art.girls[girl][1], {.class_ = classOf<ButtonLayer>,
                                                           .z = 100,
                                                           .tag = iconTag(girl),
                                                           .touch = 10,
                                                           .scale = scale})));
            icon.touchBeganHandler = [this, girl](Layer&, Vec2) {
                choose(girl);
                return true;
            };
            layOut(screens::from(art.girls[girl][2],
                                 {.z = 100, .tag = pictureTag(girl), .scale = scale, .visible = girl == 1}));
        }
        auto& map = static_cast<ButtonLayer&>(*layOut({.class_ = classOf<ButtonLayer>,
                                                       .x = G::canvasSize().width - 100,
                                                       .y = G::canvasSize().height - 100,
                                                       .z = 100,
                                                       .tag = kMapButton,
                                                       .touch = 10,
                                                       .image = "menu/common/forward.png",
                                                       .scale = scale}));
        keepOnScreen(map);
        map.touchBeganHandler = [](Layer&, Vec2) {
            olderChoice().releaseRetained(true);
            leaveForMap();
            return true;
        };
        for (int light = 1; light <= 2; ++light)
            layOut(
                screens::from(art.light[light], {.z = 99, .tag = kFirstLight + light - 1, .scale = scale}));
        arrangeGirls();
        addSnow();
        screens::takeInput(*this);
    }

    void onEnter() override {
        base::GameConfig::seedFromClock();
        audio().stopMusic();
        audio().playMusic(sounds().Music.hms);
        audio().playEffect(kEntrySound);
        const auto menu = createMapMenu(scene_home);
        menu->setPositionY(menu->getPosition().y + 100);
        addResponder(menu, 1000, 100);
        menu->setTag(kMapMenu);
    }

private:
    // The cameos stand on their lower edges, the pictures a little aside, each device its own way.
    void arrangeGirls() {
        // This replaces the scale that layOut was given. The cameos and pictures must exist by
        // now, as they are found by tag.
        const float scale = G::iOSValue(1.0F, 0.9F, 0.9F);
        for (int girl = 1; girl <= kGirls; ++girl) {
            const auto icon = getChildByTag(iconTag(girl));
            icon->setAnchorPoint({0.5F, 0});
            icon->setScale(scale);
            const float height = icon->getContentSize().height;
            // With the anchor now on the lower edge, the cameo goes down by half its height and
            // then by the device's own shift: a height of 200 with the first set of values gives
            // -100 - 10 = -110.
            icon->setPosition(icon->getPosition() +
                              Vec2(G::iOSValue(0, 10, 0), -height / 2 + G::iOSValue(-10, 80, 35)));
            const auto picture = getChildByTag(pictureTag(girl));
            picture->setScale(scale);
            picture->setPosition(picture->getPosition() + G::iOSValue<Vec2>({20, 10}, {70, 50}, {0, 0}));
        }
    }

    // The button is placed a hundred points from the top right corner, which is less than its own size.
    static void keepOnScreen(Node& button) {
        const Rect box = button.getBoundingBox();
        // A box whose right edge is at 1060 on a canvas 1024 wide is 36 over and moves left by 36.
        // The zero keeps a box that fits from being pushed outwards.
        const Vec2 over = glm::max(box.high() - G::canvasSize().extent(), Vec2(0));
        button.setPosition(button.getPosition() - over);
    }

    void addSnow() {
        for (int flakes = 1; flakes <= 4; ++flakes) {
            // A particle file that gives no system is passed over, and the other flakes still
            // fall.
            if (auto snow =
                    engine::ParticleSystem::create(fmt::format("particles/snow{}-ipad.plist", flakes))) {
                snow->setPosition(snow->getPosition() + Vec2(0, 300));
                addChild(snow, 1000);
            }
        }
    }

    void choose(int girl) {
        audio().playEffect(voiceOf(girl));
        OlderChoice& choice = olderChoice();
        choice.characterId = girl;
        // Ids start at 1 and the table at 0, so girl 2 gets hair 5.
        choice.HairID = G_defaultHair.at(static_cast<size_t>(girl - 1));
        choice.ManCharacterId = girl;
        for (int each = 1; each <= kGirls; ++each) getChildByTag(pictureTag(each))->setVisible(each == girl);
    }
};

}  // namespace

base::SceneTable gridSelection() {
    // The scene is built when the lambda is called, not when the table is made, and each call
    // makes a new one.
    return {[] {
        auto scene = std::make_shared<PlainScene>();
        scene->addChild(std::make_shared<LayerMain>());
        return std::static_pointer_cast<engine::SceneNode>(scene);
    }};
}

}  // namespace extras::selection
