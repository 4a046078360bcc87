/*
 * Fills the layer's content box with the renderer's white texture, tinted by both node and fill.
 */
#include "engine/nodes/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.draw(renderer.white(),
                  makeQuad(state.transform, Rect::of(getContentSize()), state.tint * toTint(m_fill)));
}

}  // namespace engine
