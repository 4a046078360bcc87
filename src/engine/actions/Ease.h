#pragma once

#include <functional>

namespace engine {

/// Maps the share of time gone to the share of the way covered.
using Ease = std::function<float(float)>;

namespace ease {

float backIn(float time);
float backOut(float time);
float bounceOut(float time);
float exponentialIn(float time);
float exponentialOut(float time);
Ease elasticInOut(float period);

}  // namespace ease
}  // namespace engine
