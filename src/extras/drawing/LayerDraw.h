#pragma once

#include "base/layers/SpriteLayer.h"
#include "base/layers/ToolLayer.h"
#include "engine/nodes/RenderTexture.h"

namespace extras {

using namespace base;

/// A pad to draw on with the finger: each drag stamps the brush along its way into a canvas, or punches
/// holes with the eraser. It keeps its canvas as long as it lives, and can write it out as a picture.
class LayerDraw : public SpriteLayer {
public:
    explicit LayerDraw(Size size);
    static std::shared_ptr<LayerDraw> create(Size size) { return std::make_shared<LayerDraw>(size); }

    /// Each of these switches erasing off; a pad without a brush stamps nothing.
    void setBrush(SpriteSource sprite);
    /// Multiplies the brush's colours by this one.
    void setBrushColor(Color color);
    /// And switches erasing on.
    void setEraser(SpriteSource sprite);
    const std::shared_ptr<Sprite>& getBrush() const { return m_brush; }
    const std::shared_ptr<Sprite>& getEraser() const { return m_eraser; }

    /// Counts as painting.
    void clearCanvas();
    bool isPainted() const { return m_painted; }
    /// Into the writable folder, with alpha. A failure is only logged.
    void saveToImage(const std::string& fileName) const;

    /// Lets a bench tool draw with its tip instead of the finger.
    void configBenchTool(ToolLayer& tool, bool isEarse, std::optional<Color> color = std::nullopt);

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;
    void onExit() override;

    /// A desktop-preview aid: a faint blue box the size of the pad.
    void addBackground();
    void showLayerColor(bool show);

    const std::shared_ptr<engine::RenderTexture> m_canvas;
    bool m_beErase = false;

private:
    Vec2 canvasPoint(Vec2 worldPoint) const;
    void stampTowards(Vec2 point);

    std::shared_ptr<Sprite> m_brush;
    std::shared_ptr<Sprite> m_eraser;
    Vec2 m_posBegin{0};
    bool m_painted = false;
    std::shared_ptr<Node> m_layerColorBackground;
};

}  // namespace extras
