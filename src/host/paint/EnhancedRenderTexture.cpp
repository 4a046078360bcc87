/*
 * Reads the texture back and counts its nearly clear pixels.
 */
#include "host/paint/EnhancedRenderTexture.h"

#include <algorithm>

namespace host {

double EnhancedRenderTexture::getPercentageTransparent(double alphaThreshold) const {
    const engine::Bitmap bitmap = readPixels();
    // Alpha runs to 255, so 0.1 becomes 25.5: 25 is bare, 26 is not.
    const auto isBare = [limit = alphaThreshold * 255](engine::Color pixel) { return pixel.a < limit; };
    return static_cast<double>(std::ranges::count_if(bitmap.pixels(), isBare)) /
           static_cast<double>(bitmap.pixels().size());
}

}  // namespace host
