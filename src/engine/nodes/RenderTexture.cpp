/*
 * Gives a sprite a texture of its own and has the Director's renderer clear it, draw into it and
 * read it back. The constructor already clears, so the renderer must be there before the first
 * RenderTexture.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/Director.h"

namespace engine {

RenderTexture::RenderTexture(Size size, PixelFormat format)
    : Sprite(SpriteFrame::whole(
          std::make_shared<Texture>(std::lround(size.width), std::lround(size.height), format))) {
    clear();
}

void RenderTexture::clear(Color color) {
    Renderer& renderer = Director::get().renderer();
    renderer.drawInto(*getTexture(), [&] { renderer.clear(color); });
}

void RenderTexture::render(Node& node) {
    Renderer& renderer = Director::get().renderer();
    renderer.drawInto(*getTexture(), [&] { node.visit(renderer); });
}

Bitmap RenderTexture::readPixels() const {
    return Director::get().renderer().readPixels(*getTexture());
}

}  // namespace engine
