#pragma once

#include "engine/nodes/RenderTexture.h"

namespace host {

/// A render texture that can tell how much of it is bare.
class EnhancedRenderTexture : public engine::RenderTexture {
public:
    using RenderTexture::RenderTexture;

    /// The share, 0 to 1, of the pixels whose alpha is below the threshold. It reads every pixel back, so ask
    /// at the end of a stroke and not during one.
    double getPercentageTransparent(double alphaThreshold = 0.1) const;
};

}  // namespace host
