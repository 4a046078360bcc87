#pragma once

#include "base/layers/ScratchLayer.h"
#include "screens/Screen.h"

namespace screens::spa {

/// The girl in her robe, with all that the treatments put on her face and take off it.
class LayerModel : public SpriteLayer {
public:
    enum Picture {
        ClosedEyeWhole = 8,
        Water = 9,
        EyeMaskLeft = 20,
        EyeMaskRight = 21,
        DefaultLash = 22,
        BBCreamBottle = 31,
    };
    enum Scratch {
        ScratchDirt = 10,
        ScratchAcnes = 11,
        ScratchEyebrows = 12,
        ScratchMask = 13,
        ScratchBBCreamedModel = 15,
        ScratchBBCreamedWholeEyes = 17,
    };

    explicit LayerModel(int modelID);

    SpriteLayer& part(Picture tag) const { return *getChildByTag<SpriteLayer>(tag); }
    ScratchLayer& part(Scratch tag) const { return *getChildByTag<ScratchLayer>(tag); }

    /// Opens the eyes and lets them blink, or shuts them.
    void winkEyes(bool enabled);
    /// Wipes the foam off, and takes the kind that the tools of this page of the bench paint.
    void prepareFoamFor(int page);
    /// Back to the mud, the pimples and the stray hairs.
    void resetScratchMakeupLayer();

    const int m_modelID;
    /// A cucumber slice lies on an eye, which keeps both shut.
    bool s_isMasking = false;

private:
    void showEyesShut(bool shut);

    ActionHandle m_blinking;
};

}  // namespace screens::spa
