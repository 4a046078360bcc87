#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::ease {

float backIn(float time) {
    constexpr float kOvershoot = 1.70158F;  // pulls back by a tenth of the way
    return time * time * ((kOvershoot + 1) * time - kOvershoot);
}

float backOut(float time) {
    return 1 - backIn(1 - time);
}

float bounceOut(float time) {
    // One fall and three bounces, each a parabola a quarter as high as the one before.
    const float t = time * 2.75F;
    const auto arc = [t](float peak, float height) { return (t - peak) * (t - peak) + 1 - height; };
    if (t < 1) return arc(0, 1);
    if (t < 2) return arc(1.5F, 1 / 4.0F);
    if (t < 2.5F) return arc(2.25F, 1 / 16.0F);
    return arc(2.625F, 1 / 64.0F);
}

float exponentialIn(float time) {
    return time <= 0 ? 0 : std::exp2(10 * (time - 1));
}

float exponentialOut(float time) {
    return 1 - exponentialIn(1 - time);
}

Ease elasticInOut(float period) {
    return [period](float time) {
        const float fromMiddle = 2 * time - 1;
        const float swing = exponentialIn(1 - std::abs(fromMiddle)) *
                            std::cos(fromMiddle * 2 * std::numbers::pi_v<float> / period) / 2;
        return fromMiddle < 0 ? swing : 1 - swing;
    };
}

}  // namespace engine::ease
