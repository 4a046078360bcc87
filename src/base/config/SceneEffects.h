#pragma once

#include "base/Run.h"
#include "engine/scene/Transition.h"

namespace base {

using TransitionMaker = std::function<std::shared_ptr<engine::Transition>(
    double duration, std::shared_ptr<engine::SceneNode> scene)>;

/// The transitions that a screen may ask for instead of the loading scene.
struct SceneEffects : Singleton<SceneEffects> {
    SceneEffects();

    const TransitionMaker kTransitionFade;
    const TransitionMaker kTransitionPageTurn;
    const TransitionMaker kTransitionProgressRadialCCW;
    const TransitionMaker kTransitionFadeTR;
};

inline const SceneEffects& config_scene_effects() {
    return SceneEffects::getInstance();
}

}  // namespace base
