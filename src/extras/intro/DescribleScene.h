#pragma once

#include "base/Scene.h"

namespace extras::intro {

/// An animated underwater opening: a mermaid and her friend at play, fish and bubbles. A touch goes on to
/// choosing a girl.
class DescribleScene : public base::Scene {
public:
    explicit DescribleScene(const base::SceneData& data = {});
};

}  // namespace extras::intro
