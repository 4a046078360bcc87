#pragma once

#include <map>
#include <vector>

#include "bake/sound/Bars.h"
#include "bake/sound/Harmony.h"
#include "bake/sound/Sampler.h"

namespace bake::sound {

struct Metre {
    /// Beats a minute.
    double tempo = 120;
    /// Beats in a bar, and steps in a beat.
    int beats = 4;
    int division = 2;
    /// The share of a beat that its first half takes.
    double swing = 0.5;

    int steps() const { return beats * division; }
    double secondsAt(double step) const;
};

/// The chords of each bar, which share it equally.
using Progression = std::vector<std::vector<Chord>>;

/// One part as it is written down.
struct Staff {
    bool isDrums = false;
    /// The lowest key for what is taken from the chords.
    int low = 48;
    /// Moves the named notes, so that two parts can share a phrase.
    int octave = 0;
    /// How much of its written length a note sounds.
    double hold = 0.95;
    /// By number, from 0. The part rests in the others.
    std::map<size_t, Bar> bars;

    std::vector<Note> notes(const Metre& metre, const Progression& chords) const;
};

}  // namespace bake::sound
