#pragma once

#include "base/Scene.h"

namespace screens::show {

/// The dressed couple pose on one of three backgrounds, for the photo.
class ShowScene : public base::Scene {
public:
    explicit ShowScene(const base::SceneData& data);
};

}  // namespace screens::show
