#pragma once

#include "base/Scene.h"

namespace screens::map {

/// The town, with a building for each activity.
class MapScene : public base::Scene {
public:
    explicit MapScene(const base::SceneData& data);
};

}  // namespace screens::map
