/*
 * Builds the face as a stack of pictures and scratch layers, and switches its eyes, foam and
 * make-up. Other code reaches the pieces through part and their tags, so the tags here must match
 * the enums. The eyes are three pieces that change together, either once or in a blinking loop
 * held in m_blinking.
 */
#include "screens/spa/Face.h"

#include "kit/toolbox/Helper.h"
#include "screens/activity/Figure.h"

namespace screens::spa {

LayerModel::LayerModel(int modelID) : m_modelID(modelID) {
    const SpaImages& spa = images().spa;
    const auto& scribble = spa.scribble_layer;
    // The z values give the order on the skin: bare model -1, cream 0, pimples 10, dirt 11, stray
    // hairs 12, foam 13, water 14. The eye masks at 60 lie over everything else.
    buildFigure(
        *this,
        {
            {.record = spa.model[modelID], .z = -1, .tag = 0},
            {.record = spa.eyebrow[modelID], .z = 1, .tag = 1},
            {.record = spa.hair, .z = 51, .tag = 2},
            {.record = spa.bath_towel, .z = 55, .tag = 4},
            {.record = scribble.dirty_thing[2], .z = 14, .tag = Water, .visible = false},
            {.record = spa.close_your_eye[modelID], .z = 9, .tag = ClosedEyeWhole},
            {.record = spa.bath_cap, .z = 53, .tag = 0},
            {.record = spa.initial_eyelashes, .z = 5, .tag = DefaultLash},
            {.record = spa.left_eye_mask, .z = 60, .tag = EyeMaskLeft, .touch = 1, .visible = false},
            {.record = spa.right_eye_mask, .z = 60, .tag = EyeMaskRight, .touch = 1, .visible = false},

            {.record = scribble.messy_eyebrow, .z = 12, .tag = ScratchEyebrows, .isScratch = true},
            {.record = scribble.dirty_thing[1], .z = 10, .tag = ScratchAcnes, .isScratch = true},
            {.record = scribble.dirty_thing[3], .z = 11, .tag = ScratchDirt, .isScratch = true},
            {.record = scribble.mask[1], .z = 13, .tag = ScratchMask, .isScratch = true, .visible = false},
            {.record = scribble.bb_cream_skin[modelID],
             .z = 0,
             .tag = ScratchBBCreamedModel,
             .isScratch = true,
             .visible = false},
            {.record = scribble.bb_close_eye[modelID],
             .z = 10,
             .tag = ScratchBBCreamedWholeEyes,
             .isScratch = true,
             .visible = false},
        });
    layOut(from(spa.bench.picked_bb_cream[2], {.z = 52, .tag = BBCreamBottle, .touch = 10, .visible = false},
                {0, -70}));
}

void LayerModel::winkEyes(bool enabled) {
    using namespace actions;
    // Stopped first in both cases. A loop left running would open eyes that are meant to stay
    // shut, and a second one would blink out of step.
    m_blinking.stop();
    showEyesShut(!enabled);
    if (!enabled) return;
    // One round takes 3.2 s: open for 3, shut for 0.2.
    m_blinking = runAction(repeatForever(
        sequence({after(3.0, [this] { showEyesShut(true); }), after(0.2, [this] { showEyesShut(false); })})));
}

// The creamed lids go with the closed eye, so cream already spread shows on them at each blink,
// while the lashes belong to the open eye.
void LayerModel::showEyesShut(bool shut) {
    part(ClosedEyeWhole).setVisible(shut);
    part(ScratchBBCreamedWholeEyes).setVisible(shut);
    part(DefaultLash).setVisible(!shut);
}

// Pages 1, 2 and 4 have a foam of their own. On another page the picture stays as it was, but the
// layer is still reset.
void LayerModel::prepareFoamFor(int page) {
    static const std::map<int, int> kFoamByPage{{1, 1}, {2, 2}, {4, 3}};
    if (const auto foam = kFoamByPage.find(page); foam != kFoamByPage.end()) {
        Helper::setScratchImage(part(ScratchMask), false,
                                images().spa.scribble_layer.mask[foam->second].image);
    }
    part(ScratchMask).reset();
}

// Covers the six scratch layers only. Water, eye masks and the cream bottle are untouched.
void LayerModel::resetScratchMakeupLayer() {
    for (const Scratch tag : {ScratchDirt, ScratchAcnes, ScratchEyebrows, ScratchMask, ScratchBBCreamedModel,
                              ScratchBBCreamedWholeEyes}) {
        part(tag).reset();
    }
}

}  // namespace screens::spa
