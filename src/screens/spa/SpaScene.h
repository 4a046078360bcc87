#pragma once

#include "base/Scene.h"

namespace screens::spa {

/// The facial: foam, shower, steam, mask and cream. Nothing of it is kept.
class SpaScene : public base::Scene {
public:
    explicit SpaScene(const base::SceneData& data);
};

}  // namespace screens::spa
