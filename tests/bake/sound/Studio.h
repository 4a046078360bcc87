/*
 * Gives the sound tests a throwaway folder to bake in and the means to measure what comes out.
 * Sources go under sound/, each bake runs a new Oven over the same folder and the same baked.json,
 * and the finished files are read back from assets/. The free functions then take decoded samples
 * and tell their level or pitch.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <numbers>
#include <sndfile.hh>
#include <span>

#include "bake/sound/Audio.h"
#include "bake/sound/BakeSound.h"
#include "support/TempFolder.h"

namespace bake::sound {

/// Bakes sources in a folder of its own, and listens to the files as the game would get them.
class Studio {
public:
    void write(const std::string& name, std::string_view text) { m_folder.write("sound/" + name, text); }

    void bake(std::vector<std::string> areas = {}, unsigned threads = 1) {
        Oven oven(m_folder / "assets", m_folder / "baked.json", threads);
        bakeSound(oven, {.root = m_folder.path(), .areas = std::move(areas)});
    }

    /// The complaint that stops a bake.
    std::string fault() {
        try {
            bake();
        } catch (const BakeError& error) {
            return error.what();
        }
        return "no fault";
    }

    std::string bytes(const std::string& path) const { return m_folder.read("assets/" + path); }
    SndfileHandle open(const std::string& path) const { return SndfileHandle(m_folder / "assets" / path); }

    Audio listen(const std::string& path) const {
        SndfileHandle file = open(path);
        EXPECT_EQ(file.samplerate(), sampleRate) << path;
        Samples woven(file.frames() * file.channels());
        // The read may deliver fewer samples than the header promises, so the buffer is cut to
        // what arrived. Samples lie interleaved: in stereo, numbers 0, 2 and 4 go to channel 0.
        woven.resize(file.read(woven.data(), woven.size()));
        Audio audio{.channels = std::vector<Samples>(file.channels())};
        for (size_t i = 0; i < woven.size(); ++i) audio.channels[i % file.channels()].push_back(woven[i]);
        return audio;
    }

private:
    support::TempFolder m_folder;
};

using Excerpt = std::span<const float>;

inline Excerpt excerpt(const Audio& audio, double from, double to) {
    // The check comes first because a subspan past the end is undefined.
    if (toFrames(to) > audio.frames()) throw std::out_of_range("the sound is over by then");
    return Excerpt(audio.channels.front()).subspan(toFrames(from), toFrames(to) - toFrames(from));
}

inline double decibels(Excerpt samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    // The mean square on a decibel scale: a steady 0.1 gives 0.01 and so -20, and silence gives
    // minus infinity.
    return 10 * std::log10(energy / samples.size());
}

/// The strongest frequency between two bounds, to within one part in a hundred.
inline double strongestHertz(Excerpt samples, double low, double high) {
    std::pair<double, double> best;
    for (double hertz = low; hertz < high; hertz *= 1.01) {
        double real = 0, imaginary = 0;
        // One sample in four is enough while the bounds stay below an eighth of the sample rate.
        // The index still counts real samples, which keeps the phase right.
        for (size_t i = 0; i < samples.size(); i += 4) {
            real += samples[i] * std::cos(2 * std::numbers::pi * hertz * i / sampleRate);
            imaginary += samples[i] * std::sin(2 * std::numbers::pi * hertz * i / sampleRate);
        }
        best = std::max(best, {std::hypot(real, imaginary), hertz});
    }
    return best.second;
}

}  // namespace bake::sound
