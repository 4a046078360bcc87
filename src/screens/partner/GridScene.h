#pragma once

#include "base/Scene.h"

namespace screens::partner {

/// Choosing a partner from four cards. No other screen leads here.
class GridScene : public base::Scene {
public:
    explicit GridScene(const base::SceneData& data);

    /// The loader of its module.
    static void load();
};

}  // namespace screens::partner
