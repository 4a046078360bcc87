/*
 * Renders an effect by mixing grains of tone, noise or notes into one channel. Each layer repeats
 * its source with chance variations in start, loudness and pitch; `Synthesiser` makes the grain,
 * and `shape` gives tones and noise their envelope. The mix is then folded into a loop or trimmed,
 * and levelled last, when its content is final.
 */
#include "bake/sound/Effect.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "bake/sound/Dice.h"
#include "bake/sound/Filter.h"
#include "bake/sound/Level.h"

namespace bake::sound {
namespace {

using std::numbers::pi;

// The points of a glide are evenly spaced in time, with equal ratios in equal times between them:
// from 100 to 400, halfway is 200. A glide needs at least one point, and a single one holds its
// pitch. The cap of 19845 Hz stays below half the sample rate.
double hertzAt(const Glide& glide, double progress, double transposition) {
    const double place = progress * (glide.size() - 1);
    const size_t from = place;
    const size_t to = std::min(from + 1, glide.size() - 1);
    const double hertz = glide[from] * std::pow(glide[to] / glide[from], place - from);
    return std::min(hertz * transposition, 0.45 * sampleRate);
}

void shape(Samples& samples, const Envelope& envelope) {
    // Quarter sines: a release that overlaps an equal attack keeps the power of noise steady.
    const auto ramp = [](double progress) { return std::sin(std::min(progress, 1.0) * pi / 2); };
    for (size_t i = 0; i < samples.size(); ++i) {
        const double now = static_cast<double>(i) / sampleRate;
        const double decay = std::max(0.0, (now - envelope.attack) / (envelope.length - envelope.attack));
        // Without a release, the sound dies away from the end of the attack, and the factor `1 -
        // decay` brings it to zero at `length`, where the exponential alone would stop with a
        // step.
        const double fall = envelope.release ? ramp((envelope.length - now) / *envelope.release)
                                             : std::exp(-3 * decay) * (1 - decay);
        samples[i] *= ramp(now / envelope.attack) * fall;
    }
}

/// Makes one grain of each kind of source, all about equally strong.
struct Synthesiser {
    Dice& dice;
    double transposition;

    Samples operator()(const Tone& tone) const {
        Samples samples(toFrames(tone.envelope.length));
        double phase = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] = std::sin(phase);
            // Adding up the phase keeps the wave continuous while the pitch moves.
            phase += 2 * pi * hertzAt(tone.pitch, 1.0 * i / samples.size(), transposition) / sampleRate;
        }
        shape(samples, tone.envelope);
        return samples;
    }

    Samples operator()(const Noise& noise) const {
        Samples samples(toFrames(noise.envelope.length));
        // Filtered twice, since the skirts of one filter let through a harsh hiss at any pitch.
        Filter first = Filter::bandPass(noise.pitch.front(), noise.q);
        Filter second = first;
        double energy = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            first.retune(
                Filter::bandPass(hertzAt(noise.pitch, 1.0 * i / samples.size(), transposition), noise.q));
            second.retune(first);
            samples[i] = second.next(first.next(dice.between(-1, 1)));
            energy += samples[i] * samples[i];
        }
        // Brings the mean square to 0.5, that of a full sine, however narrow the filter is. This
        // comes before `shape`, so that the envelope does not affect the gain.
        for (float& sample : samples) sample *= std::sqrt(0.5 * samples.size() / energy);
        shape(samples, noise.envelope);
        return samples;
    }

    // Ignores `transposition`, so `vary` changes only the loudness of notes. The channels are
    // summed before the peak is taken, as the sum can be louder than either.
    Samples operator()(const Performance& performance) const {
        Audio audio = perform(performance);
        if (isSilent(audio)) throw std::runtime_error("a layer of notes is silent");
        mixInto(audio.channels[0], audio.channels[1], 0, 1);
        audio.channels.pop_back();
        amplify(audio, 1 / peak(audio));
        return audio.channels[0];
    }
};

}  // namespace

Audio renderEffect(const Recipe& recipe) {
    Samples mix;
    unsigned seed = 0;
    for (const Layer& layer : recipe.layers) {
        Dice dice(++seed);  // One for each layer, so that editing it leaves the others as they were.
        for (int i = 0; i < layer.times; ++i) {
            // The order of the draws is part of the sound: swapping two of them, or adding one,
            // changes everything drawn later in the layer. A `vary` of 0.5 means up to 6 dB
            // quieter and up to half an octave higher or lower.
            const double start = layer.at + i * layer.every + dice.between(0, layer.scatter);
            const double decibels = layer.decibels - dice.between(0, 12 * layer.vary);
            const Synthesiser synthesiser{dice, std::exp2(dice.between(-layer.vary, layer.vary))};
            mixInto(mix, std::visit(synthesiser, layer.source), toFrames(start), fromDecibels(decibels));
        }
    }

    Audio audio{.channels = {mix}};
    if (recipe.loopSeconds) {
        // A loop keeps its exact length and is not trimmed.
        foldIntoLoop(audio, toFrames(*recipe.loopSeconds));
    } else {
        trim(audio);
    }
    level(audio, {.loudness = effectTarget.loudness + recipe.level, .ceiling = effectTarget.ceiling});
    return audio;
}

}  // namespace bake::sound
