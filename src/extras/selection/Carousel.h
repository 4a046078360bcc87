#pragma once

#include "base/Scene.h"

namespace extras::selection {

/// The girls in a row that slides a place at a time, by the arrows or a swipe on the girl in the middle.
/// It publishes itself under the name of the girls' present screen, which it replaces.
class CarouselScene : public base::Scene {
public:
    explicit CarouselScene(const base::SceneData& data = {});
    static void initDatas();
};

}  // namespace extras::selection
