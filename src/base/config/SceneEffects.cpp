#include "base/config/SceneEffects.h"

#include "engine/scene/Transitions.h"

namespace base {
namespace {

constexpr const char* kName = "SceneEffects";

template <typename Kind>
std::shared_ptr<engine::Transition> make(double duration, std::shared_ptr<engine::SceneNode> scene) {
    struct Named : Kind {
        using Kind::Kind;
        std::string className() const override { return kName; }
    };
    return std::make_shared<Named>(duration, std::move(scene));
}

}  // namespace

SceneEffects::SceneEffects()
    : Singleton(accessError(kName)),
      kTransitionFade(make<engine::TransitionFade>),
      kTransitionPageTurn(make<engine::TransitionPageTurn>),
      kTransitionProgressRadialCCW(make<engine::TransitionProgressRadialCCW>),
      kTransitionFadeTR(make<engine::TransitionFadeTR>) {}

}  // namespace base
