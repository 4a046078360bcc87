#pragma once

#include "bake/core/Oven.h"
#include "bake/core/Selection.h"

namespace bake {

void bakePictures(Oven& oven, const Selection& selection);

}  // namespace bake
