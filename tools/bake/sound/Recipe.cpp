/*
 * Reads one line of a recipe into a layer. The first word picks the kind of source, whose own
 * reader takes the pitches or notes and the shape of the sound; readLayer then adds what places
 * the layer in time and level. Values that are left out fall back to defaults, and numbers are
 * checked against a range as they are read.
 */
#include "bake/sound/Recipe.h"

#include <fmt/format.h>

#include "bake/sound/Arguments.h"
#include "bake/sound/Harmony.h"

namespace bake::sound {
namespace {

// A delay may be zero, but a duration may not, so a step or a length always has some extent.
constexpr Range delay{0, 30};
constexpr Range duration{0.001, 30};

// A pitch of 400>800>600 gives a glide through three values, and a single number gives a steady
// pitch.
Glide readGlide(Arguments& arguments) {
    Glide glide;
    for (const std::string& hertz : split(arguments.word("the pitch"), '>')) {
        glide.push_back(toNumberIn(arguments.where(), hertz, {20, 16000}));
    }
    return glide;
}

Envelope readEnvelope(Arguments& arguments) {
    Envelope envelope;
    envelope.length = arguments.number("for", duration).value_or(envelope.length);
    envelope.attack = arguments.number("attack", duration).value_or(envelope.attack);
    envelope.release = arguments.number("release", duration);
    // Compares the values after defaults are filled in, so a length of 0.0015 without an attack is
    // refused, because the default attack is 0.002.
    if (envelope.attack >= envelope.length)
        throw BakeError(arguments.where(), "the attack outlasts the sound");
    return envelope;
}

Performance readNotes(Arguments& arguments) {
    const Where& where = arguments.where();
    Performance performance{.instrument = toInstrument(where, arguments.word("the instrument"))};
    performance.reverb = arguments.number("reverb", {0, 1}).value_or(performance.reverb);
    const double step = arguments.number("step", duration).value_or(0.08);
    const double length = arguments.number("for", duration).value_or(0.3);
    // Drum names and note names are read by different functions, so the instrument has to be known
    // before the notes.
    const auto keyOf = performance.instrument.isDrums() ? toDrum : toKey;

    double start = 0;
    for (const std::string& word : arguments.remainingWords()) {
        // Names joined by + start together, and a dot is a rest that still takes up a step. With a
        // step of 0.08, "c4+e4 . g4" puts two notes at 0 and one at 0.16.
        for (const std::string& name : split(word, '+')) {
            if (name != ".")
                performance.notes.push_back({.start = start, .length = length, .key = keyOf(where, name)});
        }
        start += step;
    }
    return performance;
}

}  // namespace

Layer readLayer(const Line& line) {
    const std::string& kind = line.words.front();
    Arguments arguments(line);
    Layer layer;
    if (kind == "tone") {
        layer.source = Tone{.pitch = readGlide(arguments), .envelope = readEnvelope(arguments)};
    } else if (kind == "noise") {
        layer.source = Noise{.pitch = readGlide(arguments),
                             .envelope = readEnvelope(arguments),
                             .q = arguments.number("q", {0.1, 50}).value_or(1)};
    } else if (kind == "notes") {
        layer.source = readNotes(arguments);
    } else {
        throw BakeError(line.where, fmt::format("unknown layer '{}'", kind));
    }

    layer.at = arguments.number("at", delay).value_or(0);
    layer.decibels = arguments.number("level", {-120, 20}).value_or(0);
    // Notes are not repeated or varied: these options are not read for them, and the layer keeps
    // its defaults.
    if (kind != "notes") {
        layer.times = arguments.number("times", {1, 5000}).value_or(1);
        layer.every = arguments.number("every", delay).value_or(0);
        layer.scatter = arguments.number("scatter", delay).value_or(0);
        layer.vary = arguments.number("vary", {0, 3}).value_or(0);
    }
    // Comes last, once all the options of this kind of layer have been asked for.
    arguments.finish();
    return layer;
}

}  // namespace bake::sound
