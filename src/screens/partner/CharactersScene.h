#pragma once

#include "base/Scene.h"

namespace screens::partner {

/// Choosing a partner from a turning ring. No other screen leads here.
class CharactersScene : public base::Scene {
public:
    explicit CharactersScene(const base::SceneData& data);
};

}  // namespace screens::partner
