#pragma once

#include "base/Scene.h"
#include "base/layers/SpriteLayer.h"

namespace screens::dress {

/// Choosing and dressing her partner.
class DressSceneSec : public base::Scene {
public:
    explicit DressSceneSec(const base::SceneData& data);

    /// The loader of its module.
    static void load();
    /// His figure as it is dressed now, for another screen.
    static std::shared_ptr<base::SpriteLayer> createModel();
};

}  // namespace screens::dress
