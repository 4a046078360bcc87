#pragma once

#include <map>

#include "engine/nodes/RenderTexture.h"

namespace host {

enum ScribbleBrushType { eScribbleBrushTypeBrush, eScribbleBrushTypeEaser };

/// Paints one stroke into render textures, a stamp at a time. The brush sprite gives the stamp its shape, and
/// its opacity means:
///  - to a brush, how far a stamp takes the pixels towards the source image, which they never overshoot;
///  - to an eraser, the share of each pixel that it keeps: 0 clears at once, and 255 changes nothing.
class Scribble {
public:
    explicit Scribble(std::shared_ptr<engine::Sprite> brush) : m_brush(std::move(brush)) {}

    engine::Sprite& getBrush() { return *m_brush; }

    /// With blending, a brush's opacity limits the whole stroke instead of each stamp: however often it
    /// passes, it goes no further than that from the saved canvas towards the source.
    void setBrushType(ScribbleBrushType type, bool blending = false);
    void saveCanvasTexture(engine::RenderTexture& canvas);

    /// One stamp, centred on a world point. The source image is taken to lie exactly over the canvas.
    void paint(const engine::Sprite& source, engine::RenderTexture& canvas, engine::Vec2 worldPoint);

private:
    using TexturePtr = std::shared_ptr<engine::Texture>;

    std::shared_ptr<engine::Sprite> m_brush;
    ScribbleBrushType m_type = eScribbleBrushTypeBrush;
    bool m_blending = false;
    /// Each canvas as it was when the stroke began, for a blending brush.
    std::map<TexturePtr, TexturePtr> m_strokeStarts;
};

}  // namespace host
