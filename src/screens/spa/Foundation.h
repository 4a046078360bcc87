#pragma once

#include "base/layers/ToolLayer.h"
#include "screens/spa/Face.h"

namespace screens::spa {

/// The cream, in three steps: a tap on the tube offers the bottle, a tap on the bottle gives a dab, and one
/// stroke of the finger spreads it.
class Foundation {
public:
    Foundation(Layer& root, Layer& background, LayerModel& face, ToolLayer& tube,
               std::shared_ptr<Sprite> brush);
    Foundation(const Foundation&) = delete;
    Foundation& operator=(const Foundation&) = delete;

    /// Hides the dab and the hand, and closes the tube.
    void hideTips();
    /// That, and the bottle goes, and the face no longer waits for a stroke.
    void putAway();

private:
    enum Tag { BBCreamSpot = 32, BBCreamFinger = 33 };

    void offerBottle();
    void pressBottle();
    void showTips();
    void moveFinger(bool isMove);
    void configScratch();
    void hideBottle();

    Layer& m_background;
    LayerModel& m_face;
    ToolLayer& m_tube;
    SpriteLayer& m_bottle = m_face.part(LayerModel::BBCreamBottle);
    ScratchLayer& m_skin = m_face.part(LayerModel::ScratchBBCreamedModel);
    ScratchLayer& m_eyelids = m_face.part(LayerModel::ScratchBBCreamedWholeEyes);
    std::shared_ptr<Layer> m_spot;
    std::shared_ptr<Layer> m_finger;
    Vec2 m_fingerStart = m_finger->getPosition();
    std::shared_ptr<Sprite> m_brush;
    std::optional<host::Scribble> m_painter;
};

}  // namespace screens::spa
