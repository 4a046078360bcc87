/*
 * Measures how loud audio seems and uses that to set its gain, and cuts quiet ends. Loudness is
 * built in two steps: weighted power in short slices, then averages over four neighbouring slices,
 * of which the faint ones are dropped. The level function checks for silence first, since silence
 * has no finite loudness.
 */
#include "bake/sound/Level.h"

#include <algorithm>
#include <stdexcept>

#include "bake/sound/Filter.h"

namespace bake::sound {
namespace {

/// The power of each 50 ms, weighted as the ear weighs it: little bass, more treble.
std::vector<double> powerOverTime(const Audio& audio) {
    const size_t slice = toFrames(0.05);
    // The extra slice takes the frames left over by the division, and keeps the list from being
    // empty.
    std::vector<double> powers(audio.frames() / slice + 1);
    for (const Samples& channel : audio.channels) {
        Filter treble = Filter::highShelf(1500, 4);
        Filter bass = Filter::highPass(38, 0.5);
        for (size_t i = 0; i < channel.size(); ++i) {
            const double heard = bass.next(treble.next(channel[i]));
            // The factor is 2 for one channel and 1 for two, so a mono sound measures the same as
            // its copy on both sides.
            powers[i / slice] += heard * heard / slice * 2 / audio.channels.size();
        }
    }
    return powers;
}

}  // namespace

double loudness(const Audio& audio) {
    // The ear sums over about a fifth of a second, which is why a shorter sound seems quieter.
    constexpr size_t span = 4;
    const std::vector<double> slices = powerOverTime(audio);
    std::vector<double> moments(std::max(slices.size(), span) - span + 1);
    for (size_t i = 0; i < moments.size(); ++i) {
        // A sound of fewer than four slices gets one moment, still divided by four, so it counts
        // as quieter.
        for (size_t k = i; k < std::min(i + span, slices.size()); ++k) moments[i] += slices[k] / span;
    }

    // A sixteenth of the power is about 12 dB below the loudest moment. That moment itself stays,
    // so the mean has something to divide by.
    const double gate = std::ranges::max(moments) / 16;
    std::erase_if(moments, [&](double power) { return power < gate; });
    double mean = 0;
    for (const double power : moments) mean += power / moments.size();
    return 10 * std::log10(mean) - 0.691;
}

bool isSilent(const Audio& audio) {
    return peak(audio) < fromDecibels(-80);
}

void level(Audio& audio, const Target& target) {
    if (isSilent(audio)) throw std::runtime_error("the result is silent");
    // If the loudness asks for 9 dB more but the peak is 2 dB below the ceiling, the gain is 2 dB.
    amplify(audio, std::min(fromDecibels(target.loudness - loudness(audio)),
                            fromDecibels(target.ceiling) / peak(audio)));
}

void trim(Audio& audio) {
    const double floor = peak(audio) * fromDecibels(-44);
    const auto isQuiet = [&](size_t frame) {
        return std::ranges::all_of(audio.channels,
                                   [&](auto& channel) { return std::abs(channel[frame]) <= floor; });
    };
    size_t first = 0;
    size_t end = audio.frames();
    while (first < end && isQuiet(first)) ++first;
    while (end > first && isQuiet(end - 1)) --end;

    const double fadeIn = toFrames(0.001);
    const double fadeOut = toFrames(0.015);
    for (Samples& channel : audio.channels) {
        channel = Samples(channel.begin() + first, channel.begin() + end);
        for (size_t i = 0; i < channel.size(); ++i) {
            // In a short sound the two fades overlap, and the lower one counts. The first and last
            // samples become zero.
            channel[i] *= std::min({1.0, i / fadeIn, (channel.size() - 1 - i) / fadeOut});
        }
    }
}

}  // namespace bake::sound
