#pragma once

#include "base/Scene.h"
#include "base/layers/SpriteLayer.h"

namespace screens::dress {

/// Dressing the girl.
class DressScene : public base::Scene {
public:
    explicit DressScene(const base::SceneData& data);

    /// The loader of its module.
    static void load();
    /// Her figure as it is dressed now, for another screen.
    static std::shared_ptr<base::SpriteLayer> createModel();
};

}  // namespace screens::dress
