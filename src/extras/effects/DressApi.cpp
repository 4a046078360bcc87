/*
 * Places particle emitters, pickers and flying pictures on a parent node and finds most of them
 * again by tag. Emitters are added stopped and fire when a later call restarts them; the
 * pass-through one starts at once. The three dress emitters and the current picker are remembered
 * through weak pointers in a state shared by the whole module, so a node that went with its parent
 * is simply skipped. Blinks and frame loops are endless actions with fixed tags, and those tags
 * are how the remove functions find them.
 */
#include "extras/effects/DressApi.h"

#include "base/Environment.h"
#include "base/NodeMarks.h"
#include "base/Run.h"
#include "base/layers/SpriteLayer.h"
#include "engine/nodes/ColourPicker.h"
#include "engine/particles/ParticleSystem.h"
#include "host/paint/SelectColor.h"

namespace extras::DAPI {
using namespace base;
using engine::ParticleSystem;
namespace {

constexpr const char* kStarSound = "sfx/dress/star.mp3";
constexpr const char* kLandingSound = "sfx/spa/p6_powder on face 3.mp3";
constexpr float kVolumeDip = 0.4F;
constexpr int kParticleZ = 1001;

/// What the module remembers between calls. Nodes are only watched: their parents own them.
struct State {
    std::vector<std::weak_ptr<ParticleSystem>> dressEmitters;
    std::weak_ptr<Node> picker;
};

State& state() {
    return perRun<State>();
}

/// The height at which every emitter placed ahead of time waits.
float emitterY() {
    return G::canvasOrigin().y + G::iOSValue<float>(0, 120, 0);
}

std::shared_ptr<ParticleSystem> addEmitter(Node& parent, const std::string& file, Vec2 at,
                                           std::optional<int> tag = std::nullopt) {
    auto emitter = ParticleSystem::create(file);
    // Stopped before it joins the parent, so that it shows nothing until resetSystem.
    emitter->stopSystem();
    emitter->setPosition(at);
    if (tag)
        parent.addChild(emitter, kParticleZ, *tag);
    else
        parent.addChild(emitter, kParticleZ);
    return emitter;
}

void restartAt(Node& parent, int tag, Vec2 point) {
    // The emitter has to have been placed beforehand; without one of that tag the call does
    // nothing.
    if (auto emitter = parent.getChildByTag<ParticleSystem>(tag)) {
        emitter->setPosition(point);
        emitter->resetSystem();
    }
}

/// Softens the sound effects while an item lands. Dips that overlap share one, which ends with the last of
/// them at the volume that the first found; a game that was muted, or is muted meanwhile, stays silent.
/// Whatever ends the dip, its timer or the cleanup of the node that ran it, gives the volume back.
class VolumeDip {
public:
    static std::shared_ptr<VolumeDip> begin() {
        // At a volume of 1.0 the first dip sets 0.6. A second one beginning meanwhile gets the
        // same object, so the volume does not sink to 0.2 and the remembered value remains 1.0.
        auto dip = s_current.lock();
        if (!dip) {
            dip = std::make_shared<VolumeDip>(audio().getEffectsVolume());
            s_current = dip;
        }
        return dip;
    }

    explicit VolumeDip(float before) : m_before(before) {
        // Clamped, so that a volume of 0.3 becomes 0 and not a negative number.
        audio().setEffectsVolume(std::max(before - kVolumeDip, 0.0F));
    }
    ~VolumeDip() {
        // The last holder may be destroyed when the director is already gone; the volume is then
        // left as it is.
        if (!Director::exists()) return;
        audio().setEffectsVolume(G::isSoundMute() ? 0.0F : m_before);
    }
    VolumeDip(const VolumeDip&) = delete;
    VolumeDip& operator=(const VolumeDip&) = delete;

private:
    static inline std::weak_ptr<VolumeDip> s_current;
    float m_before;
};

/// The current picker, unless it has gone or been taken off its parent.
std::shared_ptr<Node> livePicker() {
    auto picker = state().picker.lock();
    return picker && picker->getParent() ? picker : nullptr;
}

/// Forgets a picker that the parent still shows and takes it off, so that a new one is made in its place.
void dropShownPicker(Node& parent) {
    if (auto shown = parent.getChildByTag(kPicker)) {
        parent.removeChild(*shown);
        // Cleared so that livePicker finds nothing and the caller makes a new picker.
        state().picker.reset();
    }
}

void tintTarget(const std::weak_ptr<Node>& weakParent, int bigImageTag, Color color) {
    auto parent = weakParent.lock();
    if (!parent) return;
    auto target = parent->getChildByTag(bigImageTag);
    // A sprite layer is tinted through its sprite, and one that has no sprite is left alone; other
    // nodes take the colour themselves.
    if (auto layer = std::dynamic_pointer_cast<SpriteLayer>(target)) {
        if (auto sprite = layer->getSprite()) sprite->setColor(color);
    } else if (target) {
        target->setColor(color);
    }
}

}  // namespace

void setDressParticle(Node& parent) {
    const float width = G::visibleSize().width;
    const float y = emitterY();
    // At a width of 960 the outer two stand at x 160 and 800. The assignment replaces the watched
    // list, so a reset fires the emitters of the latest call.
    state().dressEmitters = {
        addEmitter(parent, "particles/test1.plist", {G::canvasCenter().x, y}),
        addEmitter(parent, "particles/test2.plist", {width / 3 - 160, y}),
        addEmitter(parent, "particles/test3.plist", {2 * width / 3 + 160, y}),
    };
}

void resetDressParticle(Node& parent) {
    // Fires the emitters wherever they were placed; the parent given here only runs the delayed
    // sound.
    for (const auto& weak : state().dressEmitters)
        if (auto emitter = weak.lock()) emitter->resetSystem();
    parent.runAction(actions::after(0.1, [] { audio().playEffect(kStarSound); }));
}

void setStrangleParticle(Node& parent) {
    // A shared waiting place: the three reset functions move each emitter to its real point before
    // firing it.
    const Vec2 at(G::canvasCenter().x, emitterY());
    addEmitter(parent, "particles/add/strangle.plist", at, kStrangle);
    addEmitter(parent, "particles/add/strangle_earring.plist", at, kStrangleEarLeft);
    addEmitter(parent, "particles/add/strangle_earring.plist", at, kStrangleEarRight);
    addEmitter(parent, "particles/add/strangle_cloth.plist", at, kStrangleCloth);
}

void removeStrangleParticle(Node& parent) {
    for (const int tag : {kStrangle, kStrangleEarLeft, kStrangleEarRight, kStrangleCloth})
        if (auto emitter = parent.getChildByTag(tag)) parent.removeChild(*emitter);
}

void resetPosAndActiveStrangleParticle(Node& parent, Vec2 point) {
    restartAt(parent, kStrangle, point);
}

void resetPosAndActiveStrangleParticleClo(Node& parent, Vec2 point) {
    restartAt(parent, kStrangleCloth, point);
}

void resetPosAndActiveStrangleEarParticle(Node& parent, Vec2 point, Size size) {
    // Only the width counts: a point at x 100 with a width of 40 gives twinkles at 80 and 120,
    // both at the point's height.
    restartAt(parent, kStrangleEarLeft, {point.x - size.width / 2, point.y});
    restartAt(parent, kStrangleEarRight, {point.x + size.width / 2, point.y});
}

void setPassThroughParticle(Node& parent, bool /*centre*/, Vec2 point) {
    // While one is there, a further call neither moves nor restarts it.
    if (parent.getChildByTag(kPassThrough)) return;
    addEmitter(parent, "particles/add/passThrough.plist", point, kPassThrough)->resetSystem();
}

void removePassThroughParticle(Node& parent) {
    if (auto emitter = parent.getChildByTag(kPassThrough)) parent.removeChild(*emitter);
}

void replaceAction(float x, float y, const std::string& /*icon*/, const std::string& bigImageFormat,
                   int index, int bigImageTag, Node& parent, bool /*centre*/, bool barCentre,
                   Vec2 /*point*/) {
    auto picture = Sprite::create(numbered(bigImageFormat, index));
    if (!picture) return;
    const float height = picture->getContentSize().height;
    picture->setScale(0.3F);
    // The drop is half the unscaled height: a picture 200 high starts 100 below y, although it is
    // shown at 0.3 of its size.
    picture->setPosition(barCentre ? Vec2(x, y) : Vec2(x, y - height / 2));
    parent.addChild(picture, 9000, kFlyingItem);
    const auto target = parent.getChildByTag(bigImageTag);
    // Without a target the picture stays where it is and only grows to full size.
    const Vec2 destination = target ? target->getPosition() : picture->getPosition();
    picture->runAction(actions::spawn({actions::moveTo(0.5, destination), actions::scaleTo(0.5, 1.0F)}));

    std::weak_ptr<Sprite> weakPicture = picture;
    // Both timers share this slot: the first fills it at 0.5 seconds and the second empties it at
    // 0.6. Captured separately, the pointer set by the first would be unknown to the second.
    auto dip = std::make_shared<std::shared_ptr<VolumeDip>>();
    // The timers run on the parent because the picture is removed when the first one fires, at the
    // moment its flight of 0.5 seconds ends.
    parent.runAction(actions::after(0.5, [weakPicture, dip] {
        *dip = VolumeDip::begin();
        audio().playEffect(kLandingSound);
        if (auto flying = weakPicture.lock()) flying->removeFromParent();
    }));
    parent.runAction(actions::after(0.6, [dip] { dip->reset(); }));
}

void setColorSelecter(Node& parent, std::optional<int> bigImageTag) {
    dropShownPicker(parent);
    // After the drop, a picker that is still live hangs on another parent. It stays there and is
    // given the new target below; one of the other kind casts to null and is left untouched.
    auto picker = std::dynamic_pointer_cast<engine::ColourPicker>(livePicker());
    if (!livePicker()) {
        picker = engine::ColourPicker::create(
            {"pickers/wheel/background.png", "pickers/wheel/ring-knob.png", "pickers/wheel/square-knob.png"});
        picker->setColor({128, 128, 128});
        picker->setPosition({90, G::iOSValue<float>(100, 50, 110)});
        parent.addChild(picker, 10000, kPicker);
        state().picker = picker;
    }
    // Without a tag the picker is shown but gets no new callback.
    if (!bigImageTag || !picker) return;
    picker->valueChanged = [weakParent = weakOf(parent), tag = *bigImageTag](engine::ColourPicker& sender) {
        tintTarget(weakParent, tag, sender.getColor());
    };
}

void createColorSelector(Node& parent, std::optional<int> bigImageTag) {
    dropShownPicker(parent);
    auto picker = std::dynamic_pointer_cast<host::SelectColor>(livePicker());
    if (!livePicker()) {
        picker = host::SelectColor::create();
        picker->setPosition({10, G::iOSValue<float>(10, 30, 10)});
        parent.addChild(picker, 10000, kPicker);
        state().picker = picker;
    }
    if (!bigImageTag || !picker) return;
    // The picker keeps the callback, so a strong pointer to itself in there would keep it alive
    // for good.
    std::weak_ptr<host::SelectColor> weakPicker = picker;
    picker->setMoveCallBack([weakParent = weakOf(parent), weakPicker, tag = *bigImageTag] {
        if (auto shown = weakPicker.lock()) tintTarget(weakParent, tag, shown->getSelectColor());
    });
}

void setBlink(Sprite* sprite, double halfPeriod) {
    if (!sprite) return cclog("[setBlink]sprite is nil +++++++");
    // A second blink would fight the first over visibility, so the running one is kept together
    // with its period.
    if (sprite->getActionByTag(kBlinkAction).isRunning())
        return cclog("[setBlink]sprite has already bonded a blink action +++++++");
    std::weak_ptr<Node> weak = sprite->shared_from_this();
    auto showing = [weak](bool visible) {
        return actions::call([weak, visible] {
            if (auto blinking = weak.lock()) blinking->setVisible(visible);
        });
    };
    // Each step waits first: with a half period of 0.5 the sprite keeps its present visibility for
    // half a second, is shown at 0.5, hidden at 1.0 and shown again at 1.5.
    sprite->runAction(actions::repeatForever(actions::sequence({actions::delay(halfPeriod), showing(true),
                                                                actions::delay(halfPeriod), showing(false)})),
                      kBlinkAction);
}

void removeBlinkAction(Sprite* sprite) {
    if (!sprite) return cclog("[removeBlinkAction]sprite is nil +++++++");
    if (!sprite->getActionByTag(kBlinkAction).isRunning())
        return cclog("[removeBlinkAction]sprite node doesnt have blink action +++++++");
    sprite->stopActionByTag(kBlinkAction);
}

namespace {

/// The picture a sprite showed before its frame loop, to give back when the loop is removed.
struct ShownBefore {
    std::optional<engine::SpriteFrame> frame;
};

}  // namespace

void addAnimation(int first, int last, const std::string& format, Sprite* sprite, double secondsPerFrame,
                  int step) {
    if (!sprite) return cclog("[addAnimation]sprite is nil +++++++");
    // Counting down goes one by one whatever step was given: 5 to 2 plays 5, 4, 3, 2.
    if (first > last) step = -1;
    if (step == 0) return cclog("[addAnimation]a step of 0 never reaches the last frame +++++++");
    std::vector<engine::SpriteFrame> frames;
    // The sign of the step picks the end test. A negative step from 1 to 3 fails it at once, which
    // leaves no frames and ends in the message below. Pictures that cannot be loaded are left out
    // of the loop.
    for (int number = first; step > 0 ? number <= last : number >= last; number += step)
        if (auto texture = textures().addImage(numbered(format, number)))
            frames.push_back(engine::SpriteFrame::whole(texture));
    if (frames.empty()) return cclog("[addAnimation]no frame of %s could be loaded +++++++", format);
    auto& before = marksOf<ShownBefore>(*sprite).frame;
    // Recorded only once: if a loop is already running, the sprite shows one of that loop's
    // frames, which must not replace the picture kept from before.
    if (!before) before = sprite->getSpriteFrame();
    sprite->runAction(actions::repeatForever(engine::actions::animate(frames, secondsPerFrame)),
                      kAnimationAction);
}

void removeAnimation(Sprite* sprite) {
    if (!sprite) return cclog("[removeAnimation]sprite is nil +++++++");
    if (!sprite->getActionByTag(kAnimationAction).isRunning())
        return cclog("[removeAnimation]sprite node doesnt have frame animation +++++++");
    // Stopped before the picture goes back, so that the loop cannot draw over it.
    sprite->stopActionByTag(kAnimationAction);
    if (auto& before = marksOf<ShownBefore>(*sprite).frame) {
        sprite->setSpriteFrame(*before);
        // Emptied so that the next addAnimation records the picture shown at that time.
        before.reset();
    }
}

}  // namespace extras::DAPI
