#pragma once

#include <vector>

#include "bake/sound/Audio.h"
#include "bake/sound/Instruments.h"

namespace bake::sound {

/// Times are in seconds.
struct Note {
    double start = 0;
    double length = 0;
    int key = 60;
    int velocity = 90;
};

/// What one player plays, and where in the hall.
struct Performance {
    Instrument instrument;
    /// From -1, left, to 1, right.
    double pan = 0;
    /// From 0, dry, to 1.
    double reverb = 0.3;
    std::vector<Note> notes;
};

/// Plays on the sound font, in stereo, until the last note has died away.
Audio perform(const Performance& performance);

}  // namespace bake::sound
