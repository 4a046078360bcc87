#pragma once

#include "base/Scene.h"

namespace screens::title {

/// The title screen. Building it starts a new game.
class HomeScene : public base::Scene {
public:
    explicit HomeScene(const base::SceneData& data);
};

}  // namespace screens::title
