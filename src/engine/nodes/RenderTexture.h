#pragma once

#include <filesystem>

#include "engine/nodes/Sprite.h"

namespace engine {

/// A sprite whose picture can be drawn into. It has one pixel to a point, starts transparent, and keeps its
/// pixels for as long as it lives.
class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Size size, PixelFormat format = PixelFormat::Rgba8888);

    void clear(Color color = kTransparent);
    /// Draws the node and its children over what is there, as if its parent's origin were the bottom-left
    /// corner.
    void render(Node& node);

    Bitmap readPixels() const;
    /// JPEG or PNG with alpha, as the name says.
    bool saveToFile(const std::filesystem::path& file) const { return readPixels().save(file); }
};

}  // namespace engine
