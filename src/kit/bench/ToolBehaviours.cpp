/*
 * Hooks functions into a tool's began, moved and ended actions, so that a touch paints, makes
 * sounds, emits particles or moves another node. Settings are captured when a behaviour is added,
 * while what changes during a touch lives in the tool's state, which behaviours on the same tool
 * share. Scratch layers, partner tools and eyes are held weakly and looked up again at each touch.
 */
#include "kit/bench/ToolBehaviours.h"

#include "engine/particles/ParticleSystem.h"
#include "kit/toolbox/Helper.h"

namespace kit::config_tools {
namespace {

/// The painter of this stroke, made if need be. Nothing without a brush.
host::Scribble* painterOf(ToolLayer& tool, const Brush& brush) {
    // The brush is asked on every call, so at every move too, but its dot counts only while there
    // is no painter. The first behaviour to supply one sets the dot for the whole stroke.
    auto& painter = tool.state.scribblePainter;
    if (const auto dot = brush.get(); dot && !painter) painter = std::make_unique<host::Scribble>(dot);
    return painter.get();
}

void stopAreaLoop(ToolLayer& tool, Vec2) {
    if (std::exchange(tool.state.playingSoundInside, false)) audio().stopEffect(tool.state.loopSoundHandle);
}

}  // namespace

void performScratch(ToolLayer& tool, ScratchLayer& scratch, ScratchMode scratchOutOrNot,
                    const Brush& brushSprite, ScratchOptions options) {
    const auto type = scratchOutOrNot ? host::eScribbleBrushTypeEaser : host::eScribbleBrushTypeBrush;
    const float opacity = options.scratchOpacity.value_or(scratchOutOrNot ? 0.9F : 1);
    // Only translucent painting blends: painting at 0.5 does, while painting at 1 and erasing at
    // any strength do not. The canvas is then saved as each touch begins.
    const bool blending = !scratchOutOrNot && opacity < 1;
    const auto weakLayer = weakOf(scratch);

    tool.addTouchBeganAction([=](ToolLayer& sender, Vec2) {
        host::Scribble* painter = painterOf(sender, brushSprite);
        const auto layer = weakLayer.lock();
        if (blending && painter && layer && layer->renderTexture)
            painter->saveCanvasTexture(*layer->renderTexture);
    });
    tool.addTouchMovedAction([=, wipesFirst = options.eraseOnScratch](ToolLayer& sender, Vec2) {
        host::Scribble* painter = painterOf(sender, brushSprite);
        const auto layer = weakLayer.lock();
        if (!painter || !layer || !layer->scratchSprite) return;
        const auto stamp = [&](host::ScribbleBrushType stampType, float strength) {
            // Behaviours on one tool share a painter, so opacity and type are set again before
            // every stamp. A strength of 0.9 becomes 229, as the cast drops the fraction.
            painter->getBrush().setOpacity(static_cast<uint8_t>(255 * strength));
            painter->setBrushType(stampType, blending);
            painter->paint(*layer->scratchSprite, *layer->renderTexture, sender.toolPoint);
        };
        // The wipe has to come first, as after the other stamp it would work on the fresh paint.
        if (wipesFirst) stamp(host::eScribbleBrushTypeEaser, 0);
        stamp(type, opacity);
    });
    tool.addTouchEndedAction(
        [weakLayer, report = std::move(options.percentageCallback)](ToolLayer& sender, Vec2) {
            sender.state.scribblePainter.reset();
            if (const auto layer = weakLayer.lock(); layer && report)
                report(layer->getPercentageTransparent());
        });
}

void actionInsideArea(ToolLayer& tool, Area area, const AreaActions& areaActions) {
    tool.addTouchMovedAction([=](ToolLayer& sender, Vec2 point) {
        const bool isInside = area.areaRect.contains(area.detectPoint.value_or(sender.toolPoint));
        notify(isInside ? areaActions.insideAction : areaActions.outsideAction, sender, point);
    });
    if (areaActions.touchBeganAction) tool.addTouchBeganAction(areaActions.touchBeganAction);
    if (areaActions.touchEndedAction) tool.addTouchEndedAction(areaActions.touchEndedAction);
}

void playLoopSoundInsideArea(ToolLayer& tool, Area area, const std::string& sound) {
    const auto start = [sound](ToolLayer& sender, Vec2) {
        if (std::exchange(sender.state.playingSoundInside, true)) return;
        // The began action clears the flag without stopping a sound, so a loop left from an
        // earlier touch is stopped here, before its handle is overwritten.
        audio().stopEffect(sender.state.loopSoundHandle);
        sender.state.loopSoundHandle = audio().playEffect(sound, true);
    };
    actionInsideArea(
        tool, area,
        {.insideAction = start,
         .outsideAction = stopAreaLoop,
         .touchBeganAction = [](ToolLayer& sender, Vec2) { sender.state.playingSoundInside = false; },
         .touchEndedAction = stopAreaLoop});
}

void playOneOffSoundInsideArea(ToolLayer& tool, Area area, const std::string& sound, bool playOnceGlobally) {
    const auto play = [=](ToolLayer& sender, Vec2) {
        ToolState& state = sender.state;
        // The first flag is cleared at both ends of a touch, the second is not cleared here. Both
        // are kept on the tool and set at every play, so once globally means once for this tool.
        if (state.oneOffSoundPlayed || (playOnceGlobally && state.oneOffSoundPlayedGlobally)) return;
        state.oneOffSoundPlayed = state.oneOffSoundPlayedGlobally = true;
        audio().playEffect(sound);
    };
    const auto rearm = [](ToolLayer& sender, Vec2) { sender.state.oneOffSoundPlayed = false; };
    actionInsideArea(tool, area,
                     {.insideAction = play, .touchBeganAction = rearm, .touchEndedAction = rearm});
}

void playSoundOnPickup(ToolLayer& tool, const std::string& sound, bool isLoop) {
    tool.addTouchBeganAction([=](ToolLayer& sender, Vec2) {
        sender.state.soundOnPickupHandle = audio().playEffect(sound, isLoop);
    });
    // Stops the sound even when it is no loop, so a long one is cut off at release.
    tool.addTouchEndedAction(
        [](ToolLayer& sender, Vec2) { audio().stopEffect(sender.state.soundOnPickupHandle); });
}

void playOnTimesOnPickup(ToolLayer& tool, const std::string& sound, int times) {
    tool.addTouchBeganAction([=](ToolLayer& sender, Vec2) {
        // The count goes up before the comparison, so with times at 3 the third touch plays and
        // later ones do not.
        if (++sender.state.touchCounts == times) audio().playEffect(sound);
    });
}

void playSoundOnBeginAndEnd(ToolLayer& tool, const std::string& sound1, const std::string& sound2,
                            bool onetime) {
    if (sound1.empty()) return;
    tool.addTouchBeganAction([=](ToolLayer& sender, Vec2) {
        // Cleared ahead of the return below, so that a onetime tool also starts each touch as
        // unmoved.
        sender.state.playEndSound = false;
        if (onetime && std::exchange(sender.state.oneOffSoundOnFirstPickup, true)) return;
        sender.state.soundOnPickupHandle1 = audio().playEffect(sound1);
    });

    if (sound2.empty()) return;
    tool.addTouchMovedAction([](ToolLayer& sender, Vec2) { sender.state.playEndSound = true; });
    tool.addTouchEndedAction([=](ToolLayer& sender, Vec2) {
        if (onetime && std::exchange(sender.state.oneOffSoundOnFirstPutdown, true)) return;
        audio().stopEffect(sender.state.soundOnPickupHandle1);
        if (sender.state.playEndSound) audio().playEffect(sound2);
    });
}

void playSoundInArray(const Sounds& array) {
    if (array.size() > 0) audio().playEffect(array[Helper::randI(array.size())]);
}

void withParticleAnimation(ToolLayer& tool, const std::string& particlePlist,
                           std::optional<Vec2> particlePosition, int particleZ, Node* particleLayer) {
    // A point in the tool's own coordinates. As a child of the tool the emitter keeps to it
    // unaided; on another layer it has to be moved at every touch.
    const Vec2 nozzle = particlePosition.value_or(tool.toolPointLocal);
    const auto emitter = engine::ParticleSystem::create(particlePlist);
    emitter->setFreePositioning(true);
    emitter->stopSystem();
    emitter->setPosition(nozzle);
    (particleLayer ? particleLayer : &tool)->addChild(emitter, particleZ);

    if (particleLayer) {
        const auto follow = [emitter, nozzle](ToolLayer& sender, Vec2) {
            // An emitter taken off its layer has no parent to convert to, and is left where it is.
            if (const Node* layer = emitter->getParent()) {
                emitter->setPosition(layer->convertToNodeSpace(sender.convertToWorldSpace(nozzle)));
            }
        };
        tool.addTouchBeganAction(follow);
        tool.addTouchMovedAction(follow);
    }
    tool.addTouchBeganAction([emitter](ToolLayer&, Vec2) { emitter->resetSystem(); });
    tool.addTouchEndedAction([emitter](ToolLayer&, Vec2) { emitter->stopSystem(); });
}

void bounceAnotherTool(ToolLayer& tool1, ToolLayer& tool2) {
    tool2.bounceTool = weakOf(tool1);
    tool1.addTouchBeganAction([weakPartner = weakOf(tool2)](ToolLayer&, Vec2) {
        ToolLayer* partner = weakPartner.lock().get();
        // A hop turns touches off, so this also keeps a second touch from starting another hop
        // over the first. A partner disabled for other reasons is not enabled by mistake.
        if (!partner || !partner->isTouchEnabled) return;
        const auto setResting = [partner](bool resting) {
            partner->isTouchEnabled = resting;
            if (const auto bench = partner->benchParent.lock())
                bench->toggleToolShadow(partner->getTag(), resting);
        };
        // Touches and shadow are off for the half second of the hop, which rises 30 and lands
        // where it began; the call at the end restores both.
        setResting(false);
        partner->runAction(actions::sequence(
            {actions::jumpBy(0.5, {0, 0}, 30, 1), actions::call([=] { setResting(true); })}));
    });
}

void moveEyesWithTouch(Layer& layer, Node& eyes, float moveRadius) {
    // Wraps the layer's current onTouch and returns its answer, so the eyes do not affect whether
    // a touch is taken. Where the eyes stand during this call becomes their rest position.
    layer.replace<&Layer::onTouch>(
        [=, weakEyes = weakOf(eyes), rest = eyes.getPosition(), onTouch = layer.current<&Layer::onTouch>()](
            TouchPhase phase, Vec2 point) {
            if (const auto looking = weakEyes.lock(); looking && phase != TouchPhase::Cancelled) {
                const float angle = std::atan2(point.y - rest.y, point.x - rest.x);
                const float radius = phase == TouchPhase::Ended ? 0 : moveRadius;
                // The touch gives only the direction: 3 right and 4 up at a radius of 10 moves the
                // eyes by 6 and 8, and so does a touch twice as far. The radius of 0 at the end
                // puts them back.
                looking->setPosition(rest + radius * Vec2(std::cos(angle), std::sin(angle)));
            }
            return onTouch(phase, point);
        });
}

}  // namespace kit::config_tools
