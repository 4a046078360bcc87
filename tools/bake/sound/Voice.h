#pragma once

#include "bake/core/Source.h"
#include "bake/sound/Audio.h"
#include "bake/sound/Speech.h"

namespace bake::sound {

struct Speaker {
    Delivery delivery;
    /// Above 1 the throat is smaller, and so the speaker younger, at the same pitch and pace.
    double youth = 1;
};

/// From the line `speaker NAME THROAT OPTIONS`.
Speaker readSpeaker(const Line& line);

/// The spoken line as one trimmed and levelled channel.
Audio renderVoice(const std::string& text, const Speaker& speaker, const Pronunciations& pronunciations);

}  // namespace bake::sound
