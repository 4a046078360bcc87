#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace bake::sound {

inline constexpr int sampleRate = 44100;

using Samples = std::vector<float>;

/// Channels of equal length at `sampleRate`, with full scale at 1.
struct Audio {
    std::vector<Samples> channels;

    size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

inline size_t toFrames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

inline double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double peak(const Audio& audio);
void amplify(Audio& audio, double gain);

/// Adds `source` from frame `start` on, lengthening `mix` if need be.
void mixInto(Samples& mix, const Samples& source, size_t start, double gain);

/// Makes a loop of `frames`: whatever rings on past the end is added to the start, where a listener would
/// hear it on the second time round.
void foldIntoLoop(Audio& audio, size_t frames);

/// Plays `source` as if it had been recorded at `sourceRate`, which is at most `sampleRate`.
Samples upsample(const Samples& source, double sourceRate);

}  // namespace bake::sound
