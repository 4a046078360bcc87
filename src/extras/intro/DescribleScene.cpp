/*
 * Plays an animated opening and moves on at a tap. The scene holds one main layer, whose
 * background layer carries a model layer that creates the swimmers, fish and bubbles on entering.
 * The main layer times the sound: entering silences the old music, plays the intro tune as an
 * effect and schedules the title music, and the start of the exit transition cancels that
 * schedule. Textures and effects are released later, in onExit.
 */
#include "extras/intro/DescribleScene.h"

#include "base/layers/SkeletonLayer.h"
#include "engine/particles/ParticleSystem.h"
#include "kit/menu/MenuSets.h"
#include "kit/state/GlobalObj.h"
#include "screens/Screen.h"

namespace extras::intro {
using namespace kit;
using namespace actions;
namespace {

enum Tag {
    kBubbles = 70,
    kMermaid = 99,
    kCompanion = 100,
    kFirstSmallBubbles = 172,
    // A count, not a tag: the small emitters take tags 172 to 175.
    kSmallBubbleEmitters = 4
};

/// The intro's own tune plays once; the title's follows when it has ended.
constexpr const char* kIntroTune = "sfx/common/describle.mp3";
// Counted from entering the scene, not from the end of the tune, so it has to be kept in step with
// the length of the sound file.
constexpr double kTitleTuneDelay = 9;

// The offset is measured from the middle of the canvas, and a timeScale of 0.5 plays the animation
// at half speed.
struct Swimmer {
    const char* folder;
    int tag;
    int z;
    Vec2 offset;
    float timeScale;
};

// The bounds lose their fractions before the draw, so a low of 37.5 counts as 37.
int randomBetween(float low, float high) {
    return Director::get().random().whole(static_cast<int>(low), static_cast<int>(high));
}

/// Where the animations play.
class LayerModel : public Layer {
public:
    LayerModel() { touchThroughTransparent = true; }

    void onEnter() override { runModelActions(); }

private:
    void runModelActions() {
        const Swimmer mermaid{"images/describle/mermaid/", kMermaid, 4,
                              G::iOSValue<Vec2>({0, 0}, {10, -150}, {10, -150}), 0.5F};
        const Swimmer companion{"images/describle/peijue/", kCompanion, 3,
                                G::iOSValue<Vec2>({40, 0}, {60, -100}, {60, -100}), 1};
        for (const Swimmer& swimmer : {mermaid, companion}) addSwimmer(swimmer);
        for (int fish = 1; fish <= 3; ++fish) addFish(fish);

        if (const auto bubbles = engine::ParticleSystem::create("particles/bubble.plist")) {
            bubbles->setPosition({G::iOSValue2(320.0F, 380.0F), 30});
            addChild(bubbles, 1, kBubbles);
        }
        for (int tag = kFirstSmallBubbles; tag < kFirstSmallBubbles + kSmallBubbleEmitters; ++tag)
            addSmallBubbles(tag);
    }

    void addSwimmer(const Swimmer& swimmer) {
        const std::string folder = swimmer.folder;
        // A swimmer that is already there is kept, so entering again does not add a second one.
        if (getChildByTag(swimmer.tag)) return;
        try {
            auto animation =
                std::make_shared<SkeletonLayer>(folder + "skeleton.json", folder + "skeleton.atlas", 1);
            animation->setPosition(G::canvasCenter() + swimmer.offset);
            animation->getSkeleton()->setAnimation("animation", true);
            animation->getSkeleton()->setTimeScale(swimmer.timeScale);
            animation->getSkeleton()->setScale(1.2F);
            addChild(animation, swimmer.z, swimmer.tag);
        } catch (const std::exception& error) {
            cclog("%s", error.what());
        }
    }

    // Each swims across and back, at a new height each way, fish 3 three times slower than fish 1.
    void addFish(int number) {
        const layoutData& record = images().describle[number];
        const auto fish = Sprite::create(record.image);
        if (!fish) return;
        const Size size = fish->getContentSize();
        // The record gives a bottom-left corner, so half the size is added to get the centre, and
        // the start is then moved 250 to the left.
        fish->setPosition({record.x + size.width / 2 - 250, record.y + size.height / 2});
        addChild(fish, number);

        const double pause = number;
        const double crossing = 8.0 * number;
        // On a canvas 640 wide each crossing covers 940. Both crossings are relative and equal, so
        // the fish returns to its starting x and the loop does not drift.
        const float distance = G::canvasSize().width + 300;
        // Runs at both ends. Negating the current x scale mirrors the fish each time, so two turns
        // restore it. The height keeps half the fish's size from either edge: 100 high on a canvas
        // of 960 gives 50 to 910. The fish is held weakly because its own action keeps this
        // function.
        const auto turn = [weak = std::weak_ptr(fish), size] {
            const auto swimming = weak.lock();
            if (!swimming) return;
            swimming->setPositionY(
                static_cast<float>(randomBetween(size.height / 2, G::canvasSize().height - size.height / 2)));
            const Vec2 scale = swimming->getScale();
            swimming->setScale({-scale.x, scale.y});
        };
        // One round takes 18 s times the number: 18 s for fish 1 and 54 s for fish 3.
        fish->runAction(
            repeatForever(sequence({delay(pause), moveBy(crossing, {distance, 0}), call(turn), delay(pause),
                                    moveBy(crossing, {-distance, 0}), call(turn)})));
    }

    // It blows for nine seconds of every eleven, somewhere new each time.
    void addSmallBubbles(int tag) {
        const auto bubbles = engine::ParticleSystem::create("particles/bubble_small.plist");
        if (!bubbles) return;
        const auto somewhere = [] {
            return Vec2(randomBetween(50, G::canvasSize().width - 50), randomBetween(20, 450));
        };
        bubbles->setPosition(somewhere());
        // Kept silent at first, so the loop below begins with its two-second pause.
        bubbles->stopSystem();
        addChild(bubbles, 1, tag);
        const auto weak = std::weak_ptr(bubbles);
        bubbles->runAction(repeatForever(sequence({
            delay(2),
            call([weak] {
                if (const auto held = weak.lock()) held->resetSystem();
            }),
            delay(9),
            call([weak, somewhere] {
                if (const auto held = weak.lock()) {
                    // Stopping comes before moving, so the emitter is not blowing while it jumps
                    // to its next place.
                    held->stopSystem();
                    held->setPosition(somewhere());
                }
            }),
        })));
    }
};

class LayerBackGround : public Layer {
public:
    LayerBackGround() {
        layOut({.z = -999,
                .image = G::iOSValue<std::string>("images/describle/background/1_iphone4.png",
                                                  "images/describle/background/1_iphone5.png",
                                                  "images/describle/background/1_ipad.png")});
        m_layerModel = std::make_shared<LayerModel>();
        addResponder(m_layerModel, 10, 0);
    }

    std::shared_ptr<LayerModel> m_layerModel;
};

class LayerMain : public Layer {
public:
    LayerMain() {
        screens::addBackground(*this, std::make_shared<LayerBackGround>());
        // Kept out of sight and out of reach.
        addChild(config_menu::createNoBannerMenu(), -1000);
        screens::takeInput(*this);
        tapHandler = [](Layer&) { leave(); };
    }

    void onEnter() override {
        audio().stopMusic();
        audio().playEffect(kIntroTune);
        // The handle is kept so that leaving within the nine seconds can cancel the music.
        m_titleTune =
            runAction(after(kTitleTuneDelay, [] { audio().playMusic(sounds().tblHome.bkgndMusic); }));
    }

    // The screen lingers through the fade to the next one, whose tune must not be cut off by this one's.
    void onExitTransitionStart() override { m_titleTune.stop(); }

    // Effects are stopped here and not when the transition starts, so an intro tune still playing
    // lasts through the fade.
    void onExit() override {
        textures().removeAllTextures();
        audio().stopAllEffects();
    }

private:
    // The intro leads to whichever older selection screen has been loaded, or else to the girls' own.
    static void leave() {
        // Looked up at the moment of the tap, so a class registered while the intro is running
        // still counts.
        const char* next = scenes().hasClass("scene_selection") ? "scene_selection" : scene_selection_One;
        game_app().switchWithScene(next, {AdType::CBCP}, config_scene_effects().kTransitionFade);
    }

    ActionHandle m_titleTune;
};

}  // namespace

DescribleScene::DescribleScene(const SceneData& data) : Scene(data) {
    getGlobalInstance().initGame();
    addChild(std::make_shared<LayerMain>());
}

}  // namespace extras::intro
