#pragma once

#include "base/Scene.h"

namespace screens::selection {

/// Choosing one of the four girls. Building it starts a new game.
class SelectionScene : public base::Scene {
public:
    explicit SelectionScene(const base::SceneData& data);
};

}  // namespace screens::selection
