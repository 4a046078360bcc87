#pragma once

#include "bake/core/Oven.h"
#include "bake/core/Selection.h"

namespace bake {

/// Bakes the selected areas under art/ and writes their records. With an oven for `sheets`, their contact
/// sheets and proofs are baked in that.
void bakePictures(Oven& oven, const Selection& selection, Oven* sheets = nullptr);

}  // namespace bake
