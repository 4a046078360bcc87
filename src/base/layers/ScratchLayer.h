#pragma once

#include "base/layers/Layer.h"
#include "host/paint/EnhancedRenderTexture.h"

namespace base {

/// A picture that is rubbed away or painted in, placed by its centre. Tools paint straight into its
/// renderTexture; as a responder it is scratched by the finger itself.
///
/// Set the mode and the sprites, then call setupScratch and reset.
class ScratchLayer : public Layer {
public:
    ScratchLayer() { ignoreAnchorForPosition(false); }
    static std::shared_ptr<ScratchLayer> create() { return std::make_shared<ScratchLayer>(); }

    /// Takes the size of scratchSprite. The texture is made the first time, and keeps that first size.
    void setupScratch(bool doSetBrushSprite = false);
    /// Prepares the brush with which a finger scratches, for the present mode.
    void resetBrush(std::shared_ptr<Sprite> brush);
    /// Back to the whole picture, or to none of it.
    void reset();
    /// From 0 to 1. It reads the texture back, so ask at the end of a stroke.
    double getPercentageTransparent(double transparentAlpha = 0.1) const;
    /// One stamp of the brush at scratchPoint.
    void doScratch();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

    /// It starts whole and is rubbed away; otherwise it starts empty and is painted in.
    bool scratchOut = true;
    std::shared_ptr<Sprite> scratchSprite;
    std::shared_ptr<Sprite> brushSprite;
    std::shared_ptr<host::EnhancedRenderTexture> renderTexture;

    bool scratchBegan = false;
    Vec2 scratchPoint{0};

private:
    void paintIn();

    Size m_brushSize;
    /// Where the piece of the picture under the brush is cut to the brush's shape.
    std::unique_ptr<engine::RenderTexture> m_brushTexture;
};

}  // namespace base
