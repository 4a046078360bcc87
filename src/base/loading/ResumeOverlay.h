#pragma once

#include "base/Scene.h"

namespace base {

/// Covers the running screen with the loading picture while an advert is requested, with the music paused.
/// Does nothing before the first screen, during a switch, or while another overlay is up.
void layResumeOverlay(AdType adType);

}  // namespace base
