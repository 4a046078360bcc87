#pragma once

#include "base/Scene.h"

namespace extras::selection {

/// The oldest way of choosing a girl: four buttons beside her portrait. The choice is not kept: the map
/// starts with the girl that the new game chose.
class SelectionScene : public base::Scene {
public:
    explicit SelectionScene(const base::SceneData& data = {});
    static void initDatas();
};

}  // namespace extras::selection
