/*
 * Averages the positions of a sprite's visible pixels, each counting the same however opaque it
 * is.
 */
#include "host/paint/CountCenter.h"

#include "host/paint/Pixels.h"

namespace host {
using namespace engine;

void CountCenter::initWithSprite(Sprite& sprite) {
    const Bitmap pixels = pixelsOf(sprite, Rect::of(sprite.getContentSize()));
    glm::dvec2 sum(0);
    double count = 0;
    for (int row = 0; row < pixels.height(); ++row) {
        for (int column = 0; column < pixels.width(); ++column) {
            if (!isVisible(pixels.at(column, row))) continue;
            // Half a pixel leads to its middle, and rows run downwards while y runs up: of 10
            // rows, row 0 lies at 9.5.
            sum += glm::dvec2(column + 0.5, pixels.height() - row - 0.5);
            ++count;
        }
    }
    m_centre = count > 0 ? Vec2(sum / count) : sprite.getContentSize().centre();
}

}  // namespace host
