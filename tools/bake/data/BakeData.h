#pragma once

#include "bake/core/Oven.h"
#include "bake/core/Selection.h"

namespace bake {

/// Copies the text files and fonts that the selected manifests under data/ list.
void bakeData(Oven& oven, const Selection& selection);

}  // namespace bake
