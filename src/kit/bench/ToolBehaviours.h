#pragma once

#include "base/layers/ScratchLayer.h"
#include "base/layers/ToolLayer.h"
#include "kit/Prelude.h"

/// What a tool does. Each of these adds to the tool's chains of actions, for as long as the tool lives.
namespace kit::config_tools {

/// A brush dot, or a function that gives one when a stroke begins.
struct Brush {
    Brush(std::shared_ptr<Sprite> sprite) : get([sprite = std::move(sprite)] { return sprite; }) {}
    Brush(std::function<std::shared_ptr<Sprite>()> function) : get(std::move(function)) {}

    std::function<std::shared_ptr<Sprite>()> get;
};

enum ScratchMode : bool { kScratchIn = false, kScratchOut = true };

struct ScratchOptions {
    /// Gets the layer's transparent share at the end of each stroke.
    std::function<void(double fraction)> percentageCallback;
    /// 1 for painting and 0.9 for erasing unless given; host::Scribble tells what it means.
    std::optional<float> scratchOpacity;
    /// Wipes before each stamp, so that one colour replaces another.
    bool eraseOnScratch = false;
};

/// Paints or erases the layer under the tool's tip, at every move. Several of these on one tool share the
/// first one's brush.
void performScratch(ToolLayer& tool, ScratchLayer& scratch, ScratchMode scratchOutOrNot,
                    const Brush& brushSprite, ScratchOptions options = {});

struct Area {
    Rect areaRect;
    /// The point to test, in place of the tool's tip.
    std::optional<Vec2> detectPoint;
};

struct AreaActions {
    ToolLayer::TouchAction insideAction;
    ToolLayer::TouchAction outsideAction;
    ToolLayer::TouchAction touchBeganAction;
    ToolLayer::TouchAction touchEndedAction;
};

/// The area is tested at every move, and only then.
void actionInsideArea(ToolLayer& tool, Area area, const AreaActions& areaActions);
void playLoopSoundInsideArea(ToolLayer& tool, Area area, const std::string& sound);
/// Once a stroke, or once ever.
void playOneOffSoundInsideArea(ToolLayer& tool, Area area, const std::string& sound,
                               bool playOnceGlobally = false);

/// From pick-up to release.
void playSoundOnPickup(ToolLayer& tool, const std::string& sound, bool isLoop = false);
/// On the tool's n-th touch only.
void playOnTimesOnPickup(ToolLayer& tool, const std::string& sound, int times);
/// `sound2` cuts the first short on release, and plays if the tool has moved.
void playSoundOnBeginAndEnd(ToolLayer& tool, const std::string& sound1, const std::string& sound2 = {},
                            bool onetime = false);
/// Plays one of them now, at random.
void playSoundInArray(const Sounds& array);

/// Emits while the tool is held, from its tip unless given another point of it. On a `particleLayer` the
/// emitter is free of the tool's scale and turn.
void withParticleAnimation(ToolLayer& tool, const std::string& particlePlist,
                           std::optional<Vec2> particlePosition = std::nullopt, int particleZ = -1,
                           Node* particleLayer = nullptr);

/// A touch on the first makes the second hop, which tells the player what to use next.
void bounceAnotherTool(ToolLayer& tool1, ToolLayer& tool2);

/// The eyes look towards any touch on the layer. Their parent must share the world's coordinates.
void moveEyesWithTouch(Layer& layer, Node& eyes, float moveRadius);

}  // namespace kit::config_tools
