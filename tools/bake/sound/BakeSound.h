#pragma once

#include "bake/core/Oven.h"
#include "bake/core/Selection.h"

namespace bake {

void bakeSound(Oven& oven, const Selection& selection);

}  // namespace bake
