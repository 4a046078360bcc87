#pragma once

#include "bake/core/Oven.h"
#include "bake/pictures/Order.h"
#include "bake/pictures/Skeleton.h"

namespace bake {

/// Packs the skeleton's parts, writes its description and its list of frames, and gives the order for the
/// one picture that holds them all.
Order packAtlas(Oven& oven, const Skeleton& skeleton);

}  // namespace bake
