#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Recipe.h"

namespace bake::sound {

/// The recipe as one levelled channel: trimmed, or made into a loop without a seam.
Audio renderEffect(const Recipe& recipe);

}  // namespace bake::sound
