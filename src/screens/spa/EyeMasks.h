#pragma once

#include "base/layers/ToolLayer.h"
#include "screens/spa/Face.h"

namespace screens::spa {

/// The two cucumber slices: dragged onto an eye they stay there, until a tap drops them back on the bench.
class EyeMasks {
public:
    EyeMasks(LayerModel& face, ToolLayer& firstSlice, ToolLayer& secondSlice);
    EyeMasks(const EyeMasks&) = delete;
    EyeMasks& operator=(const EyeMasks&) = delete;

    /// At once, and in silence.
    void takeOff();

private:
    struct Mask {
        SpriteLayer& picture;
        Vec2 place = picture.getPosition();
        Rect reach = G::nodeWorldRect(picture);
    };

    void eyeMaskConfig(ToolLayer& slice);
    void layOn(Mask& mask, ToolLayer& slice);
    void drop(Mask& mask, ToolLayer& slice);
    void settleEyes();

    LayerModel& m_face;
    std::array<ToolLayer*, 2> m_slices;
    std::array<Mask, 2> m_masks;
};

}  // namespace screens::spa
