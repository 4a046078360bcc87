#pragma once

#include "engine/render/Quad.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, placed by its centre.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame frame);

    /// These give nothing when the image cannot be loaded.
    static std::shared_ptr<Sprite> create(const std::string& path);
    static std::shared_ptr<Sprite> createWithSpriteFrameName(const std::string& name);

    const SpriteFrame& getSpriteFrame() const { return m_frame; }
    /// Also takes the frame's size.
    void setSpriteFrame(SpriteFrame frame);
    const std::shared_ptr<Texture>& getTexture() const { return m_frame.texture; }
    /// The part of its content that may show other than transparent pixels, in its own space; empty when the
    /// frame shows no ink at all.
    Rect getInkBox() const;
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    /// Draws a part of the picture, given as shares of its size from the bottom-left corner.
    void drawPart(Renderer& renderer, const DrawState& state, const Rect& part) const;

private:
    SpriteFrame m_frame;
    BlendFunc m_blend;
};

namespace actions {

/// For a sprite: shows each frame in turn.
Action animate(const std::vector<SpriteFrame>& frames, double secondsPerFrame);

}  // namespace actions
}  // namespace engine
