#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/Audio.h"

namespace bake::sound {

enum class Throat { Slt, Rms, Awb };

/// What is asked of the speech synthesiser.
struct Delivery {
    Throat throat = Throat::Slt;
    /// The middle of the voice, in hertz.
    double pitch = 200;
    /// Multiplies the rise and fall of the synthesiser's own, rather flat, melody.
    double lilt = 1;
    /// Above 1 is faster.
    double pace = 1;
};

/// Words, and the phones to use for them in place of the synthesiser's guess.
using Pronunciations = std::map<std::string, std::vector<std::string>>;

struct Speech {
    Samples samples;
    int rate = 0;
};

bool isPhone(const std::string& name);

/// A word with a star before it is stressed: the voice rises and falls on it.
Speech speak(const std::string& text, const Delivery& delivery, const Pronunciations& pronunciations);

}  // namespace bake::sound
