#pragma once

#include "screens/Screen.h"

namespace screens::title {

/// The girls, the logo and the Play button, which all fly in from beyond the screen.
class LayerModel : public Layer {
public:
    LayerModel();

private:
    void addPlay();
    void flyIn();
    void raisePlay();
    void setHandParticle();

    float m_titleScale = G::iOSValue2(640.0F / 768, 0.95F);
    std::shared_ptr<SpriteLayer> m_logo;
    std::shared_ptr<Layer> m_dropped;
    std::shared_ptr<Layer> m_slid;
    std::shared_ptr<Layer> m_girls;
    std::shared_ptr<Layer> m_play;
};

}  // namespace screens::title
