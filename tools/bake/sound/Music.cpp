#include "bake/sound/Music.h"

#include <fmt/format.h>

#include <stdexcept>

#include "bake/sound/Level.h"

namespace bake::sound {

Audio renderMusic(const Score& score) {
    Audio mix{.channels = {{}, {}}};
    for (const Part& part : score.parts) {
        // Each part is played by itself, so that it can be measured before it is mixed.
        const Audio alone = perform(part.performance);
        if (isSilent(alone)) throw std::runtime_error(fmt::format("the part '{}' is silent", part.name));
        const double gain = fromDecibels(part.level - loudness(alone));
        for (size_t side = 0; side < 2; ++side) mixInto(mix.channels[side], alone.channels[side], 0, gain);
    }
    foldIntoLoop(mix, toFrames(score.seconds));
    level(mix, musicTarget);
    return mix;
}

}  // namespace bake::sound
