#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Score.h"

namespace bake::sound {

/// The score as a levelled stereo loop without a seam.
Audio renderMusic(const Score& score);

}  // namespace bake::sound
