#pragma once

#include "base/SceneRegistry.h"

namespace extras::selection {

/// The four girls on a turning ring, with an arrow each way. A module of the older kind: it offers only a
/// ready scene.
base::SceneTable ringSelection();

/// Four cameos, the chosen girl's picture, and snow. Also of the older kind.
base::SceneTable gridSelection();

}  // namespace extras::selection
