#pragma once

#include "base/Scene.h"

namespace extras::design {

/// Decorating a greeting card, which the game keeps until a new one begins.
class DesignScene : public base::Scene {
public:
    explicit DesignScene(const base::SceneData& data = {});

    /// Readies the card's state and the signature marks for a visit.
    static void initDatas();
};

}  // namespace extras::design
