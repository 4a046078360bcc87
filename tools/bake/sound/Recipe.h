#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "bake/sound/Sampler.h"

namespace bake::sound {

/// Hertz values, passed through at an even pace.
using Glide = std::vector<double>;

/// In seconds. Without a release the sound dies away from the end of its attack, as a struck thing does.
struct Envelope {
    double length = 0.1;
    double attack = 0.002;
    std::optional<double> release;
};

struct Tone {
    Glide pitch;
    Envelope envelope;
};

struct Noise {
    Glide pitch;
    Envelope envelope;
    /// The higher, the narrower the band.
    double q = 1;
};

struct Layer {
    std::variant<Tone, Noise, Performance> source;
    double at = 0;
    double decibels = 0;
    /// Repeats are `every` seconds apart, and each is late by up to `scatter` seconds.
    int times = 1;
    double every = 0;
    double scatter = 0;
    /// Each repeat is up to this many octaves higher or lower, and the more it may stray the softer it may
    /// be.
    double vary = 0;
};

struct Recipe {
    std::vector<Layer> layers;
    std::optional<double> loopSeconds;
    /// Decibels above or below other effects.
    double level = 0;
};

/// The notation is described in sound/README.md.
Layer readLayer(const Line& line);

}  // namespace bake::sound
