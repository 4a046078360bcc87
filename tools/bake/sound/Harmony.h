#pragma once

#include <string_view>
#include <vector>

#include "bake/core/Source.h"

namespace bake::sound {

/// The MIDI key of a name such as c4 (middle C, 60), f#5 or bb3.
int toKey(const Where& where, std::string_view name);

class Chord {
public:
    /// From a symbol such as C, F#m or Bb7.
    Chord(const Where& where, std::string_view symbol);

    /// Every note of the chord, each in the octave that starts at the key `low`. Chords voiced in one octave
    /// move to each other by small steps, as a player's hand would.
    std::vector<int> voicing(int low) const;

    /// The degree 1, 3, 5, 8, 10, 12 or 15, counted from the first root at or above the key `low`.
    int degree(const Where& where, std::string_view number, int low) const;

private:
    int m_root;
    std::vector<int> m_intervals;
};

}  // namespace bake::sound
