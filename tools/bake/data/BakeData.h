#pragma once

#include "bake/core/Oven.h"
#include "bake/core/Selection.h"

namespace bake {

void bakeData(Oven& oven, const Selection& selection);

}  // namespace bake
