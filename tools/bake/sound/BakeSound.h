#pragma once

#include "bake/core/Oven.h"
#include "bake/core/Selection.h"

namespace bake {

/// Bakes the music, effects and voices under sound/, and the table in which the game finds them by key.
void bakeSound(Oven& oven, const Selection& selection);

}  // namespace bake
