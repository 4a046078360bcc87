#pragma once

#include "base/layers/ScratchLayer.h"
#include "kit/state/GameDatas.h"
#include "kit/state/Tags.h"
#include "screens/Screen.h"

namespace screens::makeup {

/// A part of the face that is swapped as a whole, and its entry in the girl's outfit.
struct FacePart {
    int tag;
    const Records& choices;
    keyTable& entry;
};

/// Holds the made-up face: a new one, or the one that earlier visits of this game have worked on.
class LayerModel : public SpriteLayer {
public:
    LayerModel(int modelID, std::shared_ptr<modelData> outfit);

    /// The hair and the jewellery show only here; on a dressed figure that wears its own.
    void onEnter() override { layerMakeupInitEx(true, false); }
    void onExit() override { layerMakeupInitEx(false, false); }

    /// Brings the swapped parts in line with the outfit, after resetting that if asked.
    void layerMakeupInitEx(bool bVisible, bool bReset);
    /// Back to her own brows and no paint.
    void resetScratchMakeupLayer();

    FacePart part(int tag) const;
    /// Shows the item that the part's entry names, on a face that has that part.
    void showPart(const FacePart& which, bool visible);
    void showPart(int tag, const std::string& image, bool visible);
    ScratchLayer& paint(int tag) const { return *m_layerMakeup->getChildByTag<ScratchLayer>(tag); }
    const layoutData& ownBrows() const { return images().makeup.smear_layer.eyebrow[m_modelID][1]; }

    std::shared_ptr<Layer> m_layerMakeup;

private:
    void buildFace();
    void takeFaceBack();

    int m_modelID;
    std::shared_ptr<modelData> m_outfit;
};

}  // namespace screens::makeup
