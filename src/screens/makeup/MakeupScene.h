#pragma once

#include "base/Scene.h"

namespace screens::makeup {

/// The make-up table. The face that is made up here is worn on the later screens.
class MakeupScene : public base::Scene {
public:
    explicit MakeupScene(const base::SceneData& data);
};

}  // namespace screens::makeup
