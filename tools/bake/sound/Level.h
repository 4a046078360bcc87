#pragma once

#include "bake/sound/Audio.h"

namespace bake::sound {

/// How loud a kind of sound is made, in decibels from full scale. The ceiling wins over the loudness.
struct Target {
    double loudness;
    double ceiling;
};

// The game plays music at half volume, so a voice stands well clear of it.
inline constexpr Target musicTarget{.loudness = -19, .ceiling = -2};
inline constexpr Target voiceTarget{.loudness = -18, .ceiling = -2};
inline constexpr Target effectTarget{.loudness = -21, .ceiling = -4};

/// How loud the ear finds the passages that sound, in decibels close to LUFS. Pauses do not count, so a click
/// and a tune can be compared. A single channel is measured as it is heard: from both speakers.
double loudness(const Audio& audio);

bool isSilent(const Audio& audio);

/// Throws if there is nothing to hear.
void level(Audio& audio, const Target& target);

/// Cuts the silence from both ends and fades them, so that a sound starts on time and without a click.
void trim(Audio& audio);

}  // namespace bake::sound
