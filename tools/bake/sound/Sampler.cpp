#include "bake/sound/Sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>

#include "bake/sound/Dice.h"

namespace bake::sound {
namespace {

constexpr int panControl = 10;
constexpr int reverbControl = 91;
constexpr double ringingSeconds = 3;

/// A velocity of 0 lets the key go.
struct KeyEvent {
    size_t frame;
    int velocity;
    int key;

    /// A key that is let go and struck again at one moment must be let go first.
    auto operator<=>(const KeyEvent&) const =
        default;  // NOLINT(modernize-use-nullptr): a defaulted comparison
};

class Synth {
public:
    Synth() {
        const std::lock_guard lock(randMutex);  // The first synthesiser fills a table of dither.
        const char* noDrivers[] = {nullptr};
        fluid_audio_driver_register(noDrivers);
        m_settings.reset(new_fluid_settings());
        fluid_settings_t* const settings = m_settings.get();
        fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
        // The font is compressed, and unpacking all of it takes seconds.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
        fluid_settings_setnum(settings, "synth.reverb.level", 0.8);
        m_synth.reset(new_fluid_synth(settings));
    }

    void select(const Instrument& instrument) {
        // Loaded without choosing presets, or every channel would unpack the grand piano.
        const int font = fluid_synth_sfload(get(), PARLOUR_SOUND_FONT, false);
        if (font == FLUID_FAILED ||
            fluid_synth_program_select(get(), 0, font, instrument.bank, instrument.program) == FLUID_FAILED) {
            throw BakeError({PARLOUR_SOUND_FONT}, "the instrument cannot be loaded");
        }
    }

    void renderUntil(Audio& audio, size_t frame) {
        const size_t start = audio.frames();
        if (frame <= start) return;
        for (Samples& channel : audio.channels) channel.resize(frame);
        fluid_synth_write_float(get(), frame - start, audio.channels[0].data(), start, 1,
                                audio.channels[1].data(), start, 1);
    }

    fluid_synth_t* get() const { return m_synth.get(); }

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth{nullptr, delete_fluid_synth};
};

}  // namespace

Audio perform(const Performance& performance) {
    std::vector<KeyEvent> events;
    for (const Note& note : performance.notes) {
        events.push_back({.frame = toFrames(note.start), .velocity = note.velocity, .key = note.key});
        // A note that is held over must not silence the next one on its key when it ends.
        double end = note.start + note.length;
        for (const Note& other : performance.notes) {
            if (other.key == note.key && other.start > note.start) end = std::min(end, other.start);
        }
        events.push_back({.frame = toFrames(end), .velocity = 0, .key = note.key});
    }
    std::ranges::sort(events);

    Synth synth;
    synth.select(performance.instrument);
    fluid_synth_cc(synth.get(), 0, panControl, std::lround(64 + 63 * performance.pan));
    fluid_synth_cc(synth.get(), 0, reverbControl, std::lround(127 * performance.reverb));

    Audio audio{.channels = {{}, {}}};
    for (const KeyEvent& event : events) {
        synth.renderUntil(audio, event.frame);
        fluid_synth_noteon(synth.get(), 0, event.key, event.velocity);
    }
    synth.renderUntil(audio, audio.frames() + toFrames(ringingSeconds));
    return audio;
}

}  // namespace bake::sound
