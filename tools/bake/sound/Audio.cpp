/*
 * Measures, scales, mixes, loops and resamples plain sample buffers. Apart from `upsample`, which
 * returns a new buffer, the functions that alter sound do so in place.
 */
#include "bake/sound/Audio.h"

#include <algorithm>
#include <numbers>

namespace bake::sound {
namespace {

double sinc(double x) {
    // The quotient would be 0/0 at 0, where its limit is 1.
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

}  // namespace

double peak(const Audio& audio) {
    float highest = 0;
    for (const Samples& channel : audio.channels) {
        for (const float sample : channel) highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

void amplify(Audio& audio, double gain) {
    for (Samples& channel : audio.channels) {
        for (float& sample : channel) sample *= gain;
    }
}

void mixInto(Samples& mix, const Samples& source, size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + source.size()));
    for (size_t i = 0; i < source.size(); ++i) mix[start + i] += source[i] * gain;
}

void foldIntoLoop(Audio& audio, size_t frames) {
    for (Samples& channel : audio.channels) {
        // With 100 frames, sample 250 is added to sample 50. `frames` must be above 0 if there are
        // samples, and a channel shorter than that is filled up with silence.
        for (size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
        channel.resize(frames);
    }
}

Samples upsample(const Samples& source, double sourceRate) {
    // A Lanczos kernel. A cheaper one leaves images of the spectrum, which make a voice sound metallic.
    constexpr long reach = 12;
    const double stride = sourceRate / sampleRate;
    Samples result(static_cast<size_t>(source.size() / stride));
    for (size_t i = 0; i < result.size(); ++i) {
        const double at = i * stride;
        // At 22050 Hz the stride is 0.5, so result 3 lies at 1.5 in the source. Up to 24 source
        // samples around that place are summed, fewer near either end.
        const long end = std::min<long>(std::ssize(source), static_cast<long>(at) + reach + 1);
        for (long k = std::max(0L, static_cast<long>(at) - reach + 1); k < end; ++k) {
            result[i] += source[k] * sinc(at - k) * sinc((at - k) / reach);
        }
    }
    return result;
}

}  // namespace bake::sound
