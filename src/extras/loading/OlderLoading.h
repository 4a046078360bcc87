#pragma once

#include "base/loading/LoadingTable.h"

/// Two loading scenes of an older kind, which build their scene themselves and show whatever scene the
/// given function returns. Loading either module sets G::scene_loading(); the game's own loading scene,
/// which switchWithScene uses, is not touched.
namespace extras::loading {

/// The module lib/loadings/QEX/scene_loading: a swaying primrose that fades out when done.
base::LoadingTable animatedLoading();
/// The module lib/loadings/QEX/scene_loading1: a still picture, with no fade.
base::LoadingTable pictureLoading();

/// What the scenes do not read, but the host may: the framebuffer bound before a "TP" advert.
unsigned& backupedFramebuffer();

}  // namespace extras::loading
