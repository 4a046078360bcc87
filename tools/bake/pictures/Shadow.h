#pragma once

#include "bake/pictures/Image.h"

namespace bake {

/// The soft, faint shape of `tool`, which stays on the bench while the tool is in the hand.
Image shadowOf(const Image& tool);

}  // namespace bake
