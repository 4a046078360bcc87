/*
 * Lays the title pictures out away from their places and then brings them in with timed actions.
 * The constructor places everything and schedules flyIn(), which starts the pictures and sets two
 * timers, one for raisePlay() and one for setHandParticle(). Starting offsets and later moves
 * share the same constants, so changing one side alone leaves a picture in the wrong place. A
 * touch on the button switches to the selection scene one second later.
 */
#include "screens/title/TitleArt.h"

#include "base/lib/Math.h"
#include "engine/particles/ParticleSystem.h"

namespace screens::title {
using namespace actions;
namespace {

/// How far from their places the pictures, and the button, begin.
constexpr float kAway = 1230;
// The button is laid out at 50 - 800 = -750, and raisePlay() lifts it by 800, to 50.
constexpr float kPlayDepth = 800;

void funcReplaceSelectionScene() {
    game_app().switchWithScene(scene_selection_One, {AdType::CBCP});
}

}  // namespace

LayerModel::LayerModel() {
    touchThroughTransparent = true;
    const HomeImages& art = images().home;
    m_girls = layOut(from(art.home_model, {.z = 10, .tag = 1}, {kAway, 0}));
    m_logo = std::static_pointer_cast<SpriteLayer>(
        layOut(from(art.title[1], {.z = 10, .tag = 10, .scale = m_titleScale}, {0, kAway})));
    m_logo->setAnchorPoint({0.5F, 1});
    m_dropped = layOut(from(art.title[2], {.z = 10, .tag = 70, .scale = m_titleScale}, {0, kAway}));
    m_slid = layOut(from(art.title[3], {.z = 8, .tag = 71, .scale = m_titleScale}, {-kAway, 0}));
    addPlay();

    // On Android the launch picture has the first two seconds.
    runAction(after(G::isAndroid() ? 2 : 0, [this] { flyIn(); }));
}

void LayerModel::addPlay() {
    const auto wire = [this](ButtonLayer& play) {
        play.touchThroughTransparentStrict = true;
        play.touchSound = config_sound_effects().common_arrow;
        play.touchBeganHandler = [this](Layer&, Vec2) {
            runAction(after(1, funcReplaceSelectionScene));
            return true;
        };
        play.replace<&ButtonLayer::onTouchAnimation>([&play] {
            if (std::exchange(play.touchAnimating, true)) return;
            play.runAction(sequence({delay(0.1), spawn({rotateBy(1, 720), scaleBy(1, 0.1F)}),
                                     call([&play] { play.touchAnimating = false; })}));
        });
    };
    m_play = layOut(from(images().home.play,
                         {.class_ = classOf<ButtonLayer>,
                          .z = 13,
                          .tag = 20,
                          .touch = 1,
                          .scale = m_titleScale,
                          .attributes = wire},
                         {0, 50 - kPlayDepth}));
    SetAlignmentX({m_play}, 50);
}

void LayerModel::flyIn() {
    const auto up = [](double seconds, float points) { return moveBy(seconds, {0, points}); };
    m_girls->runAction(moveBy(0.5, {-kAway, 0}));
    m_slid->runAction(moveBy(1, {kAway, 0}));

    const Action squash = sequence({eased(ease::bounceOut, scaleTo(0.1, Vec2(1.15F, 0.85F))), delay(0.02),
                                    eased(ease::bounceOut, scaleTo(0.1, 1.0F))});
    if (const auto logo = m_logo->getSprite()) {
        logo->runAction(sequence({eased(ease::exponentialOut, up(0.5, -kAway)),
                                  eased(ease::exponentialOut, up(0.5, 30)), delay(0.4), repeat(squash, 2)}));
    }
    // The last four moves cancel out (30 - 30 + 15 - 15 = 0), so the long fall alone sets the
    // resting place.
    m_dropped->runAction(
        sequence({delay(0.5), up(0.5, -kAway), up(0.1, 30), up(0.1, -30), up(0.1, 15), up(0.1, -15)}));

    runAction(after(1.3, [this] { raisePlay(); }));
    // The delay counts from flyIn(), which itself waits two seconds on Android: there the sweep
    // comes 7 seconds after construction, elsewhere 3.
    runAction(after(G::isAndroid() ? 5 : 3, [this] { setHandParticle(); }));
}

void LayerModel::raisePlay() {
    // The pulse waits for the rise to end, since both set the scale. With a title scale of 0.95
    // the rise ends at 1.05, and the pulse then swings between 1.15 and 0.95.
    const Action pulse = repeatForever(sequence({scaleTo(1, m_titleScale + 0.2F), scaleTo(1, m_titleScale)}));
    m_play->runAction(
        sequence({spawn({moveBy(3, {0, kPlayDepth}), scaleTo(3, m_titleScale + 0.1F), rotateBy(3, 720)}),
                  call([this, pulse] { m_play->runAction(pulse); })}));
}

void LayerModel::setHandParticle() {
    const Size logo = m_logo->getContentSize();
    const auto sweep = engine::ParticleSystem::create("particles/test6.plist");
    // flyIn() moves the logo's sprite and not its layer, so the layer's position still holds the
    // starting offset of kAway. The -1000 brings the emitter back down from there.
    sweep->setPosition(m_logo->getPosition() - logo.centre() + Vec2(0, -1000 + G::iOSValue2(40, -125)));
    addChild(sweep, 12);
    // The capture is a plain pointer, because a shared one would let the emitter's own action keep
    // the emitter alive.
    sweep->runAction(sequence(
        {moveBy(1, {logo.width + 50, 0}), call([emitter = sweep.get()] { emitter->stopSystem(); })}));
    audio().playEffect("sfx/common/p6_powder on face 4.mp3");
}

}  // namespace screens::title
