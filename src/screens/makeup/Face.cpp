/*
 * Holds the face that is made up: parts swapped whole according to the outfit, and scratch layers
 * for the paint. The constructor builds a new face, or takes back the one kept in the global
 * object. Entering and leaving the screen show and hide the swapped parts but leave the paint
 * alone. A full reset takes two calls, layerMakeupInitEx for the parts and resetScratchMakeupLayer
 * for the paint.
 */
#include "screens/makeup/Face.h"

#include "kit/state/GlobalObj.h"
#include "kit/toolbox/Helper.h"
#include "screens/activity/Figure.h"

namespace screens::makeup {
namespace {

using Tag = MakeupTag;

/// The layers that start empty. Each takes its frame from its first image.
std::vector<itemData> paintLayers() {
    const auto& paints = images().makeup.smear_layer;
    // Each glitter layer lies one step above its colour, as with 52 and 53 for the eyeshadow, so
    // that the colour cannot cover it.
    std::vector<itemData> rows{
        {.record = paints.eyeliner[1][1], .z = 55, .tag = Tag::Eyeline},
        {.record = paints.eyelash[1][1], .z = 60, .tag = Tag::Eyelash},
        {.record = paints.eyeshadow[1][1], .z = 52, .tag = Tag::Eyeshadow},
        {.record = paints.eyeshadow_star, .z = 53, .tag = Tag::EyeshadowHL},
        {.record = paints.lipstick[1][1], .z = 60, .tag = Tag::Lips},
        {.record = paints.lipstick_star, .z = 61, .tag = Tag::LipHL},
        {.record = paints.blusher[1][1], .z = 80, .tag = Tag::Blusher},
        {.record = paints.blusher_star, .z = 81, .tag = Tag::BlusherHL},
        {.record = paints.eye_decoration[1][1], .z = 59, .tag = Tag::eye_decoration},
    };
    for (itemData& row : rows) {
        // Marks the row as a scratch layer, the type that paint() looks up by tag. It starts
        // hidden because its first image is there for the frame, not to be seen.
        row.isScratch = true;
        row.visible = false;
    }
    return rows;
}

}  // namespace

LayerModel::LayerModel(int modelID, std::shared_ptr<modelData> outfit)
    : m_layerMakeup(getGlobalInstance().m_layerMakeup), m_modelID(modelID), m_outfit(std::move(outfit)) {
    // Has to come before addChild: a face from an earlier visit may still hang on another parent,
    // and a node can have only one.
    m_layerMakeup ? takeFaceBack() : buildFace();
    addChild(m_layerMakeup, 1000);
    setScale(G::iOSValue(1.0F, 1.05F, 1.03F));
}

void LayerModel::buildFace() {
    m_layerMakeup = SpriteLayer::create();
    m_layerMakeup->setAnchorPoint({0, 0});

    // Reads the item and its visibility from the outfit, so a new face starts with what she
    // already wears.
    const auto worn = [this](int tag, int z) -> itemData {
        const FacePart chosen = part(tag);
        return {
            .record = chosen.choices[chosen.entry.index], .z = z, .tag = tag, .visible = chosen.entry.show};
    };
    std::vector<itemData> rows{
        {.record = images().makeup.model[m_modelID], .z = 45, .tag = Tag::CoverBody},
        worn(Tag::Pupil, 46),
        worn(Tag::Hair, 100),
        worn(Tag::Headwear, 101),
        worn(Tag::Earrings, 101),
        {.record = ownBrows(), .z = 70, .tag = Tag::Eyebrow, .isScratch = true},
    };
    std::ranges::move(paintLayers(), std::back_inserter(rows));
    buildFigure(*m_layerMakeup, rows);
}

// Undoes what the dress-up did to fit it on the figure.
void LayerModel::takeFaceBack() {
    GlobalObj::detachLayer(m_layerMakeup);
    m_layerMakeup->setScale(1);
    m_layerMakeup->setPosition({0, 0});
    m_layerMakeup->setRotation(0);
    m_layerMakeup->getChildByTag(Tag::CoverBody)->setVisible(true);
}

// The entry is a reference into the outfit, so whoever changes it through the returned part
// changes the outfit itself. A tag other than these four throws, as does an outfit without the
// key.
FacePart LayerModel::part(int tag) const {
    const auto& lists = images().makeup.dress_up_layer;
    const auto withEntry = [&](const Records& choices, const char* key) -> FacePart {
        const auto entry = m_outfit->find(key);
        if (entry == m_outfit->end()) throw std::logic_error(fmt::sprintf("ERROR Config Data! tag=%d", tag));
        return {tag, choices, entry->second};
    };
    switch (tag) {
        case Tag::Pupil: return withEntry(lists.pupil, "pupil");
        case Tag::Hair: return withEntry(lists.hair, "hair");
        case Tag::Headwear: return withEntry(lists.headwear, "headwear");
        case Tag::Earrings: return withEntry(lists.earring, "earring");
        default: throw std::logic_error(fmt::sprintf("ERROR Config Data! tag=%d", tag));
    }
}

void LayerModel::showPart(const FacePart& which, bool visible) {
    showPart(which.tag, which.choices[which.entry.index].image, visible);
}

void LayerModel::showPart(int tag, const std::string& image, bool visible) {
    const auto picture = m_layerMakeup->getChildByTag<SpriteLayer>(tag);
    if (!picture) return;
    picture->setSprite(image);
    picture->setVisible(visible);
}

void LayerModel::layerMakeupInitEx(bool bVisible, bool bReset) {
    for (const int tag : {Tag::Hair, Tag::Earrings, Tag::Headwear, Tag::Pupil}) {
        // The pupils change only on a reset. Otherwise leaving the screen, which passes false for
        // both flags, would hide her eyes along with the hair and jewellery.
        if (tag == Tag::Pupil && !bReset) continue;
        const FacePart which = part(tag);
        if (bReset) {
            // The entry is reset before showPart reads its index, or the old item would be drawn
            // again.
            which.entry.resetIndex();
            which.entry.resetShow();
        }
        // Hiding does not touch the entry, so the next onEnter brings back exactly the parts that
        // were worn.
        showPart(which, bVisible && which.entry.show);
    }
}

// The other layers are emptied whatever mode the tools left them in: a pad leaves a glitter layer set to be
// rubbed out, and a reset of its own would draw that glitter whole.
void LayerModel::resetScratchMakeupLayer() {
    // The brows are the one scratch layer that goes back to a picture instead of to nothing, which
    // is why paintLayers() leaves them out.
    Helper::setScratchImage(paint(Tag::Eyebrow), true, ownBrows().image, true);
    for (const itemData& row : paintLayers()) {
        // A layer without a canvas has nothing to clear.
        if (const auto& canvas = paint(row.tag).renderTexture) canvas->clear();
    }
}

}  // namespace screens::makeup
