/*
 * Lets two slices be laid on the eyes and dropped off again. A held slice that reaches a bare eye
 * is hidden and the mask picture there is shown instead; a tap on the picture reverses that. The
 * face's s_isMasking follows the pictures and keeps the eyes shut.
 */
#include "screens/spa/EyeMasks.h"

#include <algorithm>

namespace screens::spa {

EyeMasks::EyeMasks(LayerModel& face, ToolLayer& firstSlice, ToolLayer& secondSlice)
    : m_face(face),
      m_slices{&firstSlice, &secondSlice},
      m_masks{{{face.part(LayerModel::EyeMaskLeft)}, {face.part(LayerModel::EyeMaskRight)}}} {
    for (ToolLayer* slice : m_slices) eyeMaskConfig(*slice);
}

void EyeMasks::eyeMaskConfig(ToolLayer& slice) {
    slice.addTouchMovedAction([this](ToolLayer& held, Vec2) {
        for (Mask& mask : m_masks) {
            // A slice is hidden once laid, so the visibility test keeps one slice from covering
            // both eyes.
            if (held.isVisible() && !mask.picture.isVisible() && mask.reach.contains(held.toolPoint))
                layOn(mask, held);
        }
        m_face.winkEyes(false);
    });
    slice.addTouchEndedAction([this](ToolLayer&, Vec2) { settleEyes(); });
}

void EyeMasks::layOn(Mask& mask, ToolLayer& slice) {
    audio().playEffect(sounds().tblCommon.eyeMask);
    mask.picture.setVisible(true);
    slice.setVisible(false);
    if (std::ranges::none_of(m_slices, &Node::isVisible)) audio().playEffect(sounds().tblSpa.blackEyes);
    // Ties this eye to the slice laid on it, so that same slice returns to the bench.
    mask.picture.tapHandler = [this, &mask, &slice](Layer&) { drop(mask, slice); };
}

void EyeMasks::drop(Mask& mask, ToolLayer& slice) {
    using namespace actions;
    const auto backOnBench = [this, &slice] {
        slice.setVisible(true);
        settleEyes();
        if (!m_face.s_isMasking) audio().playEffect(sounds().tblSpa.blackEyes);
    };
    // Hidden before it is put back, so the return to the eye is not seen.
    mask.picture.runActionSafe(sequence(
        {moveTo(0.4, {mask.place.x, -100}), delay(0.3), hide(), place(mask.place), call(backOnBench)}));
}

void EyeMasks::settleEyes() {
    m_face.s_isMasking =
        std::ranges::any_of(m_masks, [](const Mask& mask) { return mask.picture.isVisible(); });
    m_face.winkEyes(!m_face.s_isMasking);
}

// Leaves s_isMasking alone; onPagingDone clears it first.
void EyeMasks::takeOff() {
    for (ToolLayer* slice : m_slices) slice->setVisible(true);
    for (Mask& mask : m_masks) mask.picture.setVisible(false);
    if (m_face.part(LayerModel::ClosedEyeWhole).isVisible()) m_face.winkEyes(true);
}

}  // namespace screens::spa
