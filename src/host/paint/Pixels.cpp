/*
 * Draws a node into a temporary texture and reads that back.
 */
#include "host/paint/Pixels.h"

#include "engine/Director.h"

namespace host {
using namespace engine;

Bitmap pixelsOf(Node& node, const Rect& area) {
    Renderer& renderer = Director::get().renderer();
    Texture picture(static_cast<int>(std::lround(area.width)), static_cast<int>(std::lround(area.height)));
    renderer.drawInto(picture, [&] {
        renderer.clear(kTransparent);
        // The inverse cancels the node's own placing in its parent, then the area's low corner
        // moves to the origin.
        node.visit(renderer, {.transform = placement(-area.low()) * inverted(node.nodeToParent())});
    });
    return renderer.readPixels(picture);
}

}  // namespace host
