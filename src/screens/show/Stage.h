#pragma once

#include "screens/Screen.h"

namespace screens::show {

/// The backgrounds and the two figures. A figure is dragged about, and a tap turns it round.
class LayerBackGround : public Layer {
public:
    LayerBackGround();

    /// On to the next background, and from the last to the first.
    void sceneStep();

    const std::shared_ptr<SpriteLayer> m_layerModel;
    const std::shared_ptr<SpriteLayer> m_layerModelSec;

private:
    void addFigure(const std::shared_ptr<SpriteLayer>& figure, Vec2 fromCentre, int depth, Layer& other);
    void showCurrentBackground();

    std::vector<std::shared_ptr<Layer>> m_sceneBgs;
};

}  // namespace screens::show
