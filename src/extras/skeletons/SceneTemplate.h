#pragma once

#include "base/Scene.h"

/// Two starting points for a new screen: copy one and fill in its hooks.
namespace extras::skeletons {

/// An activity screen: room, bench and sidebar pictures, brushes, and empty places for the rest.
class XXXScene : public base::Scene {
public:
    explicit XXXScene(const base::SceneData& data = {});
    void initDatas() {}
};

/// Nothing at all, but a new game.
class EmptyScene : public base::Scene {
public:
    explicit EmptyScene(const base::SceneData& data = {});
    void initDatas();
};

}  // namespace extras::skeletons
